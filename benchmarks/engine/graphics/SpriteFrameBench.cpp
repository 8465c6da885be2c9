// The cost of one rendered frame headless on Mesa's llvmpipe at 1280x768: the graphics
// system's whole Update (clip updates, lights, sprite pass, present, camera) for a scene
// of N textured sprites: one background filling the view, the rest (animated characters,
// props) on a grid over it. Counters per frame: wall milliseconds, process CPU
// milliseconds (every thread, the rasterizer's included) and draw calls.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/core/Core.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformComponent.h"
#include "engine/scene/TransformSystem.h"
#include "platform/Window.h"

using namespace TarnEngine;

namespace {

struct HeadlessRenderer {
  HeadlessRenderer() {
    // Under a display (xvfb-run) frames go through a real window's swap; without one, the
    // offscreen driver renders into a pbuffer whose swap does not wait for the picture.
    if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 1);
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
      c.Add(std::make_unique<TransformSystem>(c));
      c.Add(std::make_unique<GraphicsSystem>(c, 1.0f, 100.0f));
    });
    graphics = core->Find<GraphicsSystem>();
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
  Scene scene;
  scene.BindHandles();
  const char* textures[] = {"AuntieAni", "GrannyAni", "Ball", "Hoop", "SpawnMarker", "MolemanAni"};
  for (int i = 0; i < count; ++i) {
    const ObjectHandle handle = scene.Factory().Create("Sprite");
    GameObject& object = scene.Objects()[handle.index];
    TransformComponent& transform = Pooled<TransformComponent>::Resolve(object.transform);
    GraphicsComponent& sprite = Pooled<GraphicsComponent>::Resolve(object.AddComponent<GraphicsComponent>());
    if (i == 0) {
      // The backdrop: the whole view.
      transform.Scale = {33.0f, 19.0f};
      transform.ZIndex = 100000;
      sprite.TextureName = "Hoop";
      continue;
    }
    transform.Translate = {-15.0f + static_cast<float>(i % 15) * 2.1f, -8.0f + static_cast<float>((i / 15) % 8) * 2.2f};
    transform.Scale = {2.5f, 2.5f};
    transform.ZIndex = i % 7;
    sprite.TextureName = textures[i % 6];
    sprite.ClipName = "idle";
    sprite.AnimateSpeed = 10.0f;
    sprite.Play();
  }
  for (int i = 0; i < 3; ++i) renderer.graphics->Update(1.0f / 60.0f);

  uint64_t frames = 0;
  uint64_t draws = 0;
  timespec cpuStart{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuStart);
  for (auto _ : state) {
    renderer.graphics->Update(1.0f / 60.0f);
    ++frames;
    draws += renderer.graphics->lastFrame.drawCalls;
  }
  timespec cpuEnd{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuEnd);
  const double cpuMs = (static_cast<double>(cpuEnd.tv_sec - cpuStart.tv_sec) * 1e3 +
                        static_cast<double>(cpuEnd.tv_nsec - cpuStart.tv_nsec) / 1e6);
  state.counters["draw_calls_per_frame"] = static_cast<double>(draws) / static_cast<double>(frames);
  state.counters["process_cpu_ms_per_frame"] = cpuMs / static_cast<double>(frames);
  state.counters["wall_ms_per_frame"] = benchmark::Counter(static_cast<double>(frames) / 1000.0,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_SpriteFrame)->Arg(0)->Arg(60)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();
