// The graphics system without OpenGL: resource failures, window states, full screen,
// cameras, the screen-shake option, the draw list and the screen mapping.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "app/Application.h"
#include "engine/object/NamedActions.h"
#include "tests/support/ScriptedWindow.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace TarnEngine {
namespace {

using namespace GraphicsTest;

// Each test starts with fresh app state and app.window pointing at a scripted window. TearDown
// resets the whole AppState so no pointer to this fixture's window survives the test.
class GraphicsSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAppState();
    app.window = &window;
  }
  void TearDown() override { app = AppState{}; }

  ShadersOnlyFolder folder;
  Platform::ScriptedWindow window;
};

// The scripted window offers no OpenGL, so initialization falls back to the null GPU, whose
// description contains "null", and reports no error.
TEST_F(GraphicsSystemTest, NullBackendIsChosenForAWindowWithoutOpenGL) {
  GraphicsOnlyCore engine;
  engine.graphics->Initialize();
  ASSERT_NE(engine.graphics->GetGpu(), nullptr);
  EXPECT_NE(engine.graphics->GetGpu()->Describe().find("null"), std::string::npos);
  EXPECT_TRUE(engine.errors.empty());
}

// A device creation failure is fatal: Run returns 1 before a single frame runs, and the message is
// compared word for word.
TEST_F(GraphicsSystemTest, DeviceFailureIsReportedAndEndsTheGameWithAnError) {
  auto gpu = std::make_unique<FailingGpu>("CreateDevice");
  GraphicsOnlyCore engine(std::move(gpu));
  Options options;
  options.frames = 5;
  options.unpaced = true;
  Application application(window, *engine.core, options);
  ASSERT_EQ(application.Init(), 0);
  EXPECT_EQ(application.Run(), 1);
  EXPECT_EQ(app.frame, 0u);  // no frame ran
  EXPECT_EQ(engine.errors, std::vector<std::string>{"Failed to create device and swap chain\n"});
}

// The CPU check runs first. When it fails, its message is the only one and the exit code is set to
// 1.
TEST_F(GraphicsSystemTest, CpuCheckFailureIsReportedFirst) {
  GraphicsOnlyCore engine(std::make_unique<FailingGpu>("VerifyCpuSupport"));
  engine.graphics->Initialize();
  EXPECT_EQ(engine.errors, std::vector<std::string>{"Failed to verify Directx library support"});
  EXPECT_EQ(app.exitCode, 1);
}

// As the table uses it, a name ending in #n fails the nth call of that operation. laterCalls
// counts that operation's calls in total, the failed one included: CreateBuffer#3 failing leaves
// three CreateBuffer calls.
struct FailureCase {
  const char* failing;
  std::vector<std::string> messages;
  // Calls that must (not) have happened after the failure.
  const char* laterOp;
  int laterCalls;
};

