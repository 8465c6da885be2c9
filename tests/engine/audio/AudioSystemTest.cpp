// The audio system's per-frame pass, messages and settings, and the audio component's
// operations, played through the recording sound backend.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/Core.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/NamedActions.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/AssetRegistry.h"
#include "engine/serialization/Serializer.h"
#include "tests/support/RecordingSound.h"
#include "tests/fixtures/TempFolder.h"

namespace TarnEngine {
namespace {

using Platform::ChannelHandle;
using Platform::RecordingSound;

// Each test gets a Core holding only an AudioSystem that plays through a RecordingSound, so every
// backend call can be inspected; three .ogg files and one .txt are loaded from a fresh temporary
// folder.
class AudioSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = temp.Path().string() + "/";
    // Each file holds one byte; only the extension and the backend's unreadable list decide how
    // LoadSounds treats it.
    for (const char* file : {"Music.ogg", "Click.ogg", "Broken.ogg", "Notes.txt"}) std::ofstream(folder + file) << "x";

    // The raw pointer is taken before the backend is moved into the system, which then owns it; it
    // stays valid until the engine is reset.
    auto backend = std::make_unique<RecordingSound>();
    sound = backend.get();
    sound->unreadable = {folder + "Broken.ogg"};
    // The callback must have run and set audio by the time Initialize is called on it below.
    engine = std::make_unique<Core>([&](Core& core) {
      auto system = std::make_unique<AudioSystem>(core, std::move(backend));
      audio = system.get();
      core.Add(std::move(system));
    });
    audio->Initialize();
    audio->LoadSounds(folder);
    // This global flag must be true for updates to reach the backend;
    // RequestsWaitWhileNoScenePlays clears it to show that requests wait.
    scenePlaying = true;
  }
  void TearDown() override {
    // Destroying the engine frees the system and the backend, leaving sound and audio dangling
    // until the next SetUp.
    scenePlaying = false;
    engine.reset();
  }

  // objects is a deque, so adding an owner never moves earlier ones and returned references stay
  // valid; the component itself lives in the pool and is reached through its handle, the newest
  // being handles.back().
  AudioComponent& NewAudio(const std::string& soundName) {
    GameObject& owner = objects.emplace_back();
    owner.name = "Speaker";
    handles.push_back(owner.AddComponent<AudioComponent>());
    AudioComponent& component = Pooled<AudioComponent>::Resolve(handles.back());
    component.SetAudioName(soundName);
    return component;
  }
  // The flags are set directly rather than through Play, because Play clears IsLooping.
  AudioComponent& NewMusic(float volume) {
    AudioComponent& music = NewAudio("Music");
    music.SetVolume(volume);
    music.IsBGM = true;
    music.IsLooping = true;
    music.IsPlaying = true;
    return music;
  }

  // One frame at 60 Hz; in these tests, channels are started, updated and ended only here.
  void Update() { audio->Update(1.0f / 60.0f); }
  // Null when the component has no live channel in the backend.
  const RecordingSound::Channel* ChannelOf(const AudioComponent& component) const {
    return sound->Find(component.channel);
  }
  // The name must exist in sliderActions, because the lookup result is dereferenced unchecked.
  static void SetSlider(const char* name, float value) { (*FindNamed(sliderActions, name))(value); }

  Testing::TempFolder temp;
  std::string folder;
  RecordingSound* sound = nullptr;
  AudioSystem* audio = nullptr;
  std::unique_ptr<Core> engine;
  std::deque<GameObject> objects;
  std::vector<ObjectHandle> handles;
};

// Notes.txt is skipped by its extension, giving three entries; Broken keeps its name but maps to
// kNoSound.
TEST_F(AudioSystemTest, LoadsEveryOggByNameAndKeepsAnEmptyEntryForAnUnreadableOne) {
  ASSERT_EQ(audio->Sounds().size(), 3u);
  EXPECT_NE(audio->FindSound("Music"), Platform::kNoSound);
  EXPECT_NE(audio->FindSound("Click"), Platform::kNoSound);
  EXPECT_TRUE(audio->Sounds().contains("Broken"));
  EXPECT_EQ(audio->FindSound("Broken"), Platform::kNoSound);
  EXPECT_EQ(audio->FindSound("Notes"), Platform::kNoSound);
  EXPECT_EQ(sound->startupArgs.channels, 32);
}

