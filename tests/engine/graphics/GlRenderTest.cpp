// The OpenGL backend on a real offscreen context (Mesa llvmpipe): a frame is cleared,
// presented and read back as a PNG.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace TarnEngine {
namespace {

using namespace GraphicsTest;

// This test needs a real offscreen context; without one, the ASSERT reports why and stops. The GPU
// must not describe itself as the null backend. The screenshot scheduled for frame 0 is written
// during the first update, and the corners and centre must all show the clear colour within 1 per
// channel, fully opaque.
TEST(GlRenderTest, EmptyFrameShowsTheClearColourAndIsSavedAsPng) {
  ResetAppState(320, 200);
  OffscreenWindow window(320, 200);
  ASSERT_TRUE(window.ok) << window.reason;
  GraphicsOnlyCore engine;
  engine.graphics->Initialize();
  ASSERT_TRUE(engine.errors.empty()) << engine.errors.front();
  EXPECT_EQ(engine.graphics->GetGpu()->Describe().find("null"), std::string::npos);
  const std::string path = ::testing::TempDir() + "gl-clear.png";
  std::filesystem::remove(path);
  engine.graphics->ScheduleScreenshot(0, path);
  engine.graphics->Update(1.0f / 60.0f);
  ASSERT_TRUE(std::filesystem::exists(path));
  Platform::Image image;
  ASSERT_TRUE(Platform::LoadImageFile(path, image));
  EXPECT_EQ(image.width, 320);
  EXPECT_EQ(image.height, 200);
  for (auto [x, y] : {std::pair{0, 0}, std::pair{319, 199}, std::pair{160, 100}}) {
    EXPECT_TRUE(Near(PixelAt(image, x, y), {100, 149, 237, 255}, 1));
    EXPECT_EQ(PixelAt(image, x, y).a, 255);
  }
}

// Setting the new size in app state and broadcasting Window_Resized makes the next frame's back
// buffer 160 x 96. Sampling (159, 95) shows that the new bottom-right corner is cleared too.
TEST(GlRenderTest, ResizeRebuildsTheBackBufferAtTheNewSize) {
  ResetAppState(320, 200);
  OffscreenWindow window(320, 200);
  ASSERT_TRUE(window.ok) << window.reason;
  GraphicsOnlyCore engine;
  engine.graphics->Initialize();
  app.screenWidth = 160;
  app.screenHeight = 96;
  engine.core->Broadcast(Message(MessageType::Window_Resized));
  engine.graphics->captureFrames = true;
  engine.graphics->Update(1.0f / 60.0f);
  const Platform::Image& image = engine.graphics->capturedFrame;
  EXPECT_EQ(image.width, 160);
  EXPECT_EQ(image.height, 96);
  EXPECT_TRUE(Near(PixelAt(image, 159, 95), {100, 149, 237, 255}, 1));
  EXPECT_TRUE(engine.errors.empty());
}

}  // namespace
}  // namespace TarnEngine
