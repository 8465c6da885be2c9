/*
 * Loads the sprite font shipped in Assets/Textures and checks its glyph coverage, line measurement
 * and glyph layout. Truncated or altered copies of its bytes are then fed to LoadFromMemory and
 * must be refused, leaving Loaded() false. The same SpriteFont object is reused throughout, so the
 * final good load also shows that earlier failures leave it usable.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/graphics/SpriteFont.h"

namespace TarnEngine {
namespace {

// Reads the file as raw bytes; a missing file gives an empty vector, which the size assertion
// below catches.
std::vector<unsigned char> ShippedFontBytes() {
  std::ifstream in("Assets/Textures/deviz.spritefont", std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(SpriteFontTest, TheShippedFontCoversPrintableAsciiAndMeasuresLines) {
  SpriteFont font;
  ASSERT_TRUE(font.Load("Assets/Textures/deviz.spritefont"));
  for (uint32_t c = 32; c <= 126; ++c) EXPECT_NE(font.Find(c), nullptr) << c;
  EXPECT_NE(font.Find(0xD7), nullptr);  // the multiplication sign of score multipliers

  const Vec2 one = font.MeasureString(u"Player 1 wins");
  EXPECT_GT(one.x, 100.0f);
  // A single line measures exactly LineSpacing high.
  EXPECT_FLOAT_EQ(one.y, font.LineSpacing());
  const Vec2 two = font.MeasureString(u"Player 1 wins\nOK");
  // Two lines measure as wide as the wider one, since "OK" is narrower.
  EXPECT_FLOAT_EQ(two.x, one.x);
  EXPECT_FLOAT_EQ(two.y, 2.0f * font.LineSpacing());
  EXPECT_EQ(font.MeasureString(u"").x, 0.0f);
  // A character the font lacks measures as the default character.
  EXPECT_FLOAT_EQ(font.MeasureString(u"\u4e2d").x, font.MeasureString(u"?").x);

  int placed = 0;
  float lastX = -100.0f;  // a glyph may overhang its pen position
  font.Layout(u"A B", [&](const SpriteFont::PlacedGlyph& g) {
    ++placed;
    // Pen positions must rise strictly from glyph to glyph.
    EXPECT_GT(g.position.x, lastX);
    lastX = g.position.x;
  });
  EXPECT_EQ(placed, 2);  // the space has no pixels
}

TEST(SpriteFontTest, TruncatedOrCorruptFilesAreRefused) {
  const std::vector<unsigned char> good = ShippedFontBytes();
  ASSERT_GT(good.size(), 100u);
  SpriteFont font;
  // Lengths run from empty to one byte short of the whole file, and every one must fail.
  for (size_t cut : {size_t{0}, size_t{3}, size_t{20}, size_t{60}, good.size() / 2, good.size() - 1}) {
    SCOPED_TRACE(cut);
    EXPECT_FALSE(font.LoadFromMemory(good.data(), cut));
    EXPECT_FALSE(font.Loaded());
  }
  std::vector<unsigned char> huge = good;
  huge[24] = huge[25] = huge[26] = huge[27] = 0xFF;  // glyph count
  // An oversized glyph count over otherwise intact data must be refused.
  EXPECT_FALSE(font.LoadFromMemory(huge.data(), huge.size()));
  std::vector<unsigned char> badMagic = good;
  badMagic[0] = 'X';
  EXPECT_FALSE(font.LoadFromMemory(badMagic.data(), badMagic.size()));
  EXPECT_TRUE(font.LoadFromMemory(good.data(), good.size()));
  // A missing file is refused rather than producing an empty font.
  EXPECT_FALSE(font.Load("Assets/Textures/no-such.spritefont"));
}

}  // namespace
}  // namespace TarnEngine
