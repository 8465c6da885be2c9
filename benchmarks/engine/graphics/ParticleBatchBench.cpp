// The particle batch on the CPU: every active emitter updated and every live particle
// written into the vertex array, as the graphics system does once per frame.
//
//   BM_FullParticleBatch   30 000 live particles over six emitters (the array's limit)
//   BM_IdleEmitters        100 active emitters with nothing alive and no emission
//
// Counters: written_mb is what the full batch makes resident (the particle records and
// list entries ever used, plus the vertices written); resident_mb_added is the growth
// of the process's resident memory from building a batch of 100 emitters, each with a
// 30 000-record store reserved, that never emit.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/graphics/Matrix.h"
#include "engine/graphics/ParticleBatch.h"

using namespace TarnEngine;

namespace {

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  size_t total = 0, resident = 0;
  statm >> total >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Activates the first `count` emitter slots, as the pool's Create would.
void ActivateEmitters(ParticleBatch& batch, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) {
    ParticleEmitter& e = batch.EmitterPool()[i];
    e.Activate();
    e.Reset();
    e.UseTransform = false;
  }
}

const Mat4 kView = LookToLH({0.0f, 0.0f, -22.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f});

void BM_FullParticleBatch(benchmark::State& state) {
  ParticleBatch batch;
  batch.clipTable.clips["default"] = {{0.0f, 0.0f, 0.5f, 0.5f}, {0.5f, 0.0f, 1.0f, 0.5f}};
  constexpr uint32_t kEmitters = 6;
  ActivateEmitters(batch, kEmitters);
  for (uint32_t i = 0; i < kEmitters; ++i) {
    ParticleEmitter& e = batch.EmitterPool()[i];
    // Long-lived, moving, turning, recolouring, animating particles: every rule runs.
    e.Minparticlelife = e.Maxparticlelife = 1.0e6f;
    e.MinparticleAcceleration = {0.0f, -1.0f, 0.0f};
    e.MaxparticleAcceleration = {0.0f, -2.0f, 0.0f};
    e.MinDegreeChange = 10.0f;
    e.MaxDegreeChange = 90.0f;
    e.Animating = true;
    e.MinparticleAnimatespeed = 5.0f;
    e.MaxparticleAnimatespeed = 10.0f;
    e.MinmaxparticleColor = {1.0f, 0.0f, 0.0f, 0.0f};
    e.Emissionrate = ParticleStore::kCapacity / kEmitters;
    e.lastDt = 1.0f / 60.0f;
    e.Burst();
  }
  batch.Build(1.0f / 60.0f, kView);
  for (auto _ : state) {
    batch.Build(1.0f / 60.0f, kView);
    benchmark::DoNotOptimize(batch.Vertices());
  }
  state.counters["vertices"] = batch.VertexCount();
  // Counted rather than read from the process: the allocator may hand this run memory
  // an earlier run already made resident.
  size_t written = static_cast<size_t>(batch.VertexCount()) * sizeof(ParticleVertex);
  for (uint32_t i = 0; i < kEmitters; ++i) written += batch.EmitterPool()[i].Store().TouchedBytes();
  state.counters["written_mb"] = static_cast<double>(written) / (1024.0 * 1024.0);
}

void BM_IdleEmitters(benchmark::State& state) {
  const double before = ResidentMegabytes();
  ParticleBatch batch;
  batch.clipTable.clips["default"] = {{0.0f, 0.0f, 1.0f, 1.0f}};
  ActivateEmitters(batch, ParticleBatch::kEmitterPoolSize);
  for (auto _ : state) {
    batch.Build(1.0f / 60.0f, kView);
    benchmark::DoNotOptimize(batch.VertexCount());
  }
  state.counters["resident_mb_added"] = ResidentMegabytes() - before;
}

}  // namespace

BENCHMARK(BM_FullParticleBatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleEmitters)->Unit(benchmark::kMicrosecond);
