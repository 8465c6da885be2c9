#include "engine/audio/AudioSystem.h"

#include "engine/core/AppState.h"
#include "engine/object/Message.h"
#include "engine/object/NamedActions.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/AssetRegistry.h"

namespace TarnEngine {

AudioSettings audioSettings;

AudioSystem::AudioSystem(Core& core) : AudioSystem(core, Platform::CreateSdlSound()) {}

AudioSystem::AudioSystem(Core& core, std::unique_ptr<Platform::Sound> sound)
    : System(core), sound_(std::move(sound)) {
  RegisterComponentFactory(factory_);
  const std::vector<std::string> names = ListAudioNames();
  for (AudioComponent& component : pool_) component.audioNames = names;

  audioSettings = AudioSettings{};
  RegisterSlider(
      "BGMVolume",
      [](float volume) {
        audioSettings.BGMVolume = volume;
        audioSettings.bgmChanged = true;
      },
      [] { return audioSettings.BGMVolume; });
  RegisterSlider(
      "SFXVolume",
      [](float volume) {
        audioSettings.SFXVolume = volume;
        audioSettings.sfxChanged = true;
      },
      [] { return audioSettings.SFXVolume; });
}

AudioSystem::~AudioSystem() {
  ReleaseSounds();
  sound_->Close();
}

Platform::Sound& AudioSystem::SoundBackend() {
  if (AudioSystem* audio = FindSystem<AudioSystem>()) return *audio->sound_;
  static const std::unique_ptr<Platform::Sound> silent = Platform::CreateNullSound();
  return *silent;
}

void AudioSystem::Open() {
  if (open_) return;
  open_ = true;
  // Opened here rather than at construction: only now is it known whether this run is
  // headless and wants no device.
  Platform::SoundStartup startup;
  startup.channels = kChannels;
  startup.noDevice = app.headless;
  if (!sound_->Startup(startup)) {
    sound_ = Platform::CreateNullSound();
    sound_->Startup(startup);
  }
}

void AudioSystem::Initialize() {
  Open();
  LoadSounds(kAudioFolder);
}

void AudioSystem::LoadSounds(const std::string& folder) {
  ReleaseSounds();
  const std::string extension = kAudioExtension;
  for (const std::string& file : ListAssetFiles(folder, extension)) {
    // A missing or unreadable file keeps an empty entry: playing it plays nothing.
    sounds_[file.substr(0, file.size() - extension.size())] = sound_->Load(folder + file);
  }
}

void AudioSystem::ReleaseSounds() {
  for (const auto& [name, sound] : sounds_) sound_->Release(sound);
  sounds_.clear();
}

void AudioSystem::Shutdown() { ReleaseSounds(); }

Platform::SoundId AudioSystem::FindSound(std::string_view name) const {
  const auto it = sounds_.find(name);
  return it == sounds_.end() ? Platform::kNoSound : it->second;
}

size_t AudioSystem::LoadedBytes() const {
  size_t bytes = 0;
  for (const auto& [name, sound] : sounds_) bytes += sound_->SampleBytes(sound);
  return bytes;
}

void AudioSystem::HandleMessage(const Message& message) {
  if (message.Is(MessageType::Play)) {
    for (uint32_t i = 0; i < kPoolSize; ++i) {
      if (!heldByPause_[i]) continue;
      heldByPause_[i] = false;
      AudioComponent& component = pool_[i];
      if (component.IsAlive() && startedGeneration_[i] == component.Generation()) {
        sound_->SetPaused(component.channel, false);
      }
    }
  } else if (message.Is(MessageType::Pause)) {
    for (uint32_t i = 0; i < kPoolSize; ++i) {
      AudioComponent& component = pool_[i];
      if (!component.IsAlive()) continue;
      bool paused = true;
      if (sound_->GetPaused(component.channel, paused) && !paused) {
        sound_->SetPaused(component.channel, true);
        heldByPause_[i] = true;
      }
    }
  } else if (message.Is(MessageType::Stop)) {
    started_.fill(false);
    heldByPause_.fill(false);
  }
}

void AudioSystem::Update(float dt) {
  (void)dt;
  if (!scenePlaying) return;
  sound_->Update();
  for (uint32_t i = 0; i < kPoolSize; ++i) {
    if (pool_[i].IsAlive()) Step(i, pool_[i]);
  }
}

void AudioSystem::Step(uint32_t slot, AudioComponent& component) {
  bool& started = started_[slot];
  bool& held = heldByPause_[slot];
  // The slot was freed and handed out again since its sound started: the new
  // occupant has not started anything.
  if (started && startedGeneration_[slot] != component.Generation()) {
    started = false;
    held = false;
  }

  if (!component.IsPlaying) {
    if (started) {
      // Withdrawn: hold the channel silent where it is.
      bool paused = true;
      if (sound_->GetPaused(component.channel, paused) && !paused) sound_->SetPaused(component.channel, true);
      started = false;
      held = false;
    }
    return;
  }

  if (started) {
    // An ended channel answers nothing, which leaves `paused` set and ends the request.
    // A channel paused with the game is still playing.
    bool paused = true;
    const bool live = sound_->GetPaused(component.channel, paused);
    component.IsPlaying = held ? live : !paused;
    if (!component.IsPlaying) {
      // Forget the old channel now, so a request raised right after the end (a
      // behaviour that polls IsPlaying and plays the next sound) starts next update.
      started = false;
      held = false;
      return;
    }
    if (component.IsBGM ? audioSettings.bgmChanged : audioSettings.sfxChanged) {
      sound_->SetVolume(component.channel, component.EffectiveVolume());
    }
    return;
  }

  const Platform::SoundId sound = FindSound(component.AudioName);
  sound_->SetLooping(sound, component.IsLooping);
  component.channel = sound_->PlayPaused(sound);
  // The volume goes on before the channel is heard.
  sound_->SetVolume(component.channel, component.EffectiveVolume());
  sound_->SetPaused(component.channel, false);
  started = true;
  startedGeneration_[slot] = component.Generation();
}

}  // namespace TarnEngine
