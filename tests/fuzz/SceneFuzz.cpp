// libFuzzer target over the scene reader and the TextureInfo/ParticleInfo readers.
// Build with -DCOURTCLASH_FUZZ=ON and clang; run from the repository root, e.g.
//   build-fuzz/tests/fuzz/scene_fuzz -timeout=1 -malloc_limit_mb=64 tests/fuzz/corpus
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/Core.h"
#include "game/GameSystems.h"
#include "game/GameTypes.h"
#include "tests/fuzz/SceneFuzzEntry.h"

namespace {

struct World {
  World() {
    TarnEngine::RegisterGameTypes();
    core = std::make_unique<TarnEngine::Core>(TarnEngine::AddGameSystems);
    scene = std::make_unique<TarnEngine::Scene>();
    scene->BindHandles();
  }
  std::unique_ptr<TarnEngine::Core> core;
  std::unique_ptr<TarnEngine::Scene> scene;
};

World& TheWorld() {
  static World world;
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string failure = TarnEngine::Fuzz::FuzzSceneData(*TheWorld().scene, data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
