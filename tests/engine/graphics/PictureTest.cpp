// Small scenes rendered headless on real OpenGL (offscreen driver, Mesa llvmpipe) and
// checked by pixel, so a broken shader, matrix, blend or sort shows up as a wrong colour
// in a known place.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformComponent.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace TarnEngine {
namespace {

using namespace GraphicsTest;

constexpr int32_t kWidth = 320;
constexpr int32_t kHeight = 192;
const Pixel kSky{100, 149, 237, 255};
const Pixel kRed{255, 0, 0, 255};
const Pixel kGreen{0, 255, 0, 255};
const Pixel kBlue{0, 0, 255, 255};
const Pixel kWhite{255, 255, 255, 255};

Platform::Image Solid(Pixel p, int32_t size = 4) {
  Platform::Image image;
  image.width = image.height = size;
  for (int i = 0; i < size * size; ++i) {
    image.rgba.insert(image.rgba.end(), {static_cast<uint8_t>(p.r), static_cast<uint8_t>(p.g),
                                         static_cast<uint8_t>(p.b), static_cast<uint8_t>(p.a)});
  }
  return image;
}

// A 2 x 2 sheet, 4 x 4 texels per frame: red, green (top row), blue, white (bottom row).
Platform::Image Sheet() {
  Platform::Image image;
  image.width = image.height = 8;
  const Pixel frames[4] = {kRed, kGreen, kBlue, kWhite};
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const Pixel p = frames[(y / 4) * 2 + x / 4];
      image.rgba.insert(image.rgba.end(), {static_cast<uint8_t>(p.r), static_cast<uint8_t>(p.g),
                                           static_cast<uint8_t>(p.b), static_cast<uint8_t>(p.a)});
    }
  }
  return image;
}

class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::make_unique<ShadersOnlyFolder>();
    ResetAppState(kWidth, kHeight);
    window = std::make_unique<OffscreenWindow>(kWidth, kHeight);
    ASSERT_TRUE(window->ok) << window->reason;
    engine = std::make_unique<GraphicsOnlyCore>();
    graphics = engine->graphics;
    graphics->Initialize();
    ASSERT_TRUE(engine->errors.empty()) << engine->errors.front();
    graphics->AddTexture("Red", Solid(kRed));
    graphics->AddTexture("Green", Solid(kGreen));
    graphics->AddTexture("Blue", Solid(kBlue));
    graphics->AddTexture("White", Solid(kWhite));
    graphics->AddTexture("Sheet", Sheet());
    graphics->sheetTable["Sheet"] = SheetGrid{2, 2};
    graphics->clipTable["Sheet"]["all"] = ClipRange{0, 3};
    graphics->clipTable["Sheet"]["last"] = ClipRange{3, 3};
    scene = std::make_unique<Scene>();
    scene->BindHandles();
  }
  void TearDown() override {
    scene.reset();
    engine.reset();
    window.reset();
    folder.reset();
  }

  GraphicsComponent& AddSprite(const char* texture, float x, float y, float size, int32_t zIndex) {
    const ObjectHandle handle = scene->Factory().Create(texture);
    GameObject& object = scene->Objects()[handle.index];
    TransformComponent& transform = Pooled<TransformComponent>::Resolve(object.transform);
    transform.Translate = {x, y};
    transform.Scale = {size, size};
    transform.ZIndex = zIndex;
    GraphicsComponent& sprite = Pooled<GraphicsComponent>::Resolve(object.AddComponent<GraphicsComponent>());
    sprite.TextureName = texture;
    return sprite;
  }

  Platform::Image Render() {
    graphics->captureFrames = true;
    graphics->Update(1.0f / 60.0f);
    EXPECT_EQ(graphics->capturedFrame.width, kWidth);
    return graphics->capturedFrame;
  }

  // Where the camera at (cx, 0, -22) shows the world point (x, y, 0), in pixels: the
  // view spans 22 * tan(pi/8) up and 1.77 times that sideways, whatever the window's shape.
  static std::pair<int, int> ScreenOf(float x, float y, float cameraX = 0.0f) {
    const float halfHeight = 22.0f * std::tan(kPi / 8.0f);
    const float halfWidth = 1.77f * halfHeight;
    const float px = (1.0f + (x - cameraX) / halfWidth) * 0.5f * kWidth;
    const float py = (1.0f - y / halfHeight) * 0.5f * kHeight;
    return {static_cast<int>(std::floor(px)), static_cast<int>(std::floor(py))};
  }

  std::unique_ptr<ShadersOnlyFolder> folder;
  std::unique_ptr<OffscreenWindow> window;
  std::unique_ptr<GraphicsOnlyCore> engine;
  std::unique_ptr<Scene> scene;
  GraphicsSystem* graphics = nullptr;
};