// Initialization runs in groups. For example, a failed colour target still leaves four
// CreateShader calls, while a failed second depth-stencil state skips the rasterizer state that
// follows it. Every case keeps exit code 0, and the frame after must run on whatever resources
// were created.
TEST_F(GraphicsSystemTest, ResourceFailureSkipsTheRestOfItsGroupOnly) {
  const std::vector<FailureCase> cases = {
      // The target group stops; the buffer, shader and blend group still runs.
      {"CreateColorTarget", {"Failed to craete render target view\n"}, "CreateShader", 4},
      {"CreateDepthTarget", {"Failed to create texture buffer for depth stencil view\n"}, "CreateBlendState", 2},
      {"CreateDepthStencilState#2", {"Failed to create depth stencil state\n"}, "CreateRasterizerState", 0},
      {"CreateRasterizerState", {"Failed to create rasterizer state\n"}, "CreateShader", 4},
      // Within buffers, shaders and blend states a failure stops everything after it.
      {"CreateBuffer#1", {"Failed to create vertex buffer\n"}, "CreateBuffer", 1},
      {"CreateBuffer#2", {"Failed to create particle vertex buffer\n"}, "CreateShader", 0},
      {"CreateBuffer#3", {"Failed to create index buffer\n"}, "CreateBuffer", 3},
      {"CreateBuffer#4", {"Failed to create particles index buffer\n"}, "CreateSampler", 0},
      {"CreateSampler", {"Failed to create sampler state\n"}, "CreateShader", 0},
      {"CreateShader#1", {"Failed to create pixel shader\n"}, "CreateBuffer", 4},
      {"CreateBuffer#5", {"Failed to create Per-frame constant buffer\n"}, "CreateBuffer", 5},
      {"CreateBuffer#6", {"Failed to create Per-object constant buffer\n"}, "CreateBuffer", 6},
      {"CreateBuffer#7", {"Failed to create Material constant buffer\n"}, "CreateBuffer", 7},
      {"CreateBuffer#8", {"Failed to create Light attr constant buffer\n"}, "CreateBuffer", 8},
      {"CreateBuffer#9", {"Failed to create animation constant buffer\n"}, "CreateShader", 1},
      {"CreateShader#2", {"Failed to create vertex shader\n"}, "CreateInputLayout", 0},
      {"CreateInputLayout#1", {"Failed to create vertex shader\n"}, "CreateShader", 2},
      {"CreateShader#3", {"Failed to create particle vertex shader\n"}, "CreateInputLayout", 1},
      {"CreateInputLayout#2", {"Failed to create particle data layout\n"}, "CreateShader", 3},
      {"CreateShader#4", {"Failed to create particle pixel shader\n"}, "CreateBlendState", 0},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.failing);
    ResetAppState();
    app.window = &window;
    // The raw pointer is kept before ownership moves into the core, so the call counts can be read
    // afterwards.
    auto gpu = std::make_unique<FailingGpu>(c.failing);
    FailingGpu* spy = gpu.get();
    GraphicsOnlyCore engine(std::move(gpu));
    engine.graphics->Initialize();
    EXPECT_EQ(engine.errors, c.messages);
    EXPECT_EQ(spy->calls[c.laterOp], c.laterCalls);
    EXPECT_EQ(app.exitCode, 0);  // only a missing device ends the game
    // The frame still runs with whatever exists.
    engine.graphics->Update(1.0f / 60.0f);
  }
}

TEST_F(GraphicsSystemTest, MissingShaderFilesAreReportedAsUnreadable) {
  // A renderer that draws cannot go on without its shaders; the null renderer, which
  // draws nothing, reports the same message and keeps the game running.
  class DrawingGpu : public Platform::NullGpu {
   public:
    // DrawsPixels is the only difference from the null GPU, so the two passes differ only in
    // whether the renderer counts as drawing.
    bool DrawsPixels() const override { return true; }
  };
  for (const bool draws : {false, true}) {
    SCOPED_TRACE(draws ? "drawing renderer" : "null renderer");
    ResetAppState();
    app.window = &window;
    // The working directory is switched to an empty temporary folder so Assets/Shaders is not
    // found. It is put back before any ASSERT can end the test with it still changed.
    const std::filesystem::path previous = std::filesystem::current_path();
    const std::filesystem::path empty = std::filesystem::path(::testing::TempDir()) / "no-shaders";
    std::filesystem::create_directories(empty);
    std::filesystem::current_path(empty);
    GraphicsOnlyCore engine(draws ? std::make_unique<DrawingGpu>() : nullptr);
    engine.graphics->Initialize();
    std::filesystem::current_path(previous);
    ASSERT_EQ(engine.errors.size(), 1u);
    // rfind at position 0 checks that the message starts with this text.
    EXPECT_EQ(engine.errors[0].rfind("Failed to read pixel shader to blob\n", 0), 0u) << engine.errors[0];
    // The message names the file and the folder it was looked for in.
    EXPECT_NE(engine.errors[0].find("ObjectPixelShader.glsl"), std::string::npos) << engine.errors[0];
    EXPECT_NE(engine.errors[0].find((empty / "Assets/Shaders").lexically_normal().string()), std::string::npos)
        << engine.errors[0];
    EXPECT_EQ(app.running, !draws);
    EXPECT_EQ(app.exitCode, draws ? 1 : 0);
  }
}

