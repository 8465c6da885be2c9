#include "engine/scene/UIComponent.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/graphics/GraphicsSystem.h"
#include "engine/object/GameObject.h"
#include "engine/scene/TransformComponent.h"

namespace TarnEngine {

namespace {
// A transform's ZIndex is a world depth in ten-thousandths.
constexpr float kDepthToZIndex = 10000.0f;

// Truncates towards zero like a plain conversion, but a camera far out (or a broken
// frame giving no number) cannot push the value outside what an int holds.
int32_t DepthToZIndex(float z) {
  const float scaled = z * kDepthToZIndex;
  if (std::isnan(scaled)) return 0;
  constexpr auto kLowest = static_cast<float>(std::numeric_limits<int32_t>::min());
  // The largest float below 2^31.
  constexpr float kHighest = 2147483520.0f;
  if (scaled <= kLowest) return std::numeric_limits<int32_t>::min();
  if (scaled >= kHighest) return static_cast<int32_t>(kHighest);
  return static_cast<int32_t>(scaled);
}
}  // namespace

void UIComponent::Update(float dt) {
  (void)dt;
  if (owner == nullptr || owner->transform.IsNull()) return;
  const TarnCamera& camera = GraphicsSystem::CurrentActiveCamera();
  // The point at distance 1 in front of the eye: in front of every sprite on the plane
  // z = 0, and a UIScale of 1 spans the whole view height there.
  const Vec3 p = camera.ScreenPlaneToWorld(UIPosition.x, UIPosition.y);
  const float t = TarnCamera::kViewScale;
  TransformComponent& transform = Pooled<TransformComponent>::Resolve(owner->transform);
  transform.Translate = {p.x, p.y};
  transform.ZIndex = DepthToZIndex(p.z);
  transform.Scale = {camera.Aspect * UIScale.x * t, UIScale.y * t};
}

}  // namespace TarnEngine
