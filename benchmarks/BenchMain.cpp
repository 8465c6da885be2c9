// The benchmark runner: registers the game's type names, as the game's own start-up
// does, so scene loads read the shipped scenes the way the game reads them.
#include <benchmark/benchmark.h>

#include "game/GameTypes.h"

int main(int argc, char** argv) {
  TarnEngine::RegisterGameTypes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
