// The cost of one frame of the loop with no scene content: event drain, every system's
// Update, the input update. Uses the real Core and its seven systems.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/AppState.h"
#include "app/Application.h"
#include "app/Core.h"
#include "platform/null/ScriptedWindow.h"

using namespace TarnEngine;

static void BM_EmptyFrame(benchmark::State& state) {
  setenv("XDG_DOCUMENTS_DIR", "/tmp/courtclash-bench-docs", 1);
  const int64_t frames = 1000;
  for (auto _ : state) {
    state.PauseTiming();
    app = AppState{};
    Platform::ScriptedWindow window;
    Options options;
    options.frames = static_cast<uint64_t>(frames);
    options.unpaced = true;
    options.headless = true;
    auto engine = std::make_unique<Core>();
    Application application(window, *engine, options);
    application.Init();
    state.ResumeTiming();
    application.Run();
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * frames);
  state.counters["frame_ns"] =
      benchmark::Counter(static_cast<double>(state.iterations() * frames), benchmark::Counter::kIsRate |
                                                                                benchmark::Counter::kInvert);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);