// Music volume is the component volume times the BGM slider: 0.8 × 0.5 = 0.4, then 0.8 × 1.0 =
// 0.8; the effect gets 1.0 × the default SFX 0.9 = 0.9 throughout.
TEST_F(AudioSystemTest, MusicFollowsTheMusicVolumeOnTheNextUpdate) {
  SetSlider("BGMVolume", 0.5f);
  AudioComponent& music = NewMusic(0.8f);
  AudioComponent& effect = NewAudio("Click");
  effect.Play(1.0f);
  Update();
  const RecordingSound::Channel* channel = ChannelOf(music);
  ASSERT_NE(channel, nullptr);
  EXPECT_FLOAT_EQ(channel->volume, 0.4f);
  EXPECT_TRUE(channel->looping);
  EXPECT_FALSE(channel->paused);
  EXPECT_FLOAT_EQ(ChannelOf(effect)->volume, 0.9f);

  SetSlider("BGMVolume", 1.0f);
  EXPECT_FLOAT_EQ(channel->volume, 0.4f) << "applied by the audio update, not by the setter";
  Update();
  EXPECT_FLOAT_EQ(channel->volume, 0.8f);
  EXPECT_FLOAT_EQ(ChannelOf(effect)->volume, 0.9f);
  EXPECT_FLOAT_EQ((*FindNamed(sliderQueries, "BGMVolume"))(), 1.0f);
  EXPECT_FLOAT_EQ((*FindNamed(sliderQueries, "SFXVolume"))(), 0.9f);

  // A component's own volume reaches its playing channel at once.
  music.SetVolume(0.25f);
  EXPECT_FLOAT_EQ(channel->volume, 0.25f);
}

// Out-of-range requests clamp to 0..1, and NaN stores 0; 1.1920929e-7 is stored but muted while
// 2.4e-7 is not muted, so the mute cut lies between them.
TEST_F(AudioSystemTest, PlayClampsTheVolumeAndMutesNearZero) {
  const struct {
    float requested;
    float stored;
    bool muted;
  } cases[] = {
      {1.5f, 1.0f, false},         {0.0f, 0.0f, true},
      {-0.5f, 0.0f, true},         {1.1920929e-7f, 1.1920929e-7f, true},
      {2.4e-7f, 2.4e-7f, false},   {std::numeric_limits<float>::quiet_NaN(), 0.0f, true},
      {0.5f, 0.5f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.requested);
    AudioComponent& effect = NewAudio("Click");
    effect.IsLooping = true;
    effect.Play(c.requested);
    // Play always turns looping off, even on a component that had it set.
    EXPECT_FALSE(effect.IsLooping);
    EXPECT_TRUE(effect.IsPlaying);
    EXPECT_FLOAT_EQ(effect.AudioVolume, c.stored);
    EXPECT_EQ(effect.IsMuted, c.muted);
    EXPECT_TRUE(effect.channel.Empty()) << "nothing starts before the audio update";
    Update();
    ASSERT_NE(ChannelOf(effect), nullptr);
    // The channel gets the stored volume times the SFX setting, for example 0.5 × 0.9 = 0.45.
    EXPECT_FLOAT_EQ(ChannelOf(effect)->volume, c.stored * 0.9f);
    EXPECT_FALSE(ChannelOf(effect)->paused);
  }
}

TEST_F(AudioSystemTest, AOneShotClearsIsPlayingAfterItEndsAndCanBePlayedAgainAtOnce) {
  AudioComponent& effect = NewAudio("Click");
  effect.Play(1.0f);
  Update();
  const ChannelHandle first = effect.channel;
  // This second update sees the channel still running and keeps the request; once the backend
  // reports the end, the next update clears IsPlaying.
  Update();
  EXPECT_TRUE(effect.IsPlaying);

  sound->Finish(first);
  Update();
  EXPECT_FALSE(effect.IsPlaying);
  // A behaviour that polls IsPlaying plays its next sound as soon as it sees the end.
  effect.Play(1.0f);
  Update();
  EXPECT_TRUE(effect.IsPlaying);
  EXPECT_NE(effect.channel, first);
  ASSERT_NE(ChannelOf(effect), nullptr);
  // There is one PlayPaused per start, because the replay opened a fresh channel instead of
  // reusing the ended handle.
  EXPECT_EQ(sound->Count("PlayPaused"), 2u);
}

