/*
 * Parses a binary bitmap-font blob into a sorted glyph table, a sorted kerning table and an 8-bit
 * coverage atlas, and answers lookups and string measurements from them. LoadFromMemory reads the
 * header, glyph records, kerning pairs and an embedded image through a bounds-checked Reader, and
 * validates each count and rectangle. It builds everything into a local font and assigns it to the
 * object only when every check has passed. Find, Kerning and GlyphOrDefault binary-search the
 * tables that LoadFromMemory sorted, and MeasureString and Layout walk text through them.
 */
#include "engine/graphics/SpriteFont.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace TarnEngine {

namespace {

// A bounds-checked little-endian reader: a short or corrupt file fails instead of
// reading past the end.
class Reader {
 public:
  // The caller keeps the buffer alive while reading; the Reader holds only a pointer to it.
  Reader(const unsigned char* data, size_t size) : data_(data), size_(size) {}
  bool Ok() const { return ok_; }
  // Assembles four bytes least significant first: bytes 01 02 00 00 give 0x201 (513).
  uint32_t U32() {
    if (!Need(4)) return 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(data_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return v;
  }
  uint16_t U16() {
    if (!Need(2)) return 0;
    const uint16_t v = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return v;
  }
  // Reinterprets the four little-endian bytes as an IEEE float bit pattern; memcpy avoids aliasing
  // through a pointer cast.
  float F32() {
    const uint32_t v = U32();
    float f;
    std::memcpy(&f, &v, sizeof f);
    return f;
  }
  // The pointer points into the caller's buffer, not into a copy.
  const unsigned char* Bytes(size_t count) {
    if (!Need(count)) return nullptr;
    const unsigned char* p = data_ + pos_;
    pos_ += count;
    return p;
  }
  size_t Remaining() const { return size_ - pos_; }

 private:
  // Writing the test as count > size_ - pos_ cannot overflow, since pos_ never passes size_. Once
  // a read fails, ok_ stays false and every later read returns 0 or nullptr, so callers can check
  // Ok() once after a group of reads.
  bool Need(size_t count) {
    if (!ok_ || count > size_ - pos_) ok_ = false;
    return ok_;
  }
  const unsigned char* data_;
  size_t size_;
  size_t pos_ = 0;
  bool ok_ = true;
};

constexpr uint32_t kVersion = 1;
// Each glyph record is 24 bytes and each kerning pair 12: counts beyond what the file
// can hold are refused before anything is reserved.
constexpr size_t kGlyphRecordBytes = 24;
constexpr size_t kKerningRecordBytes = 12;

}  // namespace

bool SpriteFont::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing file yields an empty buffer, which then fails the magic check.
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return LoadFromMemory(bytes.data(), bytes.size());
}

