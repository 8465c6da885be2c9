#pragma once
#include <string>
#include <vector>

#include "platform/Sound.h"

namespace TarnEngine::Platform {

// A sound backend that plays nothing but keeps the state a real one would (which
// channels hold which sound, paused or not, at what volume) and a journal of every
// call. Tests end sounds by hand with Finish, as the mixer would when a sound runs out.
class RecordingSound final : public Sound {
 public:
  struct Channel {
    SoundId sound = kNoSound;
    uint32_t generation = 0;
    bool busy = false;
    bool paused = false;
    bool looping = false;
    float volume = 1.0f;
    int rewinds = 0;
  };

  bool Startup(const SoundStartup& startup) override;
  void Close() override;
  SoundId Load(const std::string& path) override;
  void Release(SoundId sound) override;
  size_t SampleBytes(SoundId sound) override;
  void Update() override;
  void SetLooping(SoundId sound, bool looping) override;
  ChannelHandle PlayPaused(SoundId sound) override;
  void SetPaused(ChannelHandle channel, bool paused) override;
  bool GetPaused(ChannelHandle channel, bool& paused) override;
  void SetVolume(ChannelHandle channel, float volume) override;
  void Rewind(ChannelHandle channel) override;

  // The sound on the channel runs out: its handle names nothing from now on.
  void Finish(ChannelHandle channel);
  // The channel state while the handle is current; null once its sound has ended.
  const Channel* Find(ChannelHandle channel) const;
  // The live channels playing (or paused on) the sound loaded from `path`.
  std::vector<ChannelHandle> ChannelsOf(const std::string& path) const;
  // Journal entries that start with `prefix`.
  size_t Count(const std::string& prefix) const;

  // Paths whose load fails.
  std::vector<std::string> unreadable;
  bool failStartup = false;
  bool open = false;
  SoundStartup startupArgs;
  int updates = 0;
  // Every call with its arguments, e.g. "PlayPaused Music.ogg", "SetVolume 3 0.4".
  std::vector<std::string> journal;
  std::vector<std::string> loadedPaths;  // index + 1 = SoundId
  std::vector<bool> soundLooping;
  std::vector<bool> released;
  std::vector<Channel> channels;

 private:
  Channel* Live(ChannelHandle channel);
  std::string Describe(SoundId sound) const;
};

}  // namespace TarnEngine::Platform
