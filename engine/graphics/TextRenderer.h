#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/SpriteFont.h"
#include "engine/object/Vectors.h"
#include "platform/Gpu.h"

namespace TarnEngine {

// A glyph corner: pixel position (y down from the top-left of the back buffer), atlas
// texture coordinate, colour.
struct TextVertex {
  float position[2];
  float uv[2];
  float color[4];
};
static_assert(sizeof(TextVertex) == 32);

// How one string is placed: at `position` (pixels), the text-space point `origin`
// (pixels at scale 1, from the string's top-left) lands there; the text is scaled by
// `scale` about the origin, then turned by `rotation` radians (clockwise on screen,
// since y points down).
struct TextPlacement {
  Vec2 position;
  Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  float rotation = 0.0f;
  Vec2 origin;
  Vec2 scale{1.0f, 1.0f};
};

// Appends four corners per visible glyph of `text` (top-left, top-right, bottom-left,
// bottom-right); returns the number of glyphs appended.
uint32_t AppendTextQuads(const SpriteFont& font, std::u16string_view text, const TextPlacement& place,
                         std::vector<TextVertex>& out);

// Draws strings of the game's bitmap font through the GPU interface, batched: the
// glyphs of every string between Begin and End go out in as few draw calls as the
// batch size allows (one for any ordinary frame).
class TextRenderer {
 public:
  static constexpr uint32_t kGlyphsPerBatch = 4096;

  TextRenderer();

  // The atlas texture, shaders, buffers and a linear sampler (the font is baked large
  // and drawn scaled, where point sampling would drop strokes). False with a reason
  // when any of them cannot be made; nothing is drawn then.
  bool Create(Platform::Gpu& gpu, const SpriteFont& font, const std::string& vertexSource,
              const std::string& pixelSource, std::string& error);
  void Release(Platform::Gpu& gpu);
  bool Ready() const { return ready_; }

  // Binds the text pipeline with the given blend and depth states for a back buffer of
  // width x height pixels.
  void Begin(Platform::Gpu* gpu, int32_t width, int32_t height, Platform::GpuHandle blend,
             Platform::GpuHandle depthStencil);
  void DrawString(const SpriteFont& font, std::u16string_view text, const TextPlacement& place);
  // Draws what is left; returns the number of draw calls the batch took.
  uint32_t End();

  // When set, every DrawString of the current batch is kept in `recorded` (tests).
  bool record = false;
  std::vector<TextPlacement> recorded;
  std::vector<std::u16string_view> recordedText;

 private:
  void Flush();

  struct Objects {
    Platform::GpuHandle vertexShader = 0, pixelShader = 0, layout = 0;
    Platform::GpuHandle vertices = 0, indices = 0, constants = 0, atlas = 0, sampler = 0;
  } objects_;
  bool ready_ = false;
  Platform::Gpu* gpu_ = nullptr;
  uint32_t drawCalls_ = 0;
  std::vector<TextVertex> vertices_;
};

}  // namespace TarnEngine