TEST_F(PictureTest, SpriteCoversItsSquareAtItsWorldPosition) {
  AddSprite("Red", 5.0f, 3.0f, 2.0f, 0);
  const Platform::Image image = Render();
  const auto [cx, cy] = ScreenOf(5.0f, 3.0f);
  EXPECT_TRUE(Near(PixelAt(image, cx, cy), kRed));
  // Just inside and just outside each edge of the 2 x 2 square.
  const auto [left, top] = ScreenOf(4.0f, 4.0f);
  const auto [right, bottom] = ScreenOf(6.0f, 2.0f);
  EXPECT_TRUE(Near(PixelAt(image, left + 2, cy), kRed));
  EXPECT_TRUE(Near(PixelAt(image, left - 2, cy), kSky));
  EXPECT_TRUE(Near(PixelAt(image, right - 2, cy), kRed));
  EXPECT_TRUE(Near(PixelAt(image, right + 2, cy), kSky));
  EXPECT_TRUE(Near(PixelAt(image, cx, top + 2), kRed));
  EXPECT_TRUE(Near(PixelAt(image, cx, top - 2), kSky));
  EXPECT_TRUE(Near(PixelAt(image, cx, bottom - 2), kRed));
  EXPECT_TRUE(Near(PixelAt(image, cx, bottom + 2), kSky));
  EXPECT_TRUE(Near(PixelAt(image, 2, 2), kSky));
  EXPECT_EQ(graphics->lastFrame.drawCalls, 1u);
}

TEST_F(PictureTest, SmallerZIndexIsDrawnInFrontWhateverThePoolOrder) {
  // The near sprite is half transparent: only drawing the far one first blends the two
  // (drawn the other way round, depth testing would hide the far one behind it).
  for (const bool nearFirst : {true, false}) {
    SCOPED_TRACE(nearFirst ? "near sprite created first" : "far sprite created first");
    scene->DeactivateAll();
    auto addNear = [&] { AddSprite("Green", 0.0f, 0.0f, 4.0f, 2).Alpha = 0.5f; };
    auto addFar = [&] { AddSprite("Blue", 1.0f, 0.0f, 4.0f, 5); };
    if (nearFirst) {
      addNear();
      addFar();
    } else {
      addFar();
      addNear();
    }
    const Platform::Image image = Render();
    const auto [overlapX, y] = ScreenOf(0.5f, 0.0f);
    const auto [blueOnlyX, unused] = ScreenOf(2.7f, 0.0f);
    const auto [greenOnlyX, unused2] = ScreenOf(-1.7f, 0.0f);
    EXPECT_TRUE(Near(PixelAt(image, overlapX, y), {0, 128, 128, 255}, 2));
    EXPECT_TRUE(Near(PixelAt(image, blueOnlyX, y), kBlue));
    EXPECT_TRUE(Near(PixelAt(image, greenOnlyX, y), {50, 202, 118, 255}, 2));
  }
}

TEST_F(PictureTest, AtOneDepthTheLaterSpriteBlendsOverTheEarlierHoweverManyAreDrawn) {
  // Enough sprites at mixed depths that the sort does more than insertion; the two
  // overlapping ones at depth 0 are first and last in the pool. The later one is half
  // transparent: it must blend over the earlier, not be kept out by it.
  AddSprite("Red", 0.0f, 0.0f, 4.0f, 0);
  for (int i = 0; i < 60; ++i) {
    AddSprite("White", -12.0f + static_cast<float>(i % 8), 6.0f, 0.5f, (i * 7) % 5 - 2);
  }
  AddSprite("Green", 1.0f, 0.0f, 4.0f, 0).Alpha = 0.5f;
  const Platform::Image image = Render();
  const auto [overlapX, y] = ScreenOf(0.5f, 0.0f);
  const auto [redOnlyX, unused] = ScreenOf(-1.7f, 0.0f);
  const auto [greenOnlyX, unused2] = ScreenOf(2.7f, 0.0f);
  EXPECT_TRUE(Near(PixelAt(image, overlapX, y), {128, 128, 0, 255}, 2));
  EXPECT_TRUE(Near(PixelAt(image, redOnlyX, y), kRed));
  EXPECT_TRUE(Near(PixelAt(image, greenOnlyX, y), {50, 202, 118, 255}, 2));
}

