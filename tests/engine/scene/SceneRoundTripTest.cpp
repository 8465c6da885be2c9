// Every scene the game ships, and the scene fixtures, read and written with the game's
// own systems: writing what was read and reading it back must give the same bytes the
// second time, so a scene dumped from a running game is a faithful scene file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/core/Core.h"
#include "game/GameSystems.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/AssetRegistry.h"
#include "engine/serialization/Serializer.h"
#include "tests/fixtures/TempFolder.h"

namespace TarnEngine {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = COURTCLASH_SOURCE_DIR;

std::vector<fs::path> SceneFiles() {
  std::vector<fs::path> files;
  for (const fs::path& folder : {kRoot / "Assets" / "Scenes", kRoot / "tests" / "fixtures" / "scenes"}) {
    for (const std::string& name : ListAssetFiles(folder.string(), kSceneExtension)) files.push_back(folder / name);
  }
  return files;
}

std::string ReadThenWrite(Scene& scene, const std::string& text) {
  std::istringstream in(text);
  Serializer reader(in);
  scene.Read(reader);
  std::ostringstream out;
  Serializer writer(out);
  scene.Write(writer);
  return out.str();
}

size_t CountObjectHeaders(const std::string& text) {
  std::istringstream in(text);
  size_t count = 0;
  for (std::string word; in >> word;) count += word == "GameObject" ? 1 : 0;
  return count;
}

TEST(SceneRoundTripTest, EveryShippedSceneAndFixtureWritesBackStably) {
  const std::vector<fs::path> files = SceneFiles();
  ASSERT_TRUE(std::any_of(files.begin(), files.end(), [](const fs::path& f) { return f.parent_path().filename() == "Scenes"; }))
      << "no shipped scene found";
  Core engine(AddGameSystems);
  Scene scene;
  scene.BindHandles();
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    const std::string original = Testing::TempFolder::ReadFile(file);
    const std::string first = ReadThenWrite(scene, original);
    const std::string second = ReadThenWrite(scene, first);
    EXPECT_EQ(second, first);
    // Every object block of a scene that fits the pool is loaded.
    EXPECT_EQ(scene.LiveCount(), std::min<size_t>(CountObjectHeaders(original), Scene::kCapacity));
  }
}

// The text format's worked example (a ball with its transform and a circle collider),
// read with the game's own collider, writes back to exactly the same text.
TEST(SceneRoundTripTest, TheWorkedExampleWritesBackExactlyWithTheGamesComponents) {
  const std::string example = Testing::TempFolder::ReadFile(kRoot / "tests" / "fixtures" / "scenes" / "WorkedExample.scn");
  Core engine(AddGameSystems);
  Scene scene;
  scene.BindHandles();
  EXPECT_EQ(ReadThenWrite(scene, example), example);
  ASSERT_NE(scene.FindObject("Ball"), nullptr);
  EXPECT_EQ(scene.FindObject("Ball")->components.size(), 2u);
}

}  // namespace
}  // namespace TarnEngine
