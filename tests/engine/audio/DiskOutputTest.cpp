// The real mix of a scene: SDL2_mixer plays through SDL's "disk" driver, which writes every sample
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

#include "engine/core/Core.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/NamedActions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/TransformSystem.h"
#include "tests/fixtures/TempFolder.h"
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

std::string SceneObject(const std::string& name, const std::string& components) {
  return "\nGameObject " + name +
         "\nTag 0\nComponent TransformComponent\nScale\nx 1\ny 1\nTranslate\nx 0\ny 0\nRotation 0\nZIndex 0" +
         components;
}

// A scene whose speaker loops a 0.25 s tone at 0.8 starts on the first frame; switching
// to a scene without it withdraws the sound.
TEST(DiskOutputTest, ASceneSoundReachesTheOutputAtItsVolumeAndIsSilentAfterWithdrawal) {
  Testing::TempFolder folder(/*enter=*/true);
  std::filesystem::create_directories(folder.Path() / "Assets/Audio");
  // 110 whole periods, so the loop joins without a click.
  Testing::WriteTone((folder.Path() / "Assets/Audio/Tone.ogg").string(), 0.25, kToneAmplitude, 440.0);
  folder.Write("Assets/Scenes/.init", "Arena");
  folder.Write("Assets/Scenes/Arena.scn",
               SceneObject("Speaker",
                           "\nComponent AudioComponent\nIsMuted 0\nIsPlaying 1\nIsLooping 1\nAudioName Tone"
                           "\nAudioVolume 0.8\nIsBGM 0"));
  folder.Write("Assets/Scenes/Quiet.scn", SceneObject("Nobody", ""));
  const auto output = folder.Path() / "mix.raw";

  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", output.string());
  {
    AudioSystem* audio = nullptr;
    Core engine([&](Core& core) {
      core.Add(std::make_unique<SceneSystem>(core));
      core.Add(std::make_unique<TransformSystem>(core));
      auto system = std::make_unique<AudioSystem>(core);
      audio = system.get();
      core.Add(std::move(system));
    });
    for (auto& system : engine.Systems()) system->Initialize();
    ASSERT_NE(audio->FindSound("Tone"), Platform::kNoSound);
    // Frames at about 60 Hz for as long as `seconds`.
    const auto run = [&](double seconds) {
      const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
      while (std::chrono::steady_clock::now() < until) {
        for (auto& system : engine.Systems()) system->Update(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
      }
    };
    run(0.4);
    ASSERT_NE(currentScene->FindObject("Speaker"), nullptr);
    EXPECT_TRUE(currentScene->FindObject("Speaker")->GetComponent<AudioComponent>().IsPlaying);
    ASSERT_TRUE(CallAction("LoadLevelQuiet"));
    run(0.4);
    for (auto& system : engine.Systems()) system->Shutdown();
  }

  const std::vector<int16_t> samples = ReadSamples(output);
  ASSERT_GT(samples.size(), 2 * static_cast<size_t>(0.6 * kRate));
  const auto loud = [](int16_t s) { return s != 0; };
  const auto first = std::find_if(samples.begin(), samples.end(), loud);
  const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
  ASSERT_NE(first, samples.end()) << "the output stayed silent";
  const size_t begin = static_cast<size_t>(first - samples.begin());
  const size_t end = samples.size() - static_cast<size_t>(last - samples.rbegin());

  // Heard for about the 0.4 s the scene ran (loose: the machine may be busy), and longer
  // than the tone itself, so it looped.
  const double heardSeconds = (end - begin) / 2 / kRate;
  EXPECT_GT(heardSeconds, 0.3);
  EXPECT_LT(heardSeconds, 1.0);
  // Everything after the withdrawal is silence, down to the last sample written.
  const double silentTailSeconds = (samples.size() - end) / 2 / kRate;
  EXPECT_GT(silentTailSeconds, 0.2);

  // 0.8 of the component times the default effects setting 0.9, as a mixer volume of
  // 92/128 on the tone's amplitude.
  const double expectedPeak = kToneAmplitude * 32767.0 * std::lround(0.8 * 0.9 * 128) / 128.0;
  double sumSquares = 0.0;
  int peak = 0;
  for (size_t i = begin; i < end; ++i) {
    peak = std::max(peak, std::abs(int{samples[i]}));
    sumSquares += double(samples[i]) * samples[i];
  }
  const double rms = std::sqrt(sumSquares / double(end - begin));
  EXPECT_NEAR(peak, expectedPeak, expectedPeak * 0.02);
  EXPECT_NEAR(rms, expectedPeak / std::sqrt(2.0), expectedPeak * 0.03);
}

}  // namespace
}  // namespace TarnEngine
