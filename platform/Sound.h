#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace TarnEngine::Platform {

// A loaded sound; 0 is "no sound" (loading failed or the name is unknown).
using SoundId = uint32_t;
constexpr SoundId kNoSound = 0;

// A sound playing on one channel. Each start on a channel gets a new generation, and a
// channel's generation moves on when its sound ends, so a handle kept after its sound
// ended (or was replaced) no longer names anything and every call on it does nothing.
struct ChannelHandle {
  int32_t channel = -1;
  uint32_t generation = 0;

  bool Empty() const { return channel < 0; }
  friend bool operator==(const ChannelHandle&, const ChannelHandle&) = default;
};

struct SoundStartup {
  int32_t channels = 32;
  // No sound device is wanted (headless runs): mix into nothing without trying one.
  bool noDevice = false;
};

// The sound operations the audio system relies on. One real backend (SDL2_mixer) and
// test doubles. Every call on an empty or ended channel, or with kNoSound, is harmless.
class Sound {
 public:
  virtual ~Sound() = default;

  // Opens the output. Returns false only when no output at all could be opened (not
  // even a silent one); the caller then keeps running without sound.
  virtual bool Startup(const SoundStartup& startup) = 0;
  // Stops every channel, releases every sound still loaded and closes the output.
  virtual void Close() = 0;

  // Decodes the whole file into memory. kNoSound when it cannot be read.
  virtual SoundId Load(const std::string& path) = 0;
  virtual void Release(SoundId sound) = 0;
  // Bytes of decoded sample data held for the sound (0 for kNoSound).
  virtual size_t SampleBytes(SoundId sound) = 0;

  // Once per audio update.
  virtual void Update() = 0;
  // Whether the next start of this sound repeats until stopped.
  virtual void SetLooping(SoundId sound, bool looping) = 0;
  // Starts the sound from the beginning, paused, on a channel of its own; empty when
  // there is no sound to play.
  virtual ChannelHandle PlayPaused(SoundId sound) = 0;
  virtual void SetPaused(ChannelHandle channel, bool paused) = 0;
  // Writes the channel's paused state and returns true while its sound has not ended;
  // leaves `paused` untouched and returns false for an ended or empty channel.
  virtual bool GetPaused(ChannelHandle channel, bool& paused) = 0;
  // Linear volume, 0 to 1.
  virtual void SetVolume(ChannelHandle channel, float volume) = 0;
  // Restarts the channel's sound from its first sample, keeping paused state and volume.
  virtual void Rewind(ChannelHandle channel) = 0;
};

// The SDL2_mixer backend. Falls back to SDL's silent "dummy" output when no device
// opens, saying so once on stderr.
std::unique_ptr<Sound> CreateSdlSound();
// A backend with no output: loads nothing and plays nothing.
std::unique_ptr<Sound> CreateNullSound();

}  // namespace TarnEngine::Platform
