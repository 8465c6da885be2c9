// The SDL2_mixer backend on SDL's dummy output (ctest sets SDL_AUDIODRIVER=dummy): the
// mixing thread runs at real-time pace, so sounds really start, pause and end.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/Sound.h"
#include "tests/engine/audio/ToneFile.h"
#include "tests/fixtures/TempFolder.h"

namespace TarnEngine {
namespace {

using Platform::ChannelHandle;
using Platform::kNoSound;
using Platform::SoundId;

class SdlSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = temp.Path();
    Testing::WriteTone((folder / "Blip.ogg").string(), 0.02, 0.5);
    Testing::WriteTone((folder / "Long.ogg").string(), 5.0, 0.5);
    sound = Platform::CreateSdlSound();
    ASSERT_TRUE(sound->Startup({}));
    blip = sound->Load((folder / "Blip.ogg").string());
    longSound = sound->Load((folder / "Long.ogg").string());
    ASSERT_NE(blip, kNoSound);
    ASSERT_NE(longSound, kNoSound);
  }
  void TearDown() override { sound.reset(); }

  // Waits (up to two seconds) until the channel's sound has ended.
  bool WaitForEnd(ChannelHandle channel) {
    bool paused = false;
    for (int i = 0; i < 200; ++i) {
      if (!sound->GetPaused(channel, paused)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  Testing::TempFolder temp;
  std::filesystem::path folder;
  std::unique_ptr<Platform::Sound> sound;
  SoundId blip = kNoSound;
  SoundId longSound = kNoSound;
};

TEST_F(SdlSoundTest, ASoundStartsPausedAndAnEndedChannelAnswersNothing) {
  const ChannelHandle channel = sound->PlayPaused(blip);
  ASSERT_FALSE(channel.Empty());
  bool paused = false;
  ASSERT_TRUE(sound->GetPaused(channel, paused));
  EXPECT_TRUE(paused);
  // Held paused, even a 20 ms sound never ends.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(sound->GetPaused(channel, paused));

  sound->SetPaused(channel, false);
  ASSERT_TRUE(WaitForEnd(channel));
  paused = true;
  EXPECT_FALSE(sound->GetPaused(channel, paused));
  EXPECT_TRUE(paused) << "an ended channel must leave the answer untouched";
  // Calls on the ended handle are harmless.
  sound->SetVolume(channel, 0.5f);
  sound->SetPaused(channel, true);
  sound->Rewind(channel);
}

TEST_F(SdlSoundTest, AReusedChannelDoesNotAnswerForItsOldSound) {
  const ChannelHandle first = sound->PlayPaused(blip);
  sound->SetPaused(first, false);
  ASSERT_TRUE(WaitForEnd(first));
  const ChannelHandle second = sound->PlayPaused(longSound);
  ASSERT_EQ(second.channel, first.channel) << "the lowest free channel is reused";
  EXPECT_NE(second.generation, first.generation);
  bool paused = false;
  EXPECT_FALSE(sound->GetPaused(first, paused));
  // A stale handle cannot unpause the channel's new sound.
  sound->SetPaused(first, false);
  ASSERT_TRUE(sound->GetPaused(second, paused));
  EXPECT_TRUE(paused);
}

TEST_F(SdlSoundTest, RewindKeepsTheHandleAndThePausedState) {
  const ChannelHandle channel = sound->PlayPaused(longSound);
  sound->Rewind(channel);
  bool paused = false;
  ASSERT_TRUE(sound->GetPaused(channel, paused));
  EXPECT_TRUE(paused);
  sound->SetPaused(channel, false);
  sound->Rewind(channel);
  ASSERT_TRUE(sound->GetPaused(channel, paused));
  EXPECT_FALSE(paused);
}

TEST_F(SdlSoundTest, MissingFilesAndNoSoundPlayNothing) {
  EXPECT_EQ(sound->Load((folder / "Missing.ogg").string()), kNoSound);
  EXPECT_TRUE(sound->PlayPaused(kNoSound).Empty());
  EXPECT_EQ(sound->SampleBytes(kNoSound), 0u);
  // 20 ms of 16-bit stereo at 44100 Hz.
  EXPECT_EQ(sound->SampleBytes(blip), 882u * 4u);
  bool paused = true;
  EXPECT_FALSE(sound->GetPaused({}, paused));
  sound->SetVolume({}, 1.0f);
}

TEST_F(SdlSoundTest, WithEveryChannelTakenTheLeastWantedIsReused) {
  ChannelHandle channels[32];
  for (int i = 0; i < 32; ++i) {
    channels[i] = sound->PlayPaused(longSound);
    ASSERT_FALSE(channels[i].Empty());
    sound->SetPaused(channels[i], false);
  }
  // Channel 7 was left paused and silent, as a component's channel is when it goes away.
  sound->SetVolume(channels[7], 0.0f);
  sound->SetPaused(channels[7], true);
  const ChannelHandle extra = sound->PlayPaused(blip);
  EXPECT_EQ(extra.channel, 7);
  bool paused = false;
  EXPECT_FALSE(sound->GetPaused(channels[7], paused));
  EXPECT_TRUE(sound->GetPaused(extra, paused));
  // With none paused, the oldest sound gives way.
  sound->SetPaused(extra, false);
  const ChannelHandle another = sound->PlayPaused(longSound);
  EXPECT_EQ(another.channel, 0);
}

TEST_F(SdlSoundTest, ReleasingAPlayingSoundEndsItsChannel) {
  const ChannelHandle channel = sound->PlayPaused(longSound);
  sound->SetPaused(channel, false);
  sound->Release(longSound);
  bool paused = false;
  EXPECT_FALSE(sound->GetPaused(channel, paused));
  EXPECT_TRUE(sound->PlayPaused(longSound).Empty());
  EXPECT_EQ(sound->SampleBytes(longSound), 0u);
}

// An output that cannot be opened falls back to the silent dummy output with one line.
TEST(SdlSoundFallbackTest, NoDeviceRunsSilentlyWithOneLineOnStderr) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = previous ? previous : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto sound = Platform::CreateSdlSound();
  ::testing::internal::CaptureStderr();
  const bool started = sound->Startup({});
  const std::string output = ::testing::internal::GetCapturedStderr();
  if (previous) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  EXPECT_TRUE(started);
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
  EXPECT_NE(output.find("without sound"), std::string::npos) << output;

  Testing::TempFolder temp;
  const auto path = temp.Path() / "fallback_tone.ogg";
  Testing::WriteTone(path.string(), 0.01, 0.5);
  const SoundId tone = sound->Load(path.string());
  ASSERT_NE(tone, kNoSound);
  EXPECT_FALSE(sound->PlayPaused(tone).Empty());
}

}  // namespace
}  // namespace TarnEngine

