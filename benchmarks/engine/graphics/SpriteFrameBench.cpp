// The cost of one rendered frame headless on Mesa's llvmpipe at 1280x768: the graphics
// system's whole Update (clip updates, lights, sprite pass, present, camera) for a scene
// of N textured, animated sprites spread over the view. Counters: CPU milliseconds per
// frame (wall time on the main thread, which waits for the rasterizer at present) and
// draw calls per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/AppState.h"
#include "app/Core.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/object/GameObject.h"
#include "platform/Window.h"

using namespace TarnEngine;

namespace {

struct HeadlessRenderer {
  HeadlessRenderer() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("XDG_DOCUMENTS_DIR", "/tmp/courtclash-bench-docs", 1);
    app = AppState{};
    app.screenWidth = 1280;
    app.screenHeight = 768;
    app.fullScreen = false;
    app.headless = true;
    window = Platform::CreateSdlWindow();
    std::string error;
    Platform::WindowDesc desc;
    desc.width = 1280;
    desc.height = 768;
    desc.hidden = true;
    desc.fullScreen = false;
    ok = window->Startup(true, error) && window->Open(desc, error) && window->SupportsOpenGL();
    app.window = window.get();
    core = std::make_unique<Core>([](Core& c) {
      auto system = std::make_unique<GraphicsSystem>(c, 1.0f, 100.0f);
      c.graphics = system.get();
      c.systems.push_back(std::move(system));
    });
    graphics = core->graphics;
    graphics->vsync = false;
    graphics->Initialize();
  }
  ~HeadlessRenderer() {
    graphics->Shutdown();
    core.reset();
    app.window = nullptr;
    window->Close();
  }

  std::unique_ptr<Platform::Window> window;
  std::unique_ptr<Core> core;
  GraphicsSystem* graphics = nullptr;
  bool ok = false;
};

void BM_SpriteFrame(benchmark::State& state) {
  HeadlessRenderer renderer;
  if (!renderer.ok) {
    state.SkipWithError("no offscreen OpenGL");
    return;
  }
  const auto count = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<GameObject>> owners;
  const char* textures[] = {"AuntieAni", "GrannyAni", "Ball", "Hoop", "particles"};
  for (int i = 0; i < count; ++i) {
    owners.push_back(std::make_unique<GameObject>());
    GraphicsComponent& sprite =
        Pooled<GraphicsComponent>::Resolve(renderer.graphics->Sprites().Create(*owners.back()));
    sprite.TextureName = textures[i % 5];
    sprite.ClipName = "idle";
    sprite.AnimateSpeed = 10.0f;
    sprite.Play();
  }
  for (int i = 0; i < 3; ++i) renderer.graphics->Update(1.0f / 60.0f);

  uint64_t frames = 0;
  uint64_t draws = 0;
  for (auto _ : state) {
    renderer.graphics->Update(1.0f / 60.0f);
    ++frames;
    draws += renderer.graphics->lastFrame.drawCalls;
  }
  state.counters["draw_calls_per_frame"] = static_cast<double>(draws) / static_cast<double>(frames);
  state.counters["ms_per_frame"] = benchmark::Counter(static_cast<double>(frames) / 1000.0,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_SpriteFrame)->Arg(0)->Arg(60)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();
