#include "platform/Sound.h"

namespace TarnEngine::Platform {
namespace {

// No output at all: nothing loads, so every play request ends on the next update.
class NullSound final : public Sound {
 public:
  bool Startup(const SoundStartup&) override { return true; }
  void Close() override {}
  SoundId Load(const std::string&) override { return kNoSound; }
  void Release(SoundId) override {}
  size_t SampleBytes(SoundId) override { return 0; }
  void Update() override {}
  void SetLooping(SoundId, bool) override {}
  ChannelHandle PlayPaused(SoundId) override { return {}; }
  void SetPaused(ChannelHandle, bool) override {}
  bool GetPaused(ChannelHandle, bool&) override { return false; }
  void SetVolume(ChannelHandle, float) override {}
  void Rewind(ChannelHandle) override {}
};

}  // namespace

std::unique_ptr<Sound> CreateNullSound() { return std::make_unique<NullSound>(); }

}  // namespace TarnEngine::Platform
