// The cost of one frame of the loop with no scene content: event drain, every system's
// Update, the input update. Uses the real Core and its seven systems on a scripted
// window (no GPU, no sound device). Start-up (the systems' Initialize) is timed apart:
// each iteration runs the loop for 1 frame and for 1 + kFrames frames, and the
// difference is what the frames cost.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "engine/core/AppState.h"
#include "app/Application.h"
#include "engine/core/Core.h"
#include "game/GameSystems.h"
#include "tests/support/ScriptedWindow.h"

using namespace TarnEngine;

namespace {

double RunFrames(uint64_t frames) {
  app = AppState{};
  Platform::ScriptedWindow window;
  Options options;
  options.frames = frames;
  options.unpaced = true;
  options.headless = true;
  Core engine(AddGameSystems);
  Application application(window, engine, options);
  application.Init();
  const auto start = std::chrono::steady_clock::now();
  application.Run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

static void BM_EmptyFrame(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  constexpr uint64_t kFrames = 2000;
  for (auto _ : state) {
    const double startupOnly = RunFrames(1);
    const double withFrames = RunFrames(1 + kFrames);
    state.SetIterationTime((withFrames - startupOnly) / kFrames);
  }
}
BENCHMARK(BM_EmptyFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5);
