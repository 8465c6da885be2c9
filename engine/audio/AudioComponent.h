#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Fields.h"
#include "platform/Sound.h"

namespace TarnEngine {

// A game object's voice: the sound it plays by name, its own volume and the play
// request the audio system turns into a playing channel on its next update.
class AudioComponent final : public FieldComponent<AudioComponent> {
 public:
  TARN_COMPONENT_TYPE(AudioComponent)

  // Volumes at or below this (the float epsilon) count as muted.
  static constexpr float kMuteThreshold = 1.1920929e-7f;

  // Named "Audio", no channel, every field at its default.
  void Activate() override;
  // Silences and pauses the channel before the slot is freed.
  void Deactivate() override;

  // A one-shot at `volume`: it starts on the next audio update.
  void Play(float volume);
  // Clamps to 0..1 and applies it to a playing channel at once.
  void SetVolume(float volume);
  void SetAudioName(const std::string& name);
  // Restarts the channel's sound from its beginning (menus replay a click this way).
  void Rewind();
  // AudioVolume scaled by the music or effects setting.
  float EffectiveVolume() const;

  std::string AudioName;
  float AudioVolume = 1.0f;
  bool IsMuted = false;
  // The play request; the audio system clears it when the sound has ended.
  bool IsPlaying = false;
  bool IsLooping = false;
  // Music follows BGMVolume, everything else SFXVolume.
  bool IsBGM = false;
  Platform::ChannelHandle channel;
  // Position of AudioName in audioNames, for the inspector.
  int32_t audioIndex = 0;
  // Every sound name, filled in by the audio system for its pool slots.
  std::vector<std::string> audioNames;

  // CopyFrom leaves IsLooping and IsBGM as they are.
  static constexpr auto Fields() {
    using T = AudioComponent;
    return FieldList(Key("IsMuted", &T::IsMuted), Key("IsPlaying", &T::IsPlaying),
                     Key("IsLooping", &T::IsLooping).NotCopied(), Key("AudioName", &T::AudioName),
                     Key("AudioVolume", &T::AudioVolume), Key("IsBGM", &T::IsBGM).NotCopied(),
                     Value(&T::audioIndex), State(&T::channel));
  }
};

}  // namespace TarnEngine