bool SpriteFont::LoadFromMemory(const unsigned char* data, size_t size) {
  *this = SpriteFont{};
  if (data == nullptr) return false;
  Reader r(data, size);
  const unsigned char* magic = r.Bytes(4);
  if (magic == nullptr || std::memcmp(magic, "TSPF", 4) != 0 || r.U32() != kVersion) return false;
  SpriteFont font;
  font.pixelHeight_ = r.F32();
  font.lineSpacing_ = r.F32();
  font.ascent_ = r.F32();
  font.defaultChar_ = r.U32();
  const uint32_t glyphCount = r.U32();
  // A glyph record is 4 + 4×2 + 3×4 bytes. With 100 bytes left, at most 4 glyphs are accepted. A
  // zero count is refused because GlyphOrDefault falls back to the first glyph.
  if (!r.Ok() || glyphCount == 0 || glyphCount > r.Remaining() / kGlyphRecordBytes) return false;
  font.glyphs_.resize(glyphCount);
  for (Glyph& g : font.glyphs_) {
    g.codePoint = r.U32();
    g.x = r.U16();
    g.y = r.U16();
    g.width = r.U16();
    g.height = r.U16();
    g.xOffset = r.F32();
    g.yOffset = r.F32();
    g.advance = r.F32();
  }
  const uint32_t kerningCount = r.U32();
  if (!r.Ok() || kerningCount > r.Remaining() / kKerningRecordBytes) return false;
  font.kerning_.resize(kerningCount);
  for (KerningPair& k : font.kerning_) {
    k.first = r.U32();
    k.second = r.U32();
    k.amount = r.F32();
  }
  const uint32_t pngBytes = r.U32();
  const unsigned char* png = r.Bytes(pngBytes);
  // pngBytes must fit the int that stb_image takes as a length.
  if (!r.Ok() || png == nullptr || pngBytes > static_cast<uint32_t>(INT32_MAX)) return false;
  int w = 0, h = 0, channels = 0;
  // Requesting one channel makes stb convert the image to single-channel 8-bit, so the result is
  // exactly w×h bytes whatever the source format.
  unsigned char* pixels = stbi_load_from_memory(png, static_cast<int>(pngBytes), &w, &h, &channels, 1);
  if (pixels == nullptr) return false;
  font.atlasWidth_ = w;
  font.atlasHeight_ = h;
  font.atlas_.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h));
  stbi_image_free(pixels);

  // Glyph rectangles must lie inside the atlas; lookups rely on the sort order.
  for (const Glyph& g : font.glyphs_) {
    // The sums are done in int after integer promotion, so 65535 + 65535 cannot wrap.
    if (g.x + g.width > w || g.y + g.height > h) return false;
  }
  std::sort(font.glyphs_.begin(), font.glyphs_.end(),
            [](const Glyph& a, const Glyph& b) { return a.codePoint < b.codePoint; });
  std::sort(font.kerning_.begin(), font.kerning_.end(), [](const KerningPair& a, const KerningPair& b) {
    return a.first != b.first ? a.first < b.first : a.second < b.second;
  });
  *this = std::move(font);
  return true;
}

// When code points repeat, lower_bound returns the first entry with that code point.
const SpriteFont::Glyph* SpriteFont::Find(uint32_t codePoint) const {
  auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), codePoint,
                             [](const Glyph& g, uint32_t c) { return g.codePoint < c; });
  return it != glyphs_.end() && it->codePoint == codePoint ? &*it : nullptr;
}

// The front fallback is safe because a loaded font has at least one glyph.
const SpriteFont::Glyph& SpriteFont::GlyphOrDefault(uint32_t codePoint) const {
  if (const Glyph* g = Find(codePoint)) return *g;
  if (const Glyph* g = Find(defaultChar_)) return *g;
  return glyphs_.front();
}

float SpriteFont::Kerning(uint32_t first, uint32_t second) const {
  // The comparison matches the (first, second) sort order used when loading.
  auto it = std::lower_bound(kerning_.begin(), kerning_.end(), std::pair{first, second},
                             [](const KerningPair& k, const std::pair<uint32_t, uint32_t>& p) {
                               return k.first != p.first ? k.first < p.first : k.second < p.second;
                             });
  return it != kerning_.end() && it->first == first && it->second == second ? it->amount : 0.0f;
}

// Each UTF-16 code unit is measured as its own code point. For "ab\nc" the height is two line
// spacings, and the width is the larger of the two line widths.
Vec2 SpriteFont::MeasureString(std::u16string_view text) const {
  if (!Loaded()) return Vec2{};
  float width = 0.0f, lineWidth = 0.0f;
  int lines = 1;
  uint32_t previous = 0;
  for (char16_t ch : text) {
    const auto c = static_cast<uint32_t>(ch);
    if (c == '\n') {
      width = std::max(width, lineWidth);
      lineWidth = 0.0f;
      ++lines;
      previous = 0;
      continue;
    }
    // Skipping '\r' leaves previous unchanged, so the pair around it still kerns.
    if (c == '\r') continue;
    // previous is 0 at the start of each line, so the first glyph of a line gets no kerning.
    if (previous != 0) lineWidth += Kerning(previous, c);
    lineWidth += GlyphOrDefault(c).advance;
    previous = c;
  }
  width = std::max(width, lineWidth);
  return Vec2{width, lineSpacing_ * static_cast<float>(lines)};
}

}  // namespace TarnEngine
