#include "engine/audio/AudioComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/serialization/AssetRegistry.h"
#include "engine/serialization/Serializer.h"

namespace TarnEngine {

void AudioComponent::Write(Serializer& serializer) {
  Component::Write(serializer);
  WriteBool(serializer, "IsMuted", IsMuted);
  WriteBool(serializer, "IsPlaying", IsPlaying);
  WriteBool(serializer, "IsLooping", IsLooping);
  WriteString(serializer, "AudioName", AudioName);
  WriteFloat(serializer, "AudioVolume", AudioVolume);
  WriteBool(serializer, "IsBGM", IsBGM);
}

void AudioComponent::Read(Serializer& serializer) {
  Component::Read(serializer);
  ReadBool(serializer, "IsMuted", IsMuted);
  ReadBool(serializer, "IsPlaying", IsPlaying);
  ReadBool(serializer, "IsLooping", IsLooping);
  ReadString(serializer, "AudioName", AudioName);
  ReadFloat(serializer, "AudioVolume", AudioVolume);
  ReadBool(serializer, "IsBGM", IsBGM);
}

void AudioComponent::Activate() {
  Component::Activate();
  name = "Audio";
  channel = {};
  // A reused slot must not play its previous occupant's sound.
  AudioName.clear();
  audioIndex = 0;
  IsPlaying = false;
  AudioVolume = 1.0f;
  IsMuted = false;
  IsBGM = false;
}

void AudioComponent::Deactivate() {
  IsPlaying = false;
  IsMuted = true;
  AudioVolume = 0.0f;
  Platform::Sound& sound = AudioSystem::SoundBackend();
  sound.SetVolume(channel, 0.0f);
  sound.SetPaused(channel, true);
  Component::Deactivate();
}

void AudioComponent::CopyFrom(const Component& other) {
  if (other.GetTypeId() != kTypeId) return;
  const auto& source = static_cast<const AudioComponent&>(other);
  IsMuted = source.IsMuted;
  IsPlaying = source.IsPlaying;
  AudioName = source.AudioName;
  AudioVolume = source.AudioVolume;
  audioIndex = source.audioIndex;
}

void AudioComponent::Play(float volume) {
  IsLooping = false;
  SetVolume(volume);
  IsPlaying = true;
}

void AudioComponent::SetVolume(float volume) {
  // std::clamp lets NaN through; a volume that is not a number is silence.
  const float clamped = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  AudioVolume = clamped;
  IsMuted = clamped <= kMuteThreshold;
  if (!channel.Empty()) AudioSystem::SoundBackend().SetVolume(channel, EffectiveVolume());
}

void AudioComponent::SetAudioName(const std::string& newName) {
  AudioName = newName;
  audioIndex = static_cast<int32_t>(AssetIndex(audioNames, AudioName));
}

void AudioComponent::Rewind() { AudioSystem::SoundBackend().Rewind(channel); }

float AudioComponent::EffectiveVolume() const {
  return AudioVolume * (IsBGM ? audioSettings.BGMVolume : audioSettings.SFXVolume);
}

}  // namespace TarnEngine