namespace TarnEngine {
namespace {

// Music loops are streamed on the mixer's music channel instead of being decoded whole;
// their handles follow the same rules as any channel's.
TEST(SdlSoundStreamTest, LongSoundsStreamWithTheSameHandleRules) {
  auto sound = Platform::CreateSdlSound();
  ASSERT_TRUE(sound->Startup({}));
  const SoundId menu = sound->Load("Assets/Audio/MenuMusic.ogg");
  const SoundId end = sound->Load("Assets/Audio/EndMusic.ogg");
  ASSERT_NE(menu, kNoSound);
  ASSERT_NE(end, kNoSound);
  EXPECT_EQ(sound->SampleBytes(menu), 0u);  // nothing decoded up front

  sound->SetLooping(menu, true);
  const ChannelHandle music = sound->PlayPaused(menu);
  ASSERT_FALSE(music.Empty());
  bool paused = false;
  ASSERT_TRUE(sound->GetPaused(music, paused));
  EXPECT_TRUE(paused);
  sound->SetVolume(music, 0.5f);
  sound->SetPaused(music, false);
  ASSERT_TRUE(sound->GetPaused(music, paused));
  EXPECT_FALSE(paused);
  sound->Rewind(music);
  ASSERT_TRUE(sound->GetPaused(music, paused));
  EXPECT_FALSE(paused);

  // A second stream replaces the first, whose handle then answers nothing.
  const ChannelHandle next = sound->PlayPaused(end);
  ASSERT_FALSE(next.Empty());
  EXPECT_FALSE(sound->GetPaused(music, paused));
  EXPECT_TRUE(sound->GetPaused(next, paused));
  sound->Release(end);
  EXPECT_FALSE(sound->GetPaused(next, paused));
  sound->Close();
}

}  // namespace
}  // namespace TarnEngine
