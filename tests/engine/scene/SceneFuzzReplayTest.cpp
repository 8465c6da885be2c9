// Replays the committed fuzz corpus through the fuzz target's entry, so every input the
// fuzzer found interesting stays checked by the normal test run.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Core.h"
#include "game/GameSystems.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/fuzz/SceneFuzzEntry.h"

namespace TarnEngine {
namespace {

TEST(SceneFuzzReplayTest, EveryCorpusInputKeepsTheReadersSound) {
  const std::filesystem::path corpus = std::filesystem::path(COURTCLASH_SOURCE_DIR) / "tests" / "fuzz" / "corpus";
  Core engine(AddGameSystems);
  Scene scene;
  scene.BindHandles();
  size_t inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    const std::string data = Testing::TempFolder::ReadFile(entry.path());
    const std::string failure =
        Fuzz::FuzzSceneData(scene, reinterpret_cast<const uint8_t*>(data.data()), data.size());
    EXPECT_EQ(failure, "") << entry.path().filename();
    ++inputs;
  }
  EXPECT_GT(inputs, 0u) << "no corpus in " << corpus;
}

}  // namespace
}  // namespace TarnEngine