// With no scene playing, updates neither start sounds nor call the backend's own update, and the
// request stays set until a scene plays.
TEST_F(AudioSystemTest, RequestsWaitWhileNoScenePlays) {
  scenePlaying = false;
  AudioComponent& effect = NewAudio("Click");
  effect.Play(1.0f);
  for (int i = 0; i < 3; ++i) Update();
  EXPECT_EQ(sound->Count("PlayPaused"), 0u);
  EXPECT_EQ(sound->updates, 0);
  EXPECT_TRUE(effect.IsPlaying);

  scenePlaying = true;
  Update();
  EXPECT_EQ(sound->updates, 1);
  EXPECT_EQ(sound->Count("PlayPaused"), 1u);
  EXPECT_NE(ChannelOf(effect), nullptr);
}

// withdrawn is started and then has IsPlaying cleared, so its channel is already paused before the
// Pause message arrives.
TEST_F(AudioSystemTest, PauseHoldsEveryPlayingChannelAndPlayResumesThem) {
  AudioComponent& music = NewMusic(1.0f);
  AudioComponent& effect = NewAudio("Click");
  effect.Play(1.0f);
  AudioComponent& withdrawn = NewAudio("Click");
  withdrawn.IsLooping = true;
  withdrawn.IsPlaying = true;
  Update();
  withdrawn.IsPlaying = false;
  Update();
  ASSERT_TRUE(ChannelOf(withdrawn)->paused);

  // The message pauses channels at once, without waiting for an update.
  engine->Broadcast(Message(MessageType::Pause));
  EXPECT_TRUE(ChannelOf(music)->paused);
  EXPECT_TRUE(ChannelOf(effect)->paused);
  // Paused with the game is not ended: the requests stand through the pause.
  Update();
  Update();
  EXPECT_TRUE(music.IsPlaying);
  EXPECT_TRUE(effect.IsPlaying);

  // Resuming covers only channels whose requests still stand.
  engine->Broadcast(Message(MessageType::Play));
  EXPECT_FALSE(ChannelOf(music)->paused);
  EXPECT_FALSE(ChannelOf(effect)->paused);
  EXPECT_TRUE(ChannelOf(withdrawn)->paused) << "a withdrawn sound stays withdrawn";
  // Still followed after the pause: withdrawing the music silences it.
  music.IsPlaying = false;
  Update();
  EXPECT_TRUE(ChannelOf(music)->paused);
}

// For a missing, unreadable or empty name, no channel opens on the first update, and the request
// is dropped on the second.
TEST_F(AudioSystemTest, UnknownAndUnreadableSoundsEndTheirRequestOnTheNextUpdate) {
  for (const char* name : {"NoSuchSound", "Broken", ""}) {
    SCOPED_TRACE(name);
    AudioComponent& effect = NewAudio(name);
    effect.Play(1.0f);
    Update();
    EXPECT_TRUE(effect.channel.Empty());
    Update();
    EXPECT_FALSE(effect.IsPlaying);
  }
}

// Releasing the handle deactivates the component at once: its flags and volume are reset, and its
// channel is silenced and paused before any update.
TEST_F(AudioSystemTest, DeactivateSilencesAndPausesTheChannelAndTheSlotStartsAfresh) {
  AudioComponent& music = NewMusic(1.0f);
  Update();
  const ChannelHandle channel = music.channel;
  Pooled<AudioComponent>::Release(handles.back());
  EXPECT_FALSE(music.IsAlive());
  EXPECT_FALSE(music.IsPlaying);
  EXPECT_TRUE(music.IsMuted);
  EXPECT_FLOAT_EQ(music.AudioVolume, 0.0f);
  ASSERT_NE(sound->Find(channel), nullptr);
  EXPECT_TRUE(sound->Find(channel)->paused);
  EXPECT_FLOAT_EQ(sound->Find(channel)->volume, 0.0f);

  // The freed slot goes to a new component before the audio system looks again.
  AudioComponent& next = NewAudio("Click");
  // The pool hands back the freed slot, and the new component must not inherit its channel, its
  // mute or its zero volume.
  ASSERT_EQ(&next, &music);
  EXPECT_TRUE(next.channel.Empty());
  EXPECT_FALSE(next.IsMuted);
  EXPECT_FLOAT_EQ(next.AudioVolume, 1.0f);
  next.Play(1.0f);
  Update();
  EXPECT_NE(ChannelOf(next), nullptr) << "the new occupant's request must start";
}

// Stop leaves the running music unpaused and adds no pause of its own; across the start and Stop,
// the backend sees one SetPaused.
TEST_F(AudioSystemTest, StopForgetsStartedSlotsWithoutStoppingChannels) {
  AudioComponent& music = NewMusic(1.0f);
  Update();
  engine->Broadcast(Message(MessageType::Stop));
  EXPECT_FALSE(ChannelOf(music)->paused);
  EXPECT_EQ(sound->Count("SetPaused"), 1u);
}

