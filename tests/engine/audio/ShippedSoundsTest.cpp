// Every sound the game ships decodes through the real SDL2_mixer backend (run from the
// repository root, as the game is).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Core.h"
#include "engine/audio/AudioSystem.h"

namespace TarnEngine {
namespace {

TEST(ShippedSoundsTest, EverySoundInAssetsAudioLoads) {
  size_t files = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("Assets/Audio", error)) {
    if (entry.path().extension() == ".ogg") ++files;
  }
  ASSERT_GT(files, 0u) << "run from the repository root";

  AudioSystem* audio = nullptr;
  Core engine([&](Core& core) {
    auto system = std::make_unique<AudioSystem>(core);
    audio = system.get();
    core.Add(std::move(system));
  });
  audio->Initialize();
  EXPECT_EQ(audio->Sounds().size(), files);
  for (const auto& [name, sound] : audio->Sounds()) {
    EXPECT_NE(sound, Platform::kNoSound) << name;
  }
  EXPECT_GT(audio->LoadedBytes(), 0u);
  audio->Shutdown();
}

}  // namespace
}  // namespace TarnEngine
