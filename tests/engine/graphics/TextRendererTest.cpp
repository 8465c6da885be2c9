// The text renderer's geometry (origin, scale, rotation) and its batching through the
// null GPU: however many strings, the glyphs go out in as few draws as the batch allows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/graphics/Matrix.h"
#include "engine/graphics/TextRenderer.h"
#include "platform/null/NullGpu.h"
#include "tests/support/ScriptedWindow.h"

namespace TarnEngine {
namespace {

const SpriteFont& ShippedFont() {
  static SpriteFont font;
  if (!font.Loaded()) font.Load("Assets/Textures/deviz.spritefont");
  return font;
}

TEST(TextRendererTest, GlyphCornersFollowOriginScaleAndRotation) {
  const SpriteFont& font = ShippedFont();
  ASSERT_TRUE(font.Loaded());
  std::vector<TextVertex> plain, placed;
  ASSERT_EQ(AppendTextQuads(font, u"I", TextPlacement{}, plain), 1u);
  TextPlacement place;
  place.position = {100.0f, 50.0f};
  place.origin = {4.0f, 10.0f};
  place.scale = {2.0f, 3.0f};
  place.rotation = kPi / 2;  // a quarter turn clockwise on screen
  place.color = {0.25f, 0.5f, 0.75f, 0.5f};
  ASSERT_EQ(AppendTextQuads(font, u"I", place, placed), 1u);
  for (size_t i = 0; i < 4; ++i) {
    const float lx = (plain[i].position[0] - 4.0f) * 2.0f;
    const float ly = (plain[i].position[1] - 10.0f) * 3.0f;
    // (x, y) turned clockwise with y down: (-y, x).
    EXPECT_NEAR(placed[i].position[0], 100.0f - ly, 1e-3f);
    EXPECT_NEAR(placed[i].position[1], 50.0f + lx, 1e-3f);
    EXPECT_EQ(placed[i].uv[0], plain[i].uv[0]);
    EXPECT_EQ(placed[i].color[3], 0.5f);
  }
  // Spaces and line breaks make no quads.
  EXPECT_EQ(AppendTextQuads(font, u"A B\nC", TextPlacement{}, plain), 3u);
}

TEST(TextRendererTest, StringsShareDrawCallsUntilTheBatchIsFull) {
  Platform::NullGpu gpu;
  Platform::ScriptedWindow window;
  std::string error;
  ASSERT_TRUE(gpu.CreateDevice(window, 1280, 768, false, error));
  TextRenderer renderer;
  ASSERT_TRUE(renderer.Create(gpu, ShippedFont(), "vertex", "pixel", error)) << error;
  struct Case {
    int strings;
    size_t length;
    uint32_t draws;
  };
  // 4096 glyphs per draw; a string never straddles two draws.
  const Case cases[] = {{0, 10, 0}, {1, 10, 1}, {300 * 9, 1, 1}, {409, 10, 1}, {410, 10, 2}, {300 * 9, 20, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.strings) + " strings of " + std::to_string(c.length));
    const std::u16string text(c.length, u'W');
    const uint64_t before = gpu.draws;
    renderer.Begin(&gpu, 1280, 768, 1, 1);
    for (int i = 0; i < c.strings; ++i) renderer.DrawString(ShippedFont(), text, TextPlacement{});
    EXPECT_EQ(renderer.End(), c.draws);
    EXPECT_EQ(gpu.draws - before, c.draws);
  }
  // A string longer than a whole batch is cut, not split or dropped.
  const std::u16string huge(TextRenderer::kGlyphsPerBatch + 100, u'W');
  renderer.Begin(&gpu, 1280, 768, 1, 1);
  renderer.DrawString(ShippedFont(), huge, TextPlacement{});
  EXPECT_EQ(renderer.End(), 1u);
  renderer.Release(gpu);
  EXPECT_FALSE(renderer.Ready());
  EXPECT_EQ(gpu.liveObjects, 0u);
}

}  // namespace
}  // namespace TarnEngine
