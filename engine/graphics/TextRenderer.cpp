/*
 * Turns strings into textured quads and draws them through the GPU interface in batches.
 * AppendTextQuads maps each laid-out glyph to four screen-space corners. Create builds the
 * shaders, buffers, atlas and sampler once, and Release frees them. Each frame runs Begin, any
 * number of DrawString calls, then End. Begin binds the pipeline. DrawString appends corners to
 * `vertices_` and flushes first when the batch would overflow. End flushes the remainder and
 * reports how many draw calls were made.
 */
#include "engine/graphics/TextRenderer.h"

#include <cmath>

namespace TarnEngine {

using namespace Platform;

namespace {

constexpr uint32_t kCornersPerGlyph = 4;
constexpr uint32_t kIndicesPerGlyph = 6;
// 4096 glyphs times 4 corners is 16384 vertices, so the highest index, 16383, fits the U16 index
// buffer.
static_assert(TextRenderer::kGlyphsPerBatch * kCornersPerGlyph <= 65536, "16-bit indices");

// Pixel-to-clip mapping for the text vertex shader: clip = pixel * scale + offset.
struct TextConstants {
  float scale[2];
  float offset[2];
};
static_assert(sizeof(TextConstants) == 16);

}  // namespace

uint32_t AppendTextQuads(const SpriteFont& font, std::u16string_view text, const TextPlacement& place,
                         std::vector<TextVertex>& out) {
  const float cosR = std::cos(place.rotation);
  const float sinR = std::sin(place.rotation);
  const float atlasW = static_cast<float>(font.AtlasWidth());
  const float atlasH = static_cast<float>(font.AtlasHeight());
  const Vec4& c = place.color;
  uint32_t glyphs = 0;
  // Takes a corner's offset from `origin`, scales it, rotates it, then moves it to `position`. For
  // example, with origin (10, 0), scale 2 and rotation 0, the text x 15 becomes 10 pixels right of
  // position.x.
  auto corner = [&](float x, float y, float u, float v) {
    const float lx = (x - place.origin.x) * place.scale.x;
    const float ly = (y - place.origin.y) * place.scale.y;
    out.push_back(TextVertex{{place.position.x + lx * cosR - ly * sinR, place.position.y + lx * sinR + ly * cosR},
                             {u, v},
                             {c.x, c.y, c.z, c.w}});
  };
  font.Layout(text, [&](const SpriteFont::PlacedGlyph& g) {
    const float x0 = g.position.x, y0 = g.position.y;
    const float x1 = x0 + g.size.x, y1 = y0 + g.size.y;
    // Texture coordinates are the glyph's atlas rectangle divided by the atlas size, giving 0 to
    // 1.
    const float u0 = g.glyph->x / atlasW, v0 = g.glyph->y / atlasH;
    const float u1 = (g.glyph->x + g.glyph->width) / atlasW, v1 = (g.glyph->y + g.glyph->height) / atlasH;
    // The corner order TL, TR, BL, BR is what the shared index pattern built in Create expects.
    corner(x0, y0, u0, v0);
    corner(x1, y0, u1, v0);
    corner(x0, y1, u0, v1);
    corner(x1, y1, u1, v1);
    ++glyphs;
  });
  return glyphs;
}

TextRenderer::TextRenderer() {
  vertices_.reserve(static_cast<size_t>(kGlyphsPerBatch) * kCornersPerGlyph);
}

bool TextRenderer::Create(Gpu& gpu, const SpriteFont& font, const std::string& vertexSource,
                          const std::string& pixelSource, std::string& error) {
  // Frees any earlier objects first, so a repeated Create does not leak them. Every early return
  // below leaves ready_ false.
  Release(gpu);
  if (!font.Loaded()) {
    error = "the sprite font is not loaded";
    return false;
  }
  Objects& o = objects_;
  o.vertexShader = gpu.CreateShader(ShaderStage::Vertex, vertexSource, {"TextBuffer"}, error);
  if (o.vertexShader == 0) return false;
  o.pixelShader = gpu.CreateShader(ShaderStage::Pixel, pixelSource, {}, error);
  if (o.pixelShader == 0) return false;
  o.layout = gpu.CreateInputLayout(o.vertexShader, {{0, 2, 0}, {1, 2, 8}, {2, 4, 16}});
  o.vertices = gpu.CreateBuffer(BufferUse::Vertex, sizeof(TextVertex) * kGlyphsPerBatch * kCornersPerGlyph, nullptr,
                                true);
  // Two triangles per glyph over its four corners; the same for every batch.
  std::vector<uint16_t> indices;
  indices.reserve(static_cast<size_t>(kGlyphsPerBatch) * kIndicesPerGlyph);
  for (uint32_t g = 0; g < kGlyphsPerBatch; ++g) {
    const auto b = static_cast<uint16_t>(g * kCornersPerGlyph);
    // For glyph g=1 (b=4) this gives 4,5,6 and 6,5,7, that is the triangles TL-TR-BL and BL-TR-BR.
    for (uint16_t i : {b, uint16_t(b + 1), uint16_t(b + 2), uint16_t(b + 2), uint16_t(b + 1), uint16_t(b + 3)}) {
      indices.push_back(i);
    }
  }
  o.indices = gpu.CreateBuffer(BufferUse::Index, indices.size() * sizeof(uint16_t), indices.data(), false);
  o.constants = gpu.CreateBuffer(BufferUse::Constant, sizeof(TextConstants), nullptr, true);
  // White with the glyph coverage as alpha: the vertex colour tints it.
  Image atlas;
  atlas.width = font.AtlasWidth();
  atlas.height = font.AtlasHeight();
  // Every pixel starts opaque white. Only the alpha byte is then taken from coverage, and the
  // bound also stops at the end of `rgba`.
  atlas.rgba.resize(static_cast<size_t>(atlas.width) * atlas.height * 4, 255);
  const std::vector<unsigned char>& coverage = font.AtlasPixels();
  for (size_t i = 0; i < coverage.size() && i * 4 + 3 < atlas.rgba.size(); ++i) atlas.rgba[i * 4 + 3] = coverage[i];
  o.atlas = gpu.CreateTexture(atlas);
  o.sampler = gpu.CreateSampler(SamplerDesc{.filter = TextureFilter::Linear});
  // Only the shaders were checked along the way. The remaining objects are checked together here.
  if (o.layout == 0 || o.vertices == 0 || o.indices == 0 || o.constants == 0 || o.atlas == 0 || o.sampler == 0) {
    error = "a text resource could not be created";
    return false;
  }
  ready_ = true;
  return true;
}

void TextRenderer::Release(Gpu& gpu) {
  Objects& o = objects_;
  for (GpuHandle* h :
       {&o.vertexShader, &o.pixelShader, &o.layout, &o.vertices, &o.indices, &o.constants, &o.atlas, &o.sampler}) {
    gpu.Release(*h);
    *h = kNoGpuObject;
  }
  ready_ = false;
}

void TextRenderer::Begin(Gpu* gpu, int32_t width, int32_t height, GpuHandle blend, GpuHandle depthStencil) {
  // When Create did not succeed, gpu_ stays null. The batch is still cleared and recorded, but
  // DrawString and Flush then send nothing.
  gpu_ = ready_ ? gpu : nullptr;
  drawCalls_ = 0;
  vertices_.clear();
  recorded.clear();
  recordedText.clear();
  if (gpu_ == nullptr) return;
  const Objects& o = objects_;
  // Pixels (y down) to clip space (y up).
  const TextConstants constants{{2.0f / static_cast<float>(width), -2.0f / static_cast<float>(height)},
                                {-1.0f, 1.0f}};
  gpu_->UpdateBuffer(o.constants, &constants, sizeof constants);
  gpu_->BindInputLayout(o.layout);
  gpu_->BindShader(ShaderStage::Vertex, o.vertexShader);
  gpu_->BindConstantBuffer(ShaderStage::Vertex, 0, o.constants);
  gpu_->BindShader(ShaderStage::Pixel, o.pixelShader);
  gpu_->BindTexture(0, o.atlas);
  gpu_->BindSampler(0, o.sampler);
  gpu_->BindVertexBuffer(o.vertices, sizeof(TextVertex));
  gpu_->BindIndexBuffer(o.indices, IndexFormat::U16);
  gpu_->BindBlendState(blend);
  gpu_->BindDepthStencilState(depthStencil, 0);
}

void TextRenderer::DrawString(const SpriteFont& font, std::u16string_view text, const TextPlacement& place) {
  // Recording happens before the GPU check, so tests see every call even without a device.
  if (record) {
    recorded.push_back(place);
    recordedText.push_back(text);
  }
  if (gpu_ == nullptr) return;
  // A character gives at most one glyph, so a string that fits the batch by length
  // fits by glyphs. Longer than a whole batch (far past any screen width) is cut.
  const std::u16string_view shown = text.substr(0, kGlyphsPerBatch);
  // For example, with 4000 glyphs queued and a 200-character string, 4200 exceeds 4096, so the
  // queued glyphs are drawn first.
  if (vertices_.size() / kCornersPerGlyph + shown.size() > kGlyphsPerBatch) Flush();
  AppendTextQuads(font, shown, place, vertices_);
}

uint32_t TextRenderer::End() {
  Flush();
  gpu_ = nullptr;
  return drawCalls_;
}

void TextRenderer::Flush() {
  // 10 queued glyphs are 40 vertices, which draw as 60 indices starting at index 0.
  if (gpu_ == nullptr || vertices_.empty()) return;
  gpu_->UpdateBuffer(objects_.vertices, vertices_.data(), vertices_.size() * sizeof(TextVertex));
  gpu_->DrawIndexed(static_cast<uint32_t>(vertices_.size() / kCornersPerGlyph * kIndicesPerGlyph), 0);
  ++drawCalls_;
  vertices_.clear();
}

}  // namespace TarnEngine
