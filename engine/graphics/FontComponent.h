#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object/Fields.h"
#include "engine/object/Vectors.h"

namespace TarnEngine {

class SpriteFont;
class TarnCamera;
class TextRenderer;

// A line of outlined text at a normalised screen position ((0, 0) top-left, (1, 1)
// bottom-right) that scales with the window. Every frame it also places its owner at
// the world point under the text, so sprites and emitters on the same object show
// where the text is. Behaviours can give it a short shake (jitter and a temporary scale).
class FontComponent : public FieldComponent<FontComponent> {
 public:
  TARN_COMPONENT_TYPE(FontComponent)

  enum Align : int32_t { kLeft = 0, kCentered = 1 };
  // Outline thickness in back-buffer pixels, whatever the window size.
  static constexpr float kOutlinePixels = 2.0f;

  FontComponent() = default;

  // Places the owner through the active camera, then runs the shake.
  void Update(float dt) override;

  // Each byte becomes one character (Latin-1).
  void SetText(std::string_view text);
  void SetText(const char* text);
  // Scales the text to `scale` and jitters it for `duration` seconds, then restores the
  // position and scale it had when the first of overlapping shakes began.
  void Shake(Vec2 scale, float magnitude, float duration);

  // The update with an explicit camera (Update uses the graphics system's active one).
  void UpdateWith(float dt, const TarnCamera& camera);
  // The nine strings of this text (eight outline copies, then the text itself) for a
  // back buffer of width x height pixels.
  void Draw(TextRenderer& renderer, const SpriteFont& font, int32_t width, int32_t height) const;

  std::u16string Text;
  Vec4 Color{1.0f, 1.0f, 1.0f, 1.0f};
  Vec2 Position{0.0f, 0.0f};
  Vec2 Scale{1.0f, 1.0f};
  bool IsVisible = true;
  int32_t Alignment = kLeft;
  Vec2 shakeBase{0.0f, 0.0f};
  float shakeTimer = -1.0f;
  float shakeMagnitude = 0.0f;
  Vec2 savedScale{0.0f, 0.0f};

  // CopyFrom takes Text, Position and IsVisible only.
  static constexpr auto Fields() {
    using T = FontComponent;
    return FieldList(Key("Text", &T::Text), Key("Color", &T::Color).NotCopied(), Key("Position", &T::Position),
                     Key("Scale", &T::Scale).NotCopied(), Key("IsVisible", &T::IsVisible),
                     // Older scenes end the text before this key: the keyed read gives 0
                     // (left-aligned) and leaves the word for whatever follows.
                     Key("Alignment", &T::Alignment).NotCopied(), State(&T::shakeBase), State(&T::shakeTimer),
                     State(&T::shakeMagnitude), State(&T::savedScale));
  }
};

}  // namespace TarnEngine
