// Start-up cost of the audio system: opening the output and decoding every sound the
// game ships (Assets/Audio, relative to the working directory: run from the repository
// root) into memory, with the decoded bytes they hold. Uses the real SDL2_mixer
// backend; without SDL_AUDIODRIVER set it mixes into SDL's dummy output.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Core.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/AssetRegistry.h"
#include "engine/object/GameObject.h"

using namespace TarnEngine;

namespace {

struct AudioOnlyCore {
  AudioOnlyCore() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine = std::make_unique<Core>([this](Core& core) {
      auto system = std::make_unique<AudioSystem>(core);
      audio = system.get();
      core.Add(std::move(system));
    });
  }
  std::unique_ptr<Core> engine;
  AudioSystem* audio = nullptr;
};

}  // namespace

// Open the 32-channel output, load every sound, release them and close.
static void BM_AudioStartup(benchmark::State& state) {
  size_t sounds = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    AudioOnlyCore core;
    core.audio->Initialize();
    sounds = core.audio->Sounds().size();
    bytes = core.audio->LoadedBytes();
    core.audio->Shutdown();
  }
  state.counters["sounds"] = static_cast<double>(sounds);
  state.counters["decoded_MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_AudioStartup)->Unit(benchmark::kMillisecond)->Iterations(5);

// Decoding alone: every sound loaded again into an open output.
static void BM_LoadEverySound(benchmark::State& state) {
  AudioOnlyCore core;
  core.audio->Initialize();
  for (auto _ : state) core.audio->LoadSounds(kAudioFolder);
  state.counters["sounds"] = static_cast<double>(core.audio->Sounds().size());
  state.counters["decoded_MiB"] = static_cast<double>(core.audio->LoadedBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_LoadEverySound)->Unit(benchmark::kMillisecond)->Iterations(5);

// The per-frame pass with every component slot live and playing.
static void BM_AudioUpdateFullPool(benchmark::State& state) {
  AudioOnlyCore core;
  core.audio->Initialize();
  std::vector<std::unique_ptr<GameObject>> owners;
  for (uint32_t i = 0; i < AudioSystem::kPoolSize; ++i) {
    auto& owner = owners.emplace_back(std::make_unique<GameObject>());
    AudioComponent& speaker = Pooled<AudioComponent>::Resolve(owner->AddComponent<AudioComponent>());
    speaker.SetAudioName(core.audio->Sounds().empty() ? "" : core.audio->Sounds().begin()->first);
    speaker.IsLooping = true;
    speaker.IsPlaying = true;
  }
  scenePlaying = true;
  core.audio->Update(0.0f);
  for (auto _ : state) core.audio->Update(1.0f / 60.0f);
  scenePlaying = false;
}
BENCHMARK(BM_AudioUpdateFullPool)->Unit(benchmark::kMicrosecond);
