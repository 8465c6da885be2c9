// Scene loading with the real core and every component type it registers:
//   BM_LoadLargestShippedScene - Scene::Load (Stop, read the file, Start) of the largest
//                                .scn in Assets/Scenes
//   BM_ReadSynthetic300        - reading a full pool: 300 objects, each with its transform
//                                and one component of every other type that can be created
//   BM_WriteSynthetic300       - writing that scene back (what --dump does)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include "engine/core/Core.h"
#include "game/GameSystems.h"
#include "engine/object/TypeTables.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/AssetRegistry.h"
#include "engine/serialization/Serializer.h"

using namespace TarnEngine;
namespace fs = std::filesystem;

namespace {

struct BenchWorld {
  BenchWorld() {
    // Scene files are found relative to the repository root, as the game runs.
    fs::current_path(COURTCLASH_SOURCE_DIR);
    core = std::make_unique<Core>(AddGameSystems);
    scene = std::make_unique<Scene>();
    scene->BindHandles();
  }
  ~BenchWorld() {
    scene.reset();
    core.reset();
  }
  std::unique_ptr<Core> core;
  std::unique_ptr<Scene> scene;
};

std::string LargestShippedScene() {
  std::string best;
  uintmax_t bestSize = 0;
  for (const std::string& file : ListAssetFiles(kScenesFolder, kSceneExtension)) {
    const uintmax_t size = fs::file_size(fs::path(kScenesFolder) / file);
    if (size > bestSize) {
      bestSize = size;
      best = file;
    }
  }
  return best.empty() ? best : best.substr(0, best.size() - 4);
}

// 300 objects, each with every creatable component type whose pool still has room.
std::string SyntheticSceneText(Scene& scene) {
  scene.DeactivateAll();
  for (uint32_t i = 0; i < Scene::kCapacity; ++i) {
    GameObject& object = scene.Factory().Get(scene.Factory().Create("Object" + std::to_string(i)));
    for (int32_t type = TypeNumber::TransformComponent + 1; type < kTypeNumberLimit; ++type) {
      if (type != TypeNumber::UIComponent && HasCreator(type)) object.AddComponent(type);
    }
  }
  std::ostringstream out;
  Serializer writer(out);
  scene.Write(writer);
  return out.str();
}

void ReadText(Scene& scene, const std::string& text) {
  std::istringstream in(text);
  Serializer reader(in);
  scene.Read(reader);
}

}  // namespace

static void BM_LoadLargestShippedScene(benchmark::State& state) {
  BenchWorld world;
  const std::string name = LargestShippedScene();
  if (name.empty()) {
    state.SkipWithError("no scene in Assets/Scenes");
    return;
  }
  for (auto _ : state) world.scene->Load(name);
  state.SetLabel(name + ": " + std::to_string(world.scene->LiveCount()) + " objects, " +
                 std::to_string(fs::file_size(fs::path(kScenesFolder) / (name + kSceneExtension))) + " bytes");
}
BENCHMARK(BM_LoadLargestShippedScene)->Unit(benchmark::kMicrosecond);

static void BM_ReadSynthetic300(benchmark::State& state) {
  BenchWorld world;
  const std::string text = SyntheticSceneText(*world.scene);
  for (auto _ : state) ReadText(*world.scene, text);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetLabel(std::to_string(world.scene->LiveCount()) + " objects, " + std::to_string(text.size()) + " bytes");
}
BENCHMARK(BM_ReadSynthetic300)->Unit(benchmark::kMicrosecond);

static void BM_WriteSynthetic300(benchmark::State& state) {
  BenchWorld world;
  const std::string text = SyntheticSceneText(*world.scene);
  ReadText(*world.scene, text);
  for (auto _ : state) {
    std::ostringstream out;
    Serializer writer(out);
    world.scene->Write(writer);
    benchmark::DoNotOptimize(out.str().size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_WriteSynthetic300)->Unit(benchmark::kMicrosecond);
