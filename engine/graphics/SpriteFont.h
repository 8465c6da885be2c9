#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Vectors.h"

namespace TarnEngine {

// The game's bitmap font: a glyph table and a coverage atlas, read from the
// .spritefont file that tools/font/bake_font.cpp writes (its header documents the
// layout). Measures strings and lays them out as glyph quads for the text pass.
class SpriteFont {
 public:
  struct Glyph {
    uint32_t codePoint = 0;
    // Atlas rectangle in pixels.
    uint16_t x = 0, y = 0, width = 0, height = 0;
    // From the pen position (top of the line) to the rectangle's top-left.
    float xOffset = 0.0f, yOffset = 0.0f;
    float advance = 0.0f;
  };

  // One glyph placed on the line: where it goes (pixels, relative to the string's
  // top-left at scale 1) and which atlas rectangle it shows.
  struct PlacedGlyph {
    Vec2 position;
    Vec2 size;
    const Glyph* glyph;
  };

  // Reads the file; false (and an empty font) when it is missing or malformed.
  bool Load(const std::string& path);
  // Reads from memory; false when the bytes are not a valid font file.
  bool LoadFromMemory(const unsigned char* data, size_t size);
  bool Loaded() const { return !glyphs_.empty(); }

  // Width of the widest line and height of all lines (line spacing each), in pixels at
  // scale 1. Characters the font lacks measure as the default character.
  Vec2 MeasureString(std::u16string_view text) const;
  // Calls `place(const PlacedGlyph&)` for every visible glyph of `text`.
  template <typename F>
  void Layout(std::u16string_view text, F&& place) const;

  const Glyph* Find(uint32_t codePoint) const;
  float Kerning(uint32_t first, uint32_t second) const;

  float LineSpacing() const { return lineSpacing_; }
  int AtlasWidth() const { return atlasWidth_; }
  int AtlasHeight() const { return atlasHeight_; }
  // 8-bit coverage, row-major from the top-left.
  const std::vector<unsigned char>& AtlasPixels() const { return atlas_; }

 private:
  struct KerningPair {
    uint32_t first, second;
    float amount;
  };

  const Glyph& GlyphOrDefault(uint32_t codePoint) const;

  float pixelHeight_ = 0.0f;
  float lineSpacing_ = 0.0f;
  float ascent_ = 0.0f;
  uint32_t defaultChar_ = '?';
  std::vector<Glyph> glyphs_;  // sorted by code point
  std::vector<KerningPair> kerning_;  // sorted by (first, second)
  int atlasWidth_ = 0;
  int atlasHeight_ = 0;
  std::vector<unsigned char> atlas_;
};

template <typename F>
void SpriteFont::Layout(std::u16string_view text, F&& place) const {
  if (!Loaded()) return;
  float penX = 0.0f, penY = 0.0f;
  uint32_t previous = 0;
  for (char16_t ch : text) {
    const auto c = static_cast<uint32_t>(ch);
    if (c == '\n') {
      penX = 0.0f;
      penY += lineSpacing_;
      previous = 0;
      continue;
    }
    if (c == '\r') continue;
    if (previous != 0) penX += Kerning(previous, c);
    const Glyph& g = GlyphOrDefault(c);
    if (g.width > 0 && g.height > 0) {
      place(PlacedGlyph{Vec2{penX + g.xOffset, penY + g.yOffset},
                        Vec2{static_cast<float>(g.width), static_cast<float>(g.height)}, &g});
    }
    penX += g.advance;
    previous = c;
  }
}

}  // namespace TarnEngine
