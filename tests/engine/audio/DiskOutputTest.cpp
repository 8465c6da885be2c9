// The real mix: SDL2_mixer plays through SDL's "disk" driver, which writes every sample
// it would have sent to a sound card into a file (signed 16-bit stereo at 44100 Hz).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <cstring>
#include <filesystem>
#include <optional>
#include <fstream>
#include <thread>
#include <vector>

#include "app/Core.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ScenePlayingFlag.h"
#include "engine/object/GameObject.h"
#include "tests/engine/audio/ToneFile.h"

namespace TarnEngine {
namespace {

constexpr double kRate = 44100.0;
constexpr double kToneAmplitude = 0.5;

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) previous_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (previous_) {
      setenv(name_, previous_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

std::vector<int16_t> ReadSamples(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

TEST(DiskOutputTest, APlayedSoundReachesTheOutputAtItsVolumeAndStopsWhenWithdrawn) {
  const auto root = std::filesystem::path(::testing::TempDir()) / "disk_output_test";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "Assets" / "Audio");
  Testing::WriteTone((root / "Assets" / "Audio" / "Tone.ogg").string(), 2.0, kToneAmplitude);
  const auto output = root / "mix.raw";

  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", output.string());
  ScopedEnv documents("XDG_DOCUMENTS_DIR", ::testing::TempDir());
  const auto previousDirectory = std::filesystem::current_path();
  std::filesystem::current_path(root);
  {
    AudioSystem* audio = nullptr;
    Core engine([&](Core& core) {
      auto system = std::make_unique<AudioSystem>(core);
      audio = system.get();
      core.systems.push_back(std::move(system));
    });
    audio->Initialize();
    ASSERT_NE(audio->FindSound("Tone"), Platform::kNoSound);

    GameObject owner;
    owner.name = "Speaker";
    AudioComponent& speaker = Pooled<AudioComponent>::Resolve(owner.AddComponent<AudioComponent>());
    speaker.SetAudioName("Tone");
    speaker.Play(0.8f);
    pendingScene::scenePlaying = true;
    audio->Update(0.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    audio->Update(0.0f);
    EXPECT_TRUE(speaker.IsPlaying);
    speaker.IsPlaying = false;
    audio->Update(0.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    pendingScene::scenePlaying = false;
    audio->Shutdown();
  }
  std::filesystem::current_path(previousDirectory);

  const std::vector<int16_t> samples = ReadSamples(output);
  ASSERT_GT(samples.size(), 2 * static_cast<size_t>(0.6 * kRate));
  const auto loud = [](int16_t s) { return s != 0; };
  const auto first = std::find_if(samples.begin(), samples.end(), loud);
  const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
  ASSERT_NE(first, samples.end()) << "the output stayed silent";
  const size_t begin = static_cast<size_t>(first - samples.begin());
  const size_t end = samples.size() - static_cast<size_t>(last - samples.rbegin());

  const double heardSeconds = (end - begin) / 2 / kRate;
  EXPECT_NEAR(heardSeconds, 0.4, 0.15);
  // Everything after the withdrawal is silence, down to the last sample written.
  const double silentTailSeconds = (samples.size() - end) / 2 / kRate;
  EXPECT_GT(silentTailSeconds, 0.25);

  // 0.8 of the component times the default effects setting 0.9, as a mixer volume of
  // 92/128 on the tone's amplitude.
  const double expectedPeak = kToneAmplitude * 32767.0 * std::lround(0.8 * 0.9 * 128) / 128.0;
  double sumSquares = 0.0;
  int16_t peak = 0;
  for (size_t i = begin; i < end; ++i) {
    peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(samples[i])));
    sumSquares += double(samples[i]) * samples[i];
  }
  const double rms = std::sqrt(sumSquares / double(end - begin));
  EXPECT_NEAR(peak, expectedPeak, expectedPeak * 0.02);
  EXPECT_NEAR(rms, expectedPeak / std::sqrt(2.0), expectedPeak * 0.03);
}

}  // namespace
}  // namespace TarnEngine