// audioIndex is the name's position in audioNames: Music is 2 in the list set below, and an
// unknown name falls back to 0.
TEST_F(AudioSystemTest, ComponentOperations) {
  AudioComponent& effect = NewAudio("Music");
  EXPECT_EQ(effect.name, "Audio");
  EXPECT_EQ(effect.audioNames, ListAudioNames());
  effect.audioNames = {"Broken", "Click", "Music"};
  effect.SetAudioName("Music");
  EXPECT_EQ(effect.AudioName, "Music");
  EXPECT_EQ(effect.audioIndex, 2);
  effect.SetAudioName("Unknown");
  EXPECT_EQ(effect.audioIndex, 0);

  effect.SetAudioName("Click");
  effect.Play(0.6f);
  Update();
  // Rewind goes straight to the playing channel, without an update.
  effect.Rewind();
  EXPECT_EQ(ChannelOf(effect)->rewinds, 1);

  AudioComponent& copy = NewAudio("");
  copy.IsLooping = false;
  copy.IsBGM = false;
  effect.IsLooping = true;
  effect.IsBGM = true;
  // CopyFrom takes the name, volume, playing state and index, but not the looping or BGM flags or
  // the channel.
  copy.CopyFrom(effect);
  EXPECT_EQ(copy.AudioName, "Click");
  EXPECT_FLOAT_EQ(copy.AudioVolume, 0.6f);
  EXPECT_TRUE(copy.IsPlaying);
  EXPECT_EQ(copy.audioIndex, 1);
  EXPECT_FALSE(copy.IsLooping);
  EXPECT_FALSE(copy.IsBGM);
  EXPECT_TRUE(copy.channel.Empty());
}

// The music's slot is released and refilled by copying a one-shot click; the refilled slot keeps
// the old handle index.
TEST_F(AudioSystemTest, AReusedSlotFilledByCopyFromDoesNotLoopLikeItsPreviousSound) {
  AudioComponent& music = NewMusic(0.8f);
  const ObjectHandle released = handles.back();
  AudioComponent& click = NewAudio("Click");
  click.Play(1.0f);
  Pooled<AudioComponent>::Release(released);

  // CopyFrom leaves IsLooping and IsBGM alone, so only the activation can clear them.
  AudioComponent& reused = NewAudio("");
  ASSERT_EQ(&reused, &music);
  ASSERT_EQ(handles.back().index, released.index);
  reused.CopyFrom(click);
  EXPECT_FALSE(reused.IsLooping);
  EXPECT_FALSE(reused.IsBGM);
  // The channel starts at 1.0 × SFX 0.9 = 0.9 and does not loop, so nothing of the music carried
  // over.
  Update();
  const RecordingSound::Channel* channel = ChannelOf(reused);
  ASSERT_NE(channel, nullptr);
  EXPECT_FALSE(channel->looping);
  EXPECT_FLOAT_EQ(channel->volume, 0.9f);
}

// Write puts a newline before each line, writes the Component header first, then writes the keys
// in a fixed order.
TEST_F(AudioSystemTest, KeysAreWrittenAndReadInTheirFixedOrder) {
  AudioComponent& music = NewMusic(0.5f);
  std::ostringstream out;
  Serializer writer(out);
  music.Write(writer);
  EXPECT_EQ(out.str(),
            "\nComponent AudioComponent\nIsMuted 0\nIsPlaying 1\nIsLooping 1\nAudioName Music"
            "\nAudioVolume 0.5\nIsBGM 1");

  // The scene reader has taken the header; the component reads its keys.
  std::istringstream in("IsMuted 1\nIsPlaying 0\nIsLooping 0\nAudioName Menu Theme\nAudioVolume 0.25\nIsBGM 0\n");
  Serializer reader(in);
  AudioComponent& loaded = NewAudio("");
  // Read expects the same key order; AudioName takes the rest of its line, spaces included.
  loaded.Read(reader);
  EXPECT_TRUE(loaded.IsMuted);
  EXPECT_FALSE(loaded.IsPlaying);
  EXPECT_FALSE(loaded.IsLooping);
  EXPECT_EQ(loaded.AudioName, "Menu Theme");
  EXPECT_FLOAT_EQ(loaded.AudioVolume, 0.25f);
  EXPECT_FALSE(loaded.IsBGM);
}

}  // namespace
}  // namespace TarnEngine
