// One player controller update on a match-sized court: the keyboard path, the timers
// and, while aiming, the preview of six aim dots; and the heap allocations it makes
// (there should be none). The aim is steered every frame so the whole path runs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "benchmarks/CountedAllocations.h"
#include "engine/core/AppState.h"
#include "engine/core/Core.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "game/gameplay/PlayerController.h"
#include "platform/Window.h"
#include "tests/game/gameplay/PlayerScene.h"

using namespace TarnEngine;
using namespace TarnEngine::Testing;

namespace {

struct PlayerBenchWorld {
  PlayerBenchWorld() {
    setenv("XDG_DOCUMENTS_DIR", "/tmp", 0);
    app = AppState{};
    app.focused = true;
    input.Reset();
    GraphicsSystem* graphics = nullptr;
    core = MakeMatchCore(graphics);
    std::string text = PlatformBlock("Floor", {0.0f, -3.0f}, {30.0f, 1.0f}) +
                       PlayerBlock("Player1", {-4.0f, -2.0f}) + PlayerBlock("Player2", {4.0f, -2.0f}) +
                       BallBlock({-4.0f, -2.0f});
    for (int i = 0; i < 6; ++i) text += DotBlock();
    scene = StartScene(*core, text);
    player = &scene->FindObject("Player1")->GetComponent<PlayerController>();
  }
  ~PlayerBenchWorld() {
    scene.reset();
    core.reset();
    input.Reset();
    scenePlaying = false;
  }

  static void Key(int32_t code, bool down) {
    input.HandleEvent(Platform::Event{.type = down ? Platform::EventType::KeyDown : Platform::EventType::KeyUp,
                                      .key = code});
  }

  std::unique_ptr<Core> core;
  std::unique_ptr<Scene> scene;
  PlayerController* player = nullptr;
};

void BM_PlayerUpdateAiming(benchmark::State& state) {
  PlayerBenchWorld world;
  PlayerController& p = *world.player;
  // In hand and aiming, as after a pick-up and a tap of the shoot key.
  p.holdingBall = true;
  p.StartAiming();
  // Jump held steers the aim up every frame; Right held would walk when not aiming.
  PlayerBenchWorld::Key(Keys::P1Jump, true);
  PlayerBenchWorld::Key(Keys::P1Right, true);
  for (int i = 0; i < 10; ++i) p.Update(1.0f / 60.0f);
  Bench::StartCountingAllocations();
  for (auto _ : state) {
    p.Update(1.0f / 60.0f);
    // Aiming never times out for class 1, but keep the path the same in every round.
    p.aim = Vec2{0.3f, 0.5f};
  }
  const size_t allocated = Bench::StopCountingAllocations();
  state.counters["allocs_per_update"] =
      static_cast<double>(allocated) / static_cast<double>(state.iterations());
  if (!p.aiming) state.SkipWithError("the player stopped aiming");
  if (allocated != 0) state.SkipWithError("the player update allocated");
}
BENCHMARK(BM_PlayerUpdateAiming);

}  // namespace
