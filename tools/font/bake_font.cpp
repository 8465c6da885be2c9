// Bakes a TrueType/OpenType font into the game's bitmap-font file (.spritefont).
//
//   bake_font <font file> <pixel height> <out.spritefont>
//
// File layout (little-endian), version 1:
//   char[4]  magic "TSPF"
//   u32      version (1)
//   f32      pixel height the glyphs were baked at
//   f32      line spacing (ascent - descent + line gap, pixels)
//   f32      ascent (pixels above the baseline)
//   u32      default character (drawn for characters the font lacks)
//   u32      glyph count, then per glyph, sorted by code point:
//              u32 code point; u16 x, y, width, height (atlas rectangle);
//              f32 xOffset, yOffset (from the pen position at the top of the line to
//              the rectangle's top-left); f32 advance
//   u32      kerning pair count, then per pair (sorted): u32 first, u32 second, f32 amount
//   u32      atlas PNG byte count, then the PNG (8-bit grey: glyph coverage)
// The same inputs always give the same bytes.
#include <stb/stb_image_write.h>
#include <stb/stb_truetype.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Printable ASCII plus the few symbols the game's texts use.
std::vector<int> CodePoints() {
  std::vector<int> points;
  for (int c = 32; c <= 126; ++c) points.push_back(c);
  for (int c : {0xA9, 0xB0, 0xD7, 0x2022}) points.push_back(c);  // © ° × •
  return points;
}

struct Writer {
  std::vector<unsigned char> bytes;
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
  }
  void U16(uint16_t v) {
    bytes.push_back(static_cast<unsigned char>(v));
    bytes.push_back(static_cast<unsigned char>(v >> 8));
  }
  void F32(float f) {
    uint32_t v;
    static_assert(sizeof v == sizeof f);
    std::memcpy(&v, &f, sizeof v);
    U32(v);
  }
};

void AppendPng(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<unsigned char>*>(context);
  const auto* bytes = static_cast<const unsigned char*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: bake_font <font file> <pixel height> <out.spritefont>\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<unsigned char> font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (font.empty()) {
    std::fprintf(stderr, "bake_font: cannot read %s\n", argv[1]);
    return 1;
  }
  const float pixelHeight = static_cast<float>(std::atof(argv[2]));
  stbtt_fontinfo info;
  if (pixelHeight <= 0.0f || !stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0))) {
    std::fprintf(stderr, "bake_font: %s is not a usable font (or bad height)\n", argv[1]);
    return 1;
  }
  const std::vector<int> points = CodePoints();
  const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);

  // Pack with room around each glyph so bilinear sampling never bleeds.
  const int atlasWidth = 1024;
  int atlasHeight = 128;
  std::vector<stbtt_packedchar> packed(points.size());
  std::vector<unsigned char> atlas;
  for (;; atlasHeight *= 2) {
    atlas.assign(static_cast<size_t>(atlasWidth) * atlasHeight, 0);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, atlas.data(), atlasWidth, atlasHeight, 0, 2, nullptr)) return 1;
    stbtt_pack_range range{};
    range.font_size = pixelHeight;
    range.array_of_unicode_codepoints = const_cast<int*>(points.data());
    range.num_chars = static_cast<int>(points.size());
    range.chardata_for_range = packed.data();
    const int ok = stbtt_PackFontRanges(&pack, font.data(), 0, &range, 1);
    stbtt_PackEnd(&pack);
    if (ok) break;
    if (atlasHeight > 4096) {
      std::fprintf(stderr, "bake_font: glyphs do not fit a 1024x4096 atlas\n");
      return 1;
    }
  }

  Writer w;
  for (char c : std::string("TSPF")) w.bytes.push_back(static_cast<unsigned char>(c));
  w.U32(1);
  w.F32(pixelHeight);
  w.F32(static_cast<float>(ascent - descent + lineGap) * scale);
  w.F32(static_cast<float>(ascent) * scale);
  w.U32('?');
  w.U32(static_cast<uint32_t>(points.size()));
  for (size_t i = 0; i < points.size(); ++i) {
    const stbtt_packedchar& g = packed[i];
    w.U32(static_cast<uint32_t>(points[i]));
    w.U16(g.x0);
    w.U16(g.y0);
    w.U16(static_cast<uint16_t>(g.x1 - g.x0));
    w.U16(static_cast<uint16_t>(g.y1 - g.y0));
    w.F32(g.xoff);
    w.F32(g.yoff + static_cast<float>(ascent) * scale);  // from the line's top, not the baseline
    w.F32(g.xadvance);
  }
  std::vector<std::pair<std::pair<uint32_t, uint32_t>, float>> kerning;
  for (int a : points) {
    for (int b : points) {
      const int k = stbtt_GetCodepointKernAdvance(&info, a, b);
      if (k != 0) kerning.push_back({{static_cast<uint32_t>(a), static_cast<uint32_t>(b)}, static_cast<float>(k) * scale});
    }
  }
  w.U32(static_cast<uint32_t>(kerning.size()));
  for (const auto& [pair, amount] : kerning) {
    w.U32(pair.first);
    w.U32(pair.second);
    w.F32(amount);
  }
  std::vector<unsigned char> png;
  if (!stbi_write_png_to_func(AppendPng, &png, atlasWidth, atlasHeight, 1, atlas.data(), atlasWidth)) return 1;
  w.U32(static_cast<uint32_t>(png.size()));
  w.bytes.insert(w.bytes.end(), png.begin(), png.end());

  std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(w.bytes.data()), static_cast<std::streamsize>(w.bytes.size()));
  if (!out) {
    std::fprintf(stderr, "bake_font: cannot write %s\n", argv[3]);
    return 1;
  }
  std::printf("bake_font: %zu glyphs, %zu kerning pairs, atlas %dx%d, %zu bytes\n", points.size(), kerning.size(),
              atlasWidth, atlasHeight, w.bytes.size());
  return 0;
}
