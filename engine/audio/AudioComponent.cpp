/*
 * Holds the component's side of playback. Play and SetVolume only record the request and volume in
 * fields that the audio system reads on its next update. Volume, rewind and deactivation also
 * reach the channel at once through AudioSystem::SoundBackend, which falls back to a silent
 * backend when no audio system exists. EffectiveVolume multiplies the component's own volume by
 * the global music or effects setting.
 */
#include "engine/audio/AudioComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/serialization/AssetRegistry.h"

namespace TarnEngine {

void AudioComponent::Activate() {
  FieldComponent::Activate();
  name = "Audio";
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

void AudioComponent::Play(float volume) {
  // Clearing IsLooping makes every Play a one-shot, even if the component looped before.
  IsLooping = false;
  SetVolume(volume);
  IsPlaying = true;
}

void AudioComponent::SetVolume(float volume) {
  // std::clamp lets NaN through; a volume that is not a number is silence.
  const float clamped = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  AudioVolume = clamped;
  // SetVolume(1.5f) stores 1.0 and unmutes; SetVolume(1e-8f) keeps 1e-8 but sets IsMuted.
  IsMuted = clamped <= kMuteThreshold;
  // An empty channel has not started yet; the audio system applies EffectiveVolume when it starts
  // the sound.
  if (!channel.Empty()) AudioSystem::SoundBackend().SetVolume(channel, EffectiveVolume());
}

void AudioComponent::SetAudioName(const std::string& newName) {
  AudioName = newName;
  // AssetIndex gives 0 for an unknown name, so such a name shows as the first listed sound.
  audioIndex = static_cast<int32_t>(AssetIndex(audioNames, AudioName));
}

void AudioComponent::Rewind() { AudioSystem::SoundBackend().Rewind(channel); }

float AudioComponent::EffectiveVolume() const {
  return AudioVolume * (IsBGM ? audioSettings.BGMVolume : audioSettings.SFXVolume);
}

}  // namespace TarnEngine