// Minimising always drops full screen, both in the GPU and in app.fullScreen. The
// resize-and-restore pair brings full screen back only when the window started there, so a
// windowed game stays windowed.
TEST_F(GraphicsSystemTest, MinimisingLeavesFullScreenAndRestoringReturnsToIt) {
  struct Case {
    bool startFullScreen;
    bool afterMinimise;
    bool afterRestore;
  };
  for (const Case c : {Case{true, false, true}, Case{false, false, false}}) {
    SCOPED_TRACE(c.startFullScreen ? "full screen" : "windowed");
    ResetAppState();
    app.window = &window;
    app.fullScreen = c.startFullScreen;
    auto gpu = std::make_unique<Platform::NullGpu>();
    Platform::NullGpu* spy = gpu.get();
    GraphicsOnlyCore engine(std::move(gpu));
    engine.graphics->Initialize();
    EXPECT_EQ(spy->fullScreen, c.startFullScreen);
    engine.core->Broadcast(Message(MessageType::Window_Minimize));
    EXPECT_EQ(spy->fullScreen, c.afterMinimise);
    EXPECT_EQ(app.fullScreen, c.afterMinimise);
    // A restore arrives as a size change followed by the restore itself.
    engine.core->Broadcast(Message(MessageType::Window_Resized));
    engine.core->Broadcast(Message(MessageType::Window_Restored));
    EXPECT_EQ(spy->fullScreen, c.afterRestore);
    EXPECT_EQ(app.fullScreen, c.afterRestore);
  }
}

// Turning full screen off through the toggle action must stick through the resize-and-restore pair
// that follows. The new 1024 x 600 size reaches the GPU, and the ToggleFullScreen action then
// turns full screen back on in both places.
TEST_F(GraphicsSystemTest, SwitchingFullScreenOffStaysOffThroughTheResizeItCauses) {
  app.fullScreen = true;
  auto gpu = std::make_unique<Platform::NullGpu>();
  Platform::NullGpu* spy = gpu.get();
  GraphicsOnlyCore engine(std::move(gpu));
  engine.graphics->Initialize();
  (*FindNamed(toggleActions, "FullScreen"))(false);
  // The window system reports the new size as a restore.
  app.screenWidth = 1024;
  app.screenHeight = 600;
  engine.core->Broadcast(Message(MessageType::Window_Resized));
  engine.core->Broadcast(Message(MessageType::Window_Restored));
  EXPECT_FALSE(spy->fullScreen);
  EXPECT_FALSE((*FindNamed(toggleQueries, "FullScreen"))());
  EXPECT_EQ(spy->width, 1024);
  EXPECT_EQ(spy->height, 600);
  ASSERT_TRUE(CallAction("ToggleFullScreen"));
  EXPECT_TRUE(spy->fullScreen);
  EXPECT_TRUE(app.fullScreen);
}

// Before Initialize there is no GPU, so SetFullScreen only records the flag in app state.
TEST_F(GraphicsSystemTest, FullScreenBeforeTheDeviceOnlyRecordsTheFlag) {
  GraphicsOnlyCore engine;
  engine.graphics->SetFullScreen(true);
  EXPECT_TRUE(app.fullScreen);
  EXPECT_EQ(engine.graphics->GetGpu(), nullptr);
}

// The window scale is the size over 1280 x 768: 1920/1280 = 1.5 and 1080/768 = 1.40625. The same
// screen fractions must land on the same points of z = 0 at both sizes, so the view always covers
// the same area, with its top-left at about (-16.13, 9.11).
TEST_F(GraphicsSystemTest, LargerWindowShowsTheSameFieldOfViewAndScalesText) {
  struct Size {
    int32_t width, height;
    float scaleX, scaleY;
  };
  std::vector<std::vector<Vec3>> seen;
  for (const Size s : {Size{1280, 768, 1.0f, 1.0f}, Size{1920, 1080, 1.5f, 1.40625f}}) {
    ResetAppState(s.width, s.height);
    app.window = &window;
    GraphicsOnlyCore engine;
    engine.graphics->Initialize();
    EXPECT_FLOAT_EQ(engine.graphics->screenScaleX, s.scaleX);
    EXPECT_FLOAT_EQ(engine.graphics->screenScaleY, s.scaleY);
    engine.graphics->Update(0.0f);  // builds the view
    std::vector<Vec3> points;
    for (auto [u, v] : {std::pair{0.0f, 0.0f}, std::pair{1.0f, 1.0f}, std::pair{0.5f, 0.5f}, std::pair{0.25f, 0.8f}}) {
      Vec3 world;
      ASSERT_TRUE(engine.graphics->ScreenToWorld(u * static_cast<float>(s.width), v * static_cast<float>(s.height), world));
      points.push_back(world);
    }
    seen.push_back(points);
  }
  const float halfHeight = 22.0f * std::tan(kPi / 8.0f);
  EXPECT_NEAR(seen[0][0].x, -1.77f * halfHeight, 1e-3f);
  EXPECT_NEAR(seen[0][0].y, halfHeight, 1e-3f);
  EXPECT_NEAR(seen[0][2].x, 0.0f, 1e-4f);
  for (size_t i = 0; i < seen[0].size(); ++i) {
    EXPECT_NEAR(seen[0][i].x, seen[1][i].x, 1e-3f);
    EXPECT_NEAR(seen[0][i].y, seen[1][i].y, 1e-3f);
    EXPECT_NEAR(seen[1][i].z, 0.0f, 1e-5f);
  }
}

