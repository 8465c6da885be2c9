#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Core.h"
#include "engine/audio/AudioComponent.h"
#include "engine/object/ObjectFactory.h"
#include "engine/object/Pool.h"
#include "engine/object/PoolCapacities.h"
#include "platform/Sound.h"

namespace TarnEngine {

// The music and effects volumes the options menu changes through the named properties
// "BGMVolume" and "SFXVolume". A changed flag, once set, makes playing sounds follow
// the setting on every update.
struct AudioSettings {
  float BGMVolume = 0.8f;
  float SFXVolume = 0.9f;
  bool bgmChanged = false;
  bool sfxChanged = false;
};
extern AudioSettings audioSettings;

// Loads every sound once, owns the AudioComponent pool and, while a scene plays, turns
// the components' play requests into channels: starting, following, withdrawing and
// noticing when a sound has ended.
class AudioSystem : public System {
 public:
  static constexpr int32_t kChannels = 32;
  static constexpr uint32_t kPoolSize = PoolCapacityOf<AudioComponent>();

  // Plays through SDL2_mixer.
  explicit AudioSystem(Core& core);
  // Plays through the given backend (tests).
  AudioSystem(Core& core, std::unique_ptr<Platform::Sound> sound);
  ~AudioSystem() override;

  // "Play" resumes what "Pause" paused; "Stop" forgets which slots have started.
  void HandleMessage(const Message& message) override;
  // Opens the output (silent on a headless run) and loads every sound.
  void Initialize() override;
  void Update(float dt) override;
  // Releases every loaded sound.
  void Shutdown() override;

  // Loads every ".ogg" file of `folder` under its name without the extension.
  void LoadSounds(const std::string& folder);
  void ReleaseSounds();
  // kNoSound for a name that is not loaded.
  Platform::SoundId FindSound(std::string_view name) const;
  const std::map<std::string, Platform::SoundId, std::less<>>& Sounds() const { return sounds_; }
  // Decoded sample bytes held by every loaded sound.
  size_t LoadedBytes() const;

  ComponentFactory<AudioComponent>& Factory() { return factory_; }
  Pool<AudioComponent>& Components() { return pool_; }
  Platform::Sound& Backend() { return *sound_; }

  // The backend of the audio system that exists, or a silent one when there is none,
  // so components can reach their channels without knowing the system.
  static Platform::Sound& SoundBackend();

 private:
  void Open();
  void Step(uint32_t slot, AudioComponent& component);

  std::unique_ptr<Platform::Sound> sound_;
  bool open_ = false;
  std::map<std::string, Platform::SoundId, std::less<>> sounds_;
  Pool<AudioComponent> pool_{kPoolSize};
  ComponentFactory<AudioComponent> factory_{pool_};
  // Per slot: the sound has been handed to a channel, and for which occupant of the slot.
  std::array<bool, kPoolSize> started_{};
  std::array<uint32_t, kPoolSize> startedGeneration_{};
  // Per slot: the channel was playing when the game paused and is held until "Play".
  std::array<bool, kPoolSize> heldByPause_{};
};

}  // namespace TarnEngine
