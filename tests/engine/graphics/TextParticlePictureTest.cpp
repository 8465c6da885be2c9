// Text and particles rendered headless on real OpenGL (offscreen driver, Mesa llvmpipe)
// and checked by pixel: outlined text where its position puts it, and a burst of
// particles of a known colour where its emitter stands.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/FontComponent.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformComponent.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace TarnEngine {
namespace {

using namespace GraphicsTest;

constexpr int32_t kWidth = 640;
constexpr int32_t kHeight = 384;
const Pixel kSky{100, 149, 237, 255};
const Pixel kRed{255, 0, 0, 255};

bool IsTextGreen(Pixel p) { return p.g > 235 && p.r < 25 && p.b < 25; }
bool IsOutline(Pixel p) { return p.r < 40 && p.g < 40 && p.b < 40; }

class TextParticlePictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAppState(kWidth, kHeight);
    window = std::make_unique<OffscreenWindow>(kWidth, kHeight);
    ASSERT_TRUE(window->ok) << window->reason;
    engine = std::make_unique<GraphicsOnlyCore>();
    graphics = engine->graphics;
    graphics->Initialize();
    ASSERT_TRUE(engine->errors.empty()) << engine->errors.front();
    scene = std::make_unique<Scene>();
    scene->BindHandles();
  }
  void TearDown() override {
    scene.reset();
    engine.reset();
    window.reset();
  }

  GameObject& NewObject(const char* name) {
    const ObjectHandle handle = scene->Factory().Create(name);
    return scene->Objects()[handle.index];
  }

  Platform::Image Render() {
    graphics->captureFrames = true;
    graphics->Update(1.0f / 60.0f);
    EXPECT_EQ(graphics->capturedFrame.width, kWidth);
    return graphics->capturedFrame;
  }

  std::unique_ptr<OffscreenWindow> window;
  std::unique_ptr<GraphicsOnlyCore> engine;
  std::unique_ptr<Scene> scene;
  GraphicsSystem* graphics = nullptr;
};

TEST_F(TextParticlePictureTest, CentredTextIsDrawnOnTopOfABlackOutline) {
  FontComponent& text = Pooled<FontComponent>::Resolve(NewObject("Title").AddComponent<FontComponent>());
  text.SetText("HOOP");
  text.Position = {0.5f, 0.5f};
  text.Alignment = FontComponent::kCentered;
  text.Color = {0.0f, 1.0f, 0.0f, 1.0f};
  text.Scale = {2.0f, 2.0f};
  const Platform::Image image = Render();

  // The box of the text's own (fully green) pixels.
  int left = kWidth, right = -1, top = kHeight, bottom = -1;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (!IsTextGreen(PixelAt(image, x, y))) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  ASSERT_GE(right, 0) << "no text pixels";
  // Centred on the screen centre (the font's side bearings and the line's descent
  // allow a few pixels).
  EXPECT_NEAR((left + right) / 2.0, kWidth / 2.0, 6.0);
  EXPECT_NEAR((top + bottom) / 2.0, kHeight / 2.0, 16.0);
  EXPECT_GT(right - left, 100);

  // Left of the text's first pixel in each row lies its outline, two pixels wide, and
  // beyond that the sky.
  int rowsChecked = 0;
  for (int y = top; y <= bottom; y += 4) {
    int first = -1;
    for (int x = 0; x < kWidth && first < 0; ++x) {
      if (IsTextGreen(PixelAt(image, x, y))) first = x;
    }
    if (first < 0 || first > left + 2) continue;
    SCOPED_TRACE(y);
    EXPECT_TRUE(IsOutline(PixelAt(image, first - 2, y)));
    EXPECT_TRUE(Near(PixelAt(image, first - 6, y), kSky));
    ++rowsChecked;
  }
  EXPECT_GT(rowsChecked, 3);
  // Above the text too, and nothing far from it.
  EXPECT_TRUE(IsOutline(PixelAt(image, (left + right) / 2, top - 2)) ||
              IsOutline(PixelAt(image, (left + right) / 2 + 1, top - 2)) ||
              IsOutline(PixelAt(image, left + 1, top - 2)));
  EXPECT_TRUE(Near(PixelAt(image, 4, 4), kSky));
  EXPECT_TRUE(Near(PixelAt(image, kWidth - 4, kHeight - 4), kSky));
  EXPECT_EQ(graphics->lastFrame.drawCalls, 1u);
}

TEST_F(TextParticlePictureTest, ABurstOfRedParticlesShowsAtItsEmitter) {
  // A white "particles" texture with one full-texture frame, so a particle shows its colour.
  Platform::Image white;
  white.width = white.height = 4;
  white.rgba.assign(4 * 4 * 4, 255);
  graphics->AddTexture("particles", white);
  graphics->Particles().clipTable.clips["default"] = {{0.0f, 0.0f, 1.0f, 1.0f}};

  GameObject& object = NewObject("Sparks");
  Pooled<TransformComponent>::Resolve(object.transform).Translate = {4.0f, 2.0f};
  ParticleEmitter& e = Pooled<ParticleEmitter>::Resolve(object.AddComponent<ParticleEmitter>());
  e.Minparticlelife = e.Maxparticlelife = 5.0f;
  e.Minparticlesize = e.Maxparticlesize = 4.0f;  // a square of side 4 / sqrt(2)
  e.MinparticleVelocity = e.MaxparticleVelocity = {};
  e.MinminparticleColor = e.MaxminparticleColor = {1.0f, 0.0f, 0.0f, 1.0f};
  e.MinmaxparticleColor = e.MaxmaxparticleColor = {1.0f, 0.0f, 0.0f, 1.0f};
  e.Emissionrate = 50;
  e.Update(0.0f);  // takes the owner's position
  e.Burst();
  const Platform::Image image = Render();

  // Where the camera at (0, 0, -22) shows the world point (x, y, 0).
  const float halfHeight = 22.0f * std::tan(kPi / 8.0f);
  const float halfWidth = 1.77f * halfHeight;
  auto screen = [&](float x, float y) {
    return std::pair<int, int>{static_cast<int>((1.0f + x / halfWidth) * 0.5f * kWidth),
                               static_cast<int>((1.0f - y / halfHeight) * 0.5f * kHeight)};
  };
  const float half = 4.0f / std::sqrt(2.0f) * 0.5f;  // half the side
  const auto [cx, cy] = screen(4.0f, 2.0f);
  const auto [inLeft, inTop] = screen(4.0f - half * 0.8f, 2.0f + half * 0.8f);
  const auto [outLeft, outTop] = screen(4.0f - half * 1.3f, 2.0f + half * 1.3f);
  EXPECT_TRUE(Near(PixelAt(image, cx, cy), kRed));
  EXPECT_TRUE(Near(PixelAt(image, inLeft, inTop), kRed));
  EXPECT_TRUE(Near(PixelAt(image, outLeft, cy), kSky));
  EXPECT_TRUE(Near(PixelAt(image, cx, outTop), kSky));
  const auto [ox, oy] = screen(-4.0f, -2.0f);
  EXPECT_TRUE(Near(PixelAt(image, ox, oy), kSky));
  EXPECT_EQ(graphics->Particles().VertexCount(), 50u * 6u);
  EXPECT_EQ(graphics->lastFrame.drawCalls, 1u);
}

}  // namespace
}  // namespace TarnEngine