// From the eye at z = -22, looking along -z points away from the plane, so the ray never reaches
// it. ScreenToWorld returns false and leaves the output untouched, as the 7s show; setting dirty
// forces the view to be rebuilt.
TEST_F(GraphicsSystemTest, ScreenToWorldFailsWhenTheRayMissesThePlane) {
  GraphicsOnlyCore engine;
  engine.graphics->Initialize();
  TarnCamera& camera = engine.graphics->BuiltInCamera();
  camera.ViewDirection = {0.0f, 0.0f, -1.0f};  // looking away from z = 0
  camera.dirty = true;
  engine.graphics->Update(0.0f);
  Vec3 world{7.0f, 7.0f, 7.0f};
  EXPECT_FALSE(engine.graphics->ScreenToWorld(640.0f, 384.0f, world));
  EXPECT_EQ(world, (Vec3{7.0f, 7.0f, 7.0f}));
}

// The core and one owner object are kept for the whole test, so cameras created in the graphics
// system's camera pool stay valid. AddSceneCamera creates one camera and places it.
class CameraSwitchTest : public GraphicsSystemTest {
 protected:
  TarnCamera& AddSceneCamera(GameObject& owner, Vec3 position) {
    const ComponentHandle<TarnCamera> handle = engine.graphics->Cameras().Create(owner);
    TarnCamera& camera = Pooled<TarnCamera>::Resolve(handle);
    camera.Position = position;
    return camera;
  }
  GraphicsOnlyCore engine;
  GameObject owner;
};

// Play switches to the first scene camera, and CycleCamera steps through the scene cameras and
// wraps after the last. Stop returns to the built-in camera at its home position and empties the
// scene camera list. Scene cameras start without debug controls.
TEST_F(CameraSwitchTest, PlayUsesTheSceneCamerasAndStopReturnsToTheBuiltInOne) {
  engine.graphics->Initialize();
  TarnCamera& first = AddSceneCamera(owner, {1.0f, 2.0f, -30.0f});
  TarnCamera& second = AddSceneCamera(owner, {-4.0f, 0.0f, -22.0f});
  EXPECT_FALSE(first.debugControls);

  engine.core->Broadcast(Message(MessageType::Play));
  EXPECT_EQ(&engine.graphics->ActiveCamera(), &first);
  EXPECT_FALSE(engine.graphics->usingBuiltInCamera);
  engine.graphics->Update(0.0f);
  // The view now looks from the scene camera: its eye maps to the view-space origin.
  const Vec3 eyeInView = TransformCoord(first.Position, engine.graphics->view);
  EXPECT_NEAR(Length3(eyeInView), 0.0f, 1e-4f);

  engine.core->Broadcast(Message(MessageType::CycleCamera));
  EXPECT_EQ(&engine.graphics->ActiveCamera(), &second);
  engine.core->Broadcast(Message(MessageType::CycleCamera));
  EXPECT_EQ(&engine.graphics->ActiveCamera(), &first);

  engine.core->Broadcast(Message(MessageType::Stop));
  EXPECT_EQ(&engine.graphics->ActiveCamera(), &engine.graphics->BuiltInCamera());
  EXPECT_EQ(engine.graphics->ActiveCamera().Position, (Vec3{0.0f, 0.0f, -22.0f}));
  EXPECT_TRUE(engine.graphics->sceneCameras.empty());
  // Cycling does nothing outside play.
  engine.core->Broadcast(Message(MessageType::CycleCamera));
  EXPECT_EQ(&engine.graphics->ActiveCamera(), &engine.graphics->BuiltInCamera());
}

