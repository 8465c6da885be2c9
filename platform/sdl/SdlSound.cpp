// The SDL2_mixer sound backend.
//
// Channel handles: SDL_mixer names a playing sound only by its channel index, and a
// channel is reused as soon as its sound ends. Each channel therefore carries a play
// generation that moves on whenever its sound ends (naturally, halted or replaced); a
// handle holds the generation its sound started with, so once the sound has ended the
// handle names nothing and every call on it does nothing. The end is reported by
// Mix_ChannelFinished on the mixing thread, so the generations are atomics and are the
// only thing that callback touches.
//
// Long sounds (music) are not decoded into memory: a file larger than
// kStreamThresholdBytes is opened as a stream and played on SDL_mixer's music channel,
// which this backend names kMusicChannel. Decoding the six music loops up front would
// take about a second of start-up and 80 MB of samples. One stream plays at a time;
// starting another ends the one before, as a new play on a full channel would.
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/Sound.h"

namespace TarnEngine::Platform {
namespace {

// The content's sample rate; opening at it spares a resampling pass per sound.
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// About 23 ms of mixing latency at 44100 Hz.
constexpr int kChunkFrames = 1024;
constexpr int kMaxChannels = 256;
// The music channel's handle index; effect channels stay below it.
constexpr int kMusicChannel = kMaxChannels - 1;
// Effects and voices are a few tens of kilobytes; music loops about a megabyte.
constexpr std::uintmax_t kStreamThresholdBytes = 256 * 1024;

std::array<std::atomic<uint32_t>, kMaxChannels> channelGenerations{};

void OnMusicFinished() {
  channelGenerations[static_cast<size_t>(kMusicChannel)].fetch_add(1, std::memory_order_acq_rel);
}

// Runs on the mixing thread (or on the caller's thread when a channel is halted).
void OnChannelFinished(int channel) {
  if (channel >= 0 && channel < kMaxChannels) {
    channelGenerations[static_cast<size_t>(channel)].fetch_add(1, std::memory_order_acq_rel);
  }
}

int ToMixVolume(float volume) {
  if (!(volume > 0.0f)) return 0;  // also catches NaN
  if (volume >= 1.0f) return MIX_MAX_VOLUME;
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// ALSA prints its own diagnostics to stderr when it finds no card, eight lines before
// SDL even reports the failure. The game says once that it plays without sound, so
// ALSA's error handler is muted while the device opens. libasound is looked up at run
// time, as SDL itself loads it; without it there is nothing to mute.
class QuietAlsa {
 public:
  QuietAlsa() {
    library_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (library_ == nullptr) return;
    setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
    if (setHandler_ != nullptr) setHandler_(&Ignore);
  }
  ~QuietAlsa() {
    // A null handler restores ALSA's default reporting.
    if (setHandler_ != nullptr) setHandler_(nullptr);
    if (library_ != nullptr) dlclose(library_);
  }
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;

 private:
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  static void Ignore(const char*, int, const char*, int, const char*, ...) {}

  void* library_ = nullptr;
  SetHandler setHandler_ = nullptr;
};

class SdlSound final : public Sound {
 public:
  ~SdlSound() override { Close(); }

  bool Startup(const SoundStartup& startup) override {
    if (open_) return true;
    bool forcedDummy = false;
    if (startup.noDevice && std::getenv("SDL_AUDIODRIVER") == nullptr) {
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
      forcedDummy = true;
    }
    bool opened = false;
    {
      QuietAlsa quiet;
      opened = TryOpen();
    }
    if (!opened) {
      const std::string reason = SDL_GetError();
      // With no sound card SDL settles on ALSA and the open fails; the dummy driver
      // mixes into nothing at real-time pace, so the game runs on as if it had sound.
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
      forcedDummy = true;
      const bool silentOpen = TryOpen();
      std::fprintf(stderr, "courtclash: no sound device could be opened (%s); playing without sound\n",
                   reason.empty() ? "unknown reason" : reason.c_str());
      if (!silentOpen) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        return false;
      }
    }
    // A later open in this process (tests) chooses its driver afresh.
    if (forcedDummy) SDL_ResetHint(SDL_HINT_AUDIODRIVER);

    channels_ = std::clamp(startup.channels, 1, kMusicChannel);
    Mix_AllocateChannels(channels_);
    channelInfo_.assign(static_cast<size_t>(channels_), ChannelInfo{});
    Mix_ChannelFinished(&OnChannelFinished);
    Mix_HookMusicFinished(&OnMusicFinished);
    FindMixerDevice();
    return true;
  }

  void Close() override {
    if (!open_) return;
    for (size_t i = 0; i < sounds_.size(); ++i) Release(static_cast<SoundId>(i + 1));
    sounds_.clear();
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    device_ = 0;
  }

  SoundId Load(const std::string& path) override {
    if (!open_) return kNoSound;
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    if (!error && bytes > kStreamThresholdBytes) {
      // A file the stream decoder refuses (its content not what its name says) is
      // still tried as a whole sound below.
      if (Mix_Music* music = Mix_LoadMUS(path.c_str())) {
        sounds_.push_back({nullptr, music, false});
        return static_cast<SoundId>(sounds_.size());
      }
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) return kNoSound;
    sounds_.push_back({chunk, nullptr, false});
    return static_cast<SoundId>(sounds_.size());
  }

  void Release(SoundId sound) override {
    LoadedSound* loaded = Find(sound);
    if (loaded == nullptr) return;
    if (loaded->music != nullptr) {
      // Halting through Mix_HaltMusic reports the end (Mix_FreeMusic alone would not),
      // so the stream's handle stops answering.
      if (playingMusic_ == loaded->music) {
        Mix_HaltMusic();
        playingMusic_ = nullptr;
      }
      Mix_FreeMusic(loaded->music);
      loaded->music = nullptr;
      return;
    }
    // Mix_FreeChunk halts every channel still playing the chunk first.
    Mix_FreeChunk(loaded->chunk);
    loaded->chunk = nullptr;
  }

  size_t SampleBytes(SoundId sound) override {
    LoadedSound* loaded = Find(sound);
    // A stream holds no decoded samples.
    return loaded == nullptr || loaded->chunk == nullptr ? 0 : loaded->chunk->alen;
  }

  // SDL_mixer mixes on its own thread; there is nothing to pump.
  void Update() override {}

  void SetLooping(SoundId sound, bool looping) override {
    if (LoadedSound* loaded = Find(sound)) loaded->looping = looping;
  }

  ChannelHandle PlayPaused(SoundId sound) override {
    LoadedSound* loaded = Find(sound);
    if (loaded == nullptr) return {};
    const int loops = loaded->looping ? -1 : 0;
    // Under the mixer's lock the sound cannot be heard, or end, before it is paused.
    MixerLock lock(device_);
    if (loaded->music != nullptr) return PlayStreamPaused(*loaded, loops);
    int channel = Mix_PlayChannel(-1, loaded->chunk, loops);
    if (channel < 0) {
      // Every channel is taken: stop the least wanted one and use it.
      channel = ChooseChannelToSteal();
      Mix_HaltChannel(channel);
      channel = Mix_PlayChannel(channel, loaded->chunk, loops);
      if (channel < 0) return {};
    }
    Mix_Pause(channel);
    // A new sound starts at full volume whatever the channel played before.
    Mix_Volume(channel, MIX_MAX_VOLUME);
    ChannelInfo& info = channelInfo_[static_cast<size_t>(channel)];
    info.loops = loops;
    info.startedAt = ++playCounter_;
    return {channel, Generation(channel)};
  }

  void SetPaused(ChannelHandle handle, bool paused) override {
    if (!Valid(handle)) return;
    if (handle.channel == kMusicChannel) {
      if (paused) {
        Mix_PauseMusic();
      } else {
        Mix_ResumeMusic();
      }
      return;
    }
    if (paused) {
      Mix_Pause(handle.channel);
    } else {
      Mix_Resume(handle.channel);
    }
  }

  bool GetPaused(ChannelHandle handle, bool& paused) override {
    if (!Valid(handle)) return false;
    paused = handle.channel == kMusicChannel ? Mix_PausedMusic() != 0 : Mix_Paused(handle.channel) != 0;
    return true;
  }

  void SetVolume(ChannelHandle handle, float volume) override {
    if (!Valid(handle)) return;
    if (handle.channel == kMusicChannel) {
      Mix_VolumeMusic(ToMixVolume(volume));
      return;
    }
    Mix_Volume(handle.channel, ToMixVolume(volume));
  }

  void Rewind(ChannelHandle handle) override {
    MixerLock lock(device_);
    if (!Valid(handle)) return;
    if (handle.channel == kMusicChannel) {
      // Keeps the stream's paused state and volume.
      Mix_RewindMusic();
      return;
    }
    Mix_Chunk* chunk = Mix_GetChunk(handle.channel);
    if (chunk == nullptr) return;
    const bool paused = Mix_Paused(handle.channel) != 0;
    const int volume = Mix_Volume(handle.channel, -1);
    // SDL_mixer can only restart a chunk by playing it again on its channel, which
    // reports the old play as ended; it is the same sound, so keep the handle's
    // generation. The lock keeps the mixing thread from seeing the gap.
    Mix_PlayChannel(handle.channel, chunk, channelInfo_[static_cast<size_t>(handle.channel)].loops);
    channelGenerations[static_cast<size_t>(handle.channel)].store(handle.generation, std::memory_order_release);
    if (paused) Mix_Pause(handle.channel);
    Mix_Volume(handle.channel, volume);
  }

 private:
  struct LoadedSound {
    // Exactly one of the two is set while the sound is loaded.
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    bool looping = false;
  };

  ChannelHandle PlayStreamPaused(LoadedSound& loaded, int loops) {
    // Ending the stream before (if any) moves the music channel's generation on, so
    // its handle stops answering.
    if (Mix_PlayingMusic() != 0 || Mix_PausedMusic() != 0) Mix_HaltMusic();
    if (Mix_PlayMusic(loaded.music, loops) != 0) return {};
    Mix_PauseMusic();
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    playingMusic_ = loaded.music;
    return {kMusicChannel, Generation(kMusicChannel)};
  }
  struct ChannelInfo {
    int loops = 0;
    uint64_t startedAt = 0;
  };

  // Holds the mixing thread off while a few channel calls must appear as one.
  class MixerLock {
   public:
    explicit MixerLock(SDL_AudioDeviceID device) : device_(device) {
      if (device_ != 0) SDL_LockAudioDevice(device_);
    }
    ~MixerLock() {
      if (device_ != 0) SDL_UnlockAudioDevice(device_);
    }
    MixerLock(const MixerLock&) = delete;
    MixerLock& operator=(const MixerLock&) = delete;

   private:
    SDL_AudioDeviceID device_;
  };

  bool TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kChunkFrames) != 0) {
      const std::string reason = SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      SDL_SetError("%s", reason.c_str());
      return false;
    }
    Mix_Init(MIX_INIT_OGG);
    // Mix_Pause stores the tick count as its paused mark, so a pause in the first
    // millisecond after SDL starts its clock would not hold.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    open_ = true;
    return true;
  }

  // SDL_mixer keeps its device id to itself; it is the one output this process has
  // open and unpaused.
  void FindMixerDevice() {
    device_ = 0;
    for (SDL_AudioDeviceID id = 1; id <= 16; ++id) {
      if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) {
        device_ = id;
        return;
      }
    }
  }

  // Prefers channels left paused and silent by components that went away, then any
  // paused channel, then the sound that started longest ago.
  int ChooseChannelToSteal() const {
    int best = 0;
    int bestRank = 3;
    uint64_t bestStart = UINT64_MAX;
    for (int c = 0; c < channels_; ++c) {
      const bool paused = Mix_Paused(c) != 0;
      const int rank = paused ? (Mix_Volume(c, -1) == 0 ? 0 : 1) : 2;
      const uint64_t start = channelInfo_[static_cast<size_t>(c)].startedAt;
      if (rank < bestRank || (rank == bestRank && start < bestStart)) {
        best = c;
        bestRank = rank;
        bestStart = start;
      }
    }
    return best;
  }

  LoadedSound* Find(SoundId sound) {
    if (sound == kNoSound || sound > sounds_.size()) return nullptr;
    LoadedSound& loaded = sounds_[sound - 1];
    return loaded.chunk == nullptr && loaded.music == nullptr ? nullptr : &loaded;
  }

  static uint32_t Generation(int channel) {
    return channelGenerations[static_cast<size_t>(channel)].load(std::memory_order_acquire);
  }

  bool Valid(ChannelHandle handle) const {
    return open_ && handle.channel >= 0 && (handle.channel < channels_ || handle.channel == kMusicChannel) &&
           Generation(handle.channel) == handle.generation;
  }

  bool open_ = false;
  int channels_ = 0;
  SDL_AudioDeviceID device_ = 0;
  uint64_t playCounter_ = 0;
  Mix_Music* playingMusic_ = nullptr;
  std::vector<LoadedSound> sounds_;
  std::vector<ChannelInfo> channelInfo_;
};

}  // namespace

std::unique_ptr<Sound> CreateSdlSound() { return std::make_unique<SdlSound>(); }

}  // namespace TarnEngine::Platform
