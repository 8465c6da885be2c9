#include "engine/graphics/FontComponent.h"

#include "engine/graphics/GraphicsRandom.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/graphics/SpriteFont.h"
#include "engine/graphics/TarnCamera.h"
#include "engine/graphics/TextRenderer.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFactory.h"
#include "engine/scene/TransformComponent.h"

namespace TarnEngine {

namespace {
// Text is laid out for this back buffer and scaled with the real one.
constexpr float kReferenceWidth = 1280.0f;
constexpr float kReferenceHeight = 768.0f;
// A shake moves the text by at most a tenth of its magnitude (screen fractions).
constexpr float kShakeReach = 0.1f;

// The outline: eight copies around the text, in this order.
constexpr Vec2 kOutlineOffsets[8] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};
}  // namespace

void FontComponent::SetText(std::string_view text) {
  Text.resize(text.size());
  for (size_t i = 0; i < text.size(); ++i) Text[i] = static_cast<char16_t>(static_cast<unsigned char>(text[i]));
}

void FontComponent::SetText(const char* text) { SetText(std::string_view(text != nullptr ? text : "")); }

void FontComponent::Shake(Vec2 scale, float magnitude, float duration) {
  // Overlapping shakes return to where the first one started.
  if (shakeTimer < 0.0f) {
    shakeBase = Position;
    savedScale = Scale;
  }
  Scale = scale;
  shakeTimer = duration;
  shakeMagnitude = magnitude;
}

void FontComponent::Update(float dt) { UpdateWith(dt, GraphicsSystem::CurrentActiveCamera()); }

void FontComponent::UpdateWith(float dt, const TarnCamera& camera) {
  if (owner != nullptr) {
    const Vec3 world = camera.ViewportToWorld(Position.x, Position.y);
    TransformComponent& transform = Pooled<TransformComponent>::Resolve(owner->transform);
    transform.Translate = {world.x, world.y};
  }
  if (shakeTimer >= 0.0f) {
    shakeTimer -= dt;
    const float s1 = RandomBetween(-shakeMagnitude, shakeMagnitude);
    const float s2 = RandomBetween(-shakeMagnitude, shakeMagnitude);
    Position = shakeBase + Vec2{kShakeReach * s2, kShakeReach * s1};
    if (shakeTimer < 0.0f) {
      Position = shakeBase;
      Scale = savedScale;
    }
  }
}

void FontComponent::Draw(TextRenderer& renderer, const SpriteFont& font, int32_t width, int32_t height) const {
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  TextPlacement place;
  place.position = {Position.x * w, Position.y * h};
  place.scale = {Scale.x * w / kReferenceWidth, Scale.y * h / kReferenceHeight};
  const Vec2 size = font.MeasureString(Text);
  // Always centred vertically; horizontally only when centred.
  place.origin = {Alignment == kCentered ? size.x * 0.5f : 0.0f, size.y * 0.5f};
  place.rotation = owner != nullptr ? Pooled<TransformComponent>::Resolve(owner->transform).Rotation : 0.0f;

  // Outline first and the text last, all at the same depth: the copies only show where
  // the text does not cover them, and the text's own soft edges blend over the black.
  TextPlacement outline = place;
  outline.color = {0.0f, 0.0f, 0.0f, Color.w};
  for (const Vec2& offset : kOutlineOffsets) {
    outline.position = place.position + offset * kOutlinePixels;
    renderer.DrawString(font, Text, outline);
  }
  place.color = Color;
  renderer.DrawString(font, Text, place);
}

}  // namespace TarnEngine