TEST_F(PictureTest, SpriteShowsTheFrameOfItsClipFromTheSheetGrid) {
  struct Case {
    const char* clip;
    float currentFrame;
    Pixel expected;
  };
  const Case cases[] = {
      {"all", 0.0f, kRed}, {"all", 1.5f, kGreen}, {"all", 2.0f, kBlue}, {"all", 3.9f, kWhite},
      {"last", 0.0f, kWhite}, {"unknown", 2.0f, kRed},  // an unknown clip shows frame 0
  };
  GraphicsComponent& sprite = AddSprite("Sheet", 0.0f, 0.0f, 4.0f, 0);
  const auto [x, y] = ScreenOf(0.0f, 0.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.clip << " at " << c.currentFrame);
    sprite.ClipName = c.clip;
    sprite.CurrentFrame = c.currentFrame;
    const Platform::Image image = Render();
    EXPECT_TRUE(Near(PixelAt(image, x, y), c.expected));
    // The whole quad shows that one frame, not a neighbour's edge.
    const auto [left, top] = ScreenOf(-1.8f, 1.8f);
    const auto [right, bottom] = ScreenOf(1.8f, -1.8f);
    EXPECT_TRUE(Near(PixelAt(image, left, top), c.expected));
    EXPECT_TRUE(Near(PixelAt(image, right, bottom), c.expected));
  }
}

TEST_F(PictureTest, AlphaFadesTheSpriteOverWhatIsBehindIt) {
  struct Case {
    float alpha;
    Pixel expected;
  };
  const Case cases[] = {
      {1.0f, kWhite},
      {0.5f, {178, 202, 246, 255}},
      {0.05f, {108, 154, 238, 255}},
      {0.04f, kSky},  // not drawn at all
  };
  GraphicsComponent& sprite = AddSprite("White", 0.0f, 0.0f, 4.0f, 0);
  const auto [x, y] = ScreenOf(0.0f, 0.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alpha);
    sprite.Alpha = c.alpha;
    const Platform::Image image = Render();
    EXPECT_TRUE(Near(PixelAt(image, x, y), c.expected, 2));
  }
}

TEST_F(PictureTest, UnknownTextureDrawsNothingVisible) {
  AddSprite("NoSuchTexture", 0.0f, 0.0f, 4.0f, 5);
  AddSprite("Red", 3.0f, 0.0f, 2.0f, 0);
  const Platform::Image image = Render();
  EXPECT_EQ(graphics->lastFrame.drawCalls, 2u);  // the draw still happens
  const auto [x, y] = ScreenOf(0.0f, 0.0f);
  EXPECT_TRUE(Near(PixelAt(image, x, y), kSky));
  const auto [rx, ry] = ScreenOf(3.0f, 0.0f);
  EXPECT_TRUE(Near(PixelAt(image, rx, ry), kRed));
}

TEST_F(PictureTest, ScreenShakeMovesThePictureByTheCameraOffset) {
  AddSprite("Red", 0.0f, 0.0f, 2.0f, 0);
  const auto [restX, y] = ScreenOf(0.0f, 0.0f);
  Platform::Image image = Render();
  ASSERT_TRUE(Near(PixelAt(image, restX, y), kRed));

  SeedRandomStreams(3);
  screenShakeSetting = 1.0f;
  TarnCamera& camera = graphics->ActiveCamera();
  camera.StartShake(1.0f, 2.0f);  // magnitude 4: up to 4 units sideways
  float offset = 0.0f;
  // The shake moves the eye after a frame is shown; the next frame looks from there.
  for (int i = 0; i < 10 && std::fabs(offset) < 1.5f; ++i) {
    Render();
    offset = camera.Position.x;
  }
  ASSERT_GE(std::fabs(offset), 1.5f) << "the shake never moved the eye far enough";
  image = Render();
  // The sprite's left edge moved opposite to the eye.
  const auto [expectedLeft, unused] = ScreenOf(-1.0f, 0.0f, offset);
  int left = -1;
  for (int px = 0; px < kWidth; ++px) {
    if (Near(PixelAt(image, px, y), kRed)) {
      left = px;
      break;
    }
  }
  EXPECT_NEAR(left, expectedLeft, 2);
}

TEST_F(PictureTest, ParticleBatchDrawsColouredTexturedQuadsInViewSpace) {
  graphics->Update(1.0f / 60.0f);
  // Drawn over the frame just shown: the offscreen driver's surface keeps its pixels.
  // One quad of two triangles 22 units in front of the eye, red times a white texture.
  const float s = 2.0f;
  const float corners[6][2] = {{-s, s}, {s, s}, {-s, -s}, {-s, -s}, {s, s}, {s, -s}};
  ParticleVertex vertices[6] = {};
  for (int i = 0; i < 6; ++i) {
    vertices[i] = ParticleVertex{{corners[i][0], corners[i][1], 22.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, {0.5f, 0.5f}, {}};
  }
  graphics->DrawParticleBatch(vertices, 6, graphics->FindTexture("White")->handle);
  Platform::Image image;
  ASSERT_TRUE(graphics->GetGpu()->ReadBackBuffer(image));
  const auto [x, y] = ScreenOf(0.0f, 0.0f);
  EXPECT_TRUE(Near(PixelAt(image, x, y), kRed));
  EXPECT_TRUE(Near(PixelAt(image, 2, 2), kSky));
}

}  // namespace
}  // namespace TarnEngine
