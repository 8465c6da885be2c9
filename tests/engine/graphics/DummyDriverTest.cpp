// SDL's dummy video driver has no OpenGL: the game still runs every system each frame
// and the renderer falls back to its null backend.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Application.h"
#include "game/GameSystems.h"
#include "engine/scene/Scene.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace TarnEngine {
namespace {

using namespace GraphicsTest;

TEST(DummyDriverTest, WholeGameRunsOnTheNullRenderer) {
  [[maybe_unused]] const DriverAllocationsNotLeakChecked notLeakChecked;  // SDL's video and audio drivers
  ResetAppState();
  app.running = false;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  auto window = Platform::CreateSdlWindow();
  int exitCode = -1;
  {
    Core engine(AddGameSystems);
    Options options;
    options.frames = 12;
    options.unpaced = true;
    options.headless = true;
    Application application(*window, engine, options);
    ASSERT_EQ(application.Init(), 0);
    EXPECT_FALSE(window->SupportsOpenGL());
    bool scenePresent = false;
    application.afterFrame.push_back([&](uint64_t frame) {
      if (frame == 12) scenePresent = currentScene != nullptr;
    });
    exitCode = application.Run();
    auto* gpu = dynamic_cast<Platform::NullGpu*>(engine.Find<GraphicsSystem>()->GetGpu());
    ASSERT_NE(gpu, nullptr);
    EXPECT_EQ(gpu->presents, 12u);
    // The scene system began the start scene on the first frame and kept updating.
    EXPECT_TRUE(scenePresent);
    EXPECT_EQ(app.frame, 12u);
  }
  window->Close();
  unsetenv("SDL_VIDEODRIVER");
  EXPECT_EQ(exitCode, 0);
}

}  // namespace
}  // namespace TarnEngine
