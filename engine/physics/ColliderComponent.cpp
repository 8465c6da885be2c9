/*
 * Prepares colliders for each collision step, tracks the owner's physics body and derives box and
 * circle world shapes from the owner's transform. Activate looks up the body once. Component
 * messages then keep Body and HasBody current whichever component arrives first. Update flips the
 * contact double buffer and caches position, extents and movability for the frame. Shape sizes use
 * the absolute transform scale.
 */
#include "engine/physics/ColliderComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/object/ComponentMessage.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsComponent.h"
#include "engine/scene/TransformComponent.h"

namespace TarnEngine {

// The hook is a global that starts null. CircleCollider::Activate checks it before calling it.
CircleColliderHook onCircleColliderActivated = nullptr;

namespace {
// A collider with no owner measures itself against the default transform instance instead of
// failing.
const TransformComponent& TransformOf(const Component& component) {
  return component.owner ? Pooled<TransformComponent>::Resolve(component.owner->transform)
                         : DefaultInstance<TransformComponent>();
}
}  // namespace

PhysicsComponent* ColliderComponent::BodyComponent() const {
  if (!HasBody) return nullptr;
  // This relies on HasBody being true only while Body names a live physics component.
  return &Pooled<PhysicsComponent>::Resolve(Body);
}

void ColliderComponent::Update(float dt) {
  (void)dt;
  // Flipping before clearing keeps last frame's sets as the previous ones for enter and exit
  // tests. For example, buffer 0 becomes 1, set 1 is cleared and set 0 becomes previous.
  CurrentBuffer ^= 1;
  CurrentCollisions().Clear();
  CurrentTriggers().Clear();
  CachedPosition = TransformOf(*this).Translate;
  cachedExtents_ = WorldExtents();
  const PhysicsComponent* body = BodyComponent();
  // A trigger is immovable even when it has a movable body.
  IsImmovable = IsTrigger || body == nullptr || body->IsKinematic;
}

void ColliderComponent::Activate() {
  Component::Activate();
  // The handle is reset before the search so a reused slot keeps no stale handle.
  Body = nullHandle;
  HasBody = false;
  if (owner != nullptr) {
    Body = owner->FindComponent(TypeNumber::PhysicsComponent);
    HasBody = !Body.IsNull();
  }
  CachedPosition = Vec2{};
  IsImmovable = !HasBody;
  CurrentBuffer = 0;
  // Clearing both buffers makes every first-frame contact count as entered.
  for (ContactSets& sets : CollisionContacts) sets.Clear();
  for (ContactSets& sets : TriggerContacts) sets.Clear();
}

void ColliderComponent::HandleComponentMessage(const ComponentMessage& message) {
  if (message.Is(MessageType::Created) &&
      message.handle.typeId == static_cast<uint32_t>(TypeNumber::PhysicsComponent)) {
    Body = message.handle;
    HasBody = true;
  } else if (message.Is(MessageType::Removed) && HasBody && message.handle == Body) {
    Body = nullHandle;
    HasBody = false;
  }
}

void BoxCollider::Activate() {
  FieldComponent::Activate();
  name = "Box Collider";
}

Vec2 BoxCollider::HalfExtents() const {
  const Vec2 scale = TransformOf(*this).Scale;
  // Absolute scale keeps mirrored transforms from producing negative extents. For example, scale
  // (-2, 1) with HalfSize (0.5, 0.5) gives (1, 0.5).
  return Vec2{std::fabs(scale.x) * HalfSize.x, std::fabs(scale.y) * HalfSize.y};
}

Vec2 BoxCollider::MinCorner() const { return TransformOf(*this).Translate - HalfExtents(); }

Vec2 BoxCollider::MaxCorner() const { return TransformOf(*this).Translate + HalfExtents(); }

void CircleCollider::Activate() {
  FieldComponent::Activate();
  name = "Circle Collider";
  if (owner != nullptr && onCircleColliderActivated != nullptr) onCircleColliderActivated(*owner);
}

float CircleCollider::EffectiveRadius() const {
  const Vec2 scale = TransformOf(*this).Scale;
  // For example, Radius 1 with scale (2, 4) gives 1 × max(1, 2) = 2.
  return Radius * std::max(std::fabs(scale.x * 0.5f), std::fabs(scale.y * 0.5f));
}

}  // namespace TarnEngine