// With only a switched-off scene camera, Play leaves the built-in camera active, yet the
// usingBuiltInCamera flag is still cleared.
TEST_F(CameraSwitchTest, PlayWithoutAnActiveSceneCameraKeepsTheCurrentCamera) {
  engine.graphics->Initialize();
  TarnCamera& off = AddSceneCamera(owner, {5.0f, 5.0f, -22.0f});
  off.SetAlive(false);  // switched off by gameplay
  engine.core->Broadcast(Message(MessageType::Play));
  EXPECT_EQ(&engine.graphics->ActiveCamera(), &engine.graphics->BuiltInCamera());
  EXPECT_FALSE(engine.graphics->usingBuiltInCamera);
}

// Setting the option previews a shake at once: timer 0.5 and magnitude 0.4 for a setting of 1.0.
// Forty frames of 1/60 s (about 0.67 s) outlast the shake, and the camera ends exactly at home.
TEST_F(GraphicsSystemTest, ScreenShakeOptionPreviewsAShakeAndRestoresTheCamera) {
  GraphicsOnlyCore engine;
  engine.graphics->Initialize();
  const SliderAction* set = FindNamed(sliderActions, "ScreenShake");
  ASSERT_NE(set, nullptr);
  (*set)(1.0f);
  EXPECT_FLOAT_EQ((*FindNamed(sliderQueries, "ScreenShake"))(), 1.0f);
  TarnCamera& camera = engine.graphics->ActiveCamera();
  EXPECT_FLOAT_EQ(camera.shakeTimer, 0.5f);
  EXPECT_FLOAT_EQ(camera.shakeMagnitude, 0.4f);
  bool moved = false;
  for (int frame = 0; frame < 40; ++frame) {
    engine.graphics->Update(1.0f / 60.0f);
    moved = moved || !(camera.Position == Vec3{0.0f, 0.0f, -22.0f});
  }
  EXPECT_TRUE(moved);
  EXPECT_LT(camera.shakeTimer, 0.0f);
  EXPECT_EQ(camera.Position, (Vec3{0.0f, 0.0f, -22.0f}));
}

// Alpha 0.05 is still drawn and 0.04 is not, and a hidden or dead sprite is not drawn whatever its
// alpha. Each drawn sprite costs one draw call.
TEST_F(GraphicsSystemTest, OnlyVisibleSpritesFromAlphaPointZeroFiveAreDrawn) {
  struct Case {
    float alpha;
    bool visible;
    bool alive;
    uint32_t drawn;
  };
  const std::vector<Case> cases = {
      {1.0f, true, true, 1}, {0.05f, true, true, 1}, {0.04f, true, true, 0},
      {1.0f, false, true, 0}, {1.0f, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alpha);
    ResetAppState();
    app.window = &window;
    GraphicsOnlyCore engine;
    engine.graphics->Initialize();
    GameObject owner;
    GraphicsComponent& sprite = Pooled<GraphicsComponent>::Resolve(engine.graphics->Sprites().Create(owner));
    sprite.Alpha = c.alpha;
    sprite.IsVisible = c.visible;
    sprite.SetAlive(c.alive);
    // Position 10 is past the end of the registered clip 0..3, so a drawn sprite's single update
    // ends its PlayOnce clip.
    sprite.CurrentFrame = 10.0f;
    sprite.TextureName = "T";
    sprite.ClipName = "c";
    engine.graphics->clipTable["T"]["c"] = ClipRange{0, 3};
    int ended = 0;
    sprite.PlayOnce([&] { ++ended; }, false);
    engine.graphics->Update(0.0f);
    EXPECT_EQ(engine.graphics->lastFrame.sprites, c.drawn);
    EXPECT_EQ(engine.graphics->lastFrame.drawCalls, c.drawn);
    // A sprite that is not drawn does not reach the end of its clip either.
    EXPECT_EQ(ended, static_cast<int>(c.drawn));
  }
}

}  // namespace
}  // namespace TarnEngine
