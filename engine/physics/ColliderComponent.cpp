#include "engine/physics/ColliderComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/object/ComponentMessage.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsComponent.h"
#include "engine/scene/TransformComponent.h"
#include "engine/serialization/Serializer.h"

namespace TarnEngine {

CircleColliderHook onCircleColliderActivated = nullptr;

namespace {
const TransformComponent& TransformOf(const Component& component) {
  return component.owner ? Pooled<TransformComponent>::Resolve(component.owner->transform)
                         : DefaultInstance<TransformComponent>();
}
}  // namespace

void ColliderComponent::Write(Serializer& s) {
  Component::Write(s);
  WriteBool(s, "IsTrigger", IsTrigger);
  WriteFloat(s, "Restitution", Restitution);
  WriteFloat(s, "Friction", Friction);
  WriteShape(s);
}

void ColliderComponent::Read(Serializer& s) {
  Component::Read(s);
  ReadBool(s, "IsTrigger", IsTrigger);
  ReadFloat(s, "Restitution", Restitution);
  ReadFloat(s, "Friction", Friction);
  ReadShape(s);
}

void ColliderComponent::CopyFrom(const Component& other) {
  const auto* o = dynamic_cast<const ColliderComponent*>(&other);
  if (o == nullptr) return;
  IsTrigger = o->IsTrigger;
  Restitution = o->Restitution;
  Friction = o->Friction;
}

PhysicsComponent* ColliderComponent::BodyComponent() const {
  if (!HasBody) return nullptr;
  return &Pooled<PhysicsComponent>::Resolve(Body);
}

void ColliderComponent::Update(float dt) {
  (void)dt;
  CurrentBuffer ^= 1;
  CurrentCollisions().Clear();
  CurrentTriggers().Clear();
  CachedPosition = TransformOf(*this).Translate;
  cachedExtents_ = WorldExtents();
  const PhysicsComponent* body = BodyComponent();
  IsImmovable = IsTrigger || body == nullptr || body->IsKinematic;
}

void ColliderComponent::Activate() {
  Component::Activate();
  Body = nullHandle;
  HasBody = false;
  if (owner != nullptr) {
    Body = owner->FindComponent(TypeNumber::PhysicsComponent);
    HasBody = !Body.IsNull();
  }
  CachedPosition = Vec2{};
  Restitution = 1.0f;
  Friction = 1.0f;
  IsTrigger = false;
  IsImmovable = !HasBody;
  CurrentBuffer = 0;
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
  ColliderComponent::Activate();
  HalfSize = Vec2{0.5f, 0.5f};
  name = "Box Collider";
}

void BoxCollider::CopyFrom(const Component& other) {
  ColliderComponent::CopyFrom(other);
  if (other.GetTypeId() == kTypeId) HalfSize = static_cast<const BoxCollider&>(other).HalfSize;
}

Vec2 BoxCollider::HalfExtents() const {
  const Vec2 scale = TransformOf(*this).Scale;
  return Vec2{std::fabs(scale.x) * HalfSize.x, std::fabs(scale.y) * HalfSize.y};
}

Vec2 BoxCollider::MinCorner() const { return TransformOf(*this).Translate - HalfExtents(); }

Vec2 BoxCollider::MaxCorner() const { return TransformOf(*this).Translate + HalfExtents(); }

void BoxCollider::WriteShape(Serializer& s) { WriteVec2(s, "HalfSize", HalfSize); }

void BoxCollider::ReadShape(Serializer& s) { ReadVec2(s, "HalfSize", HalfSize); }

void CircleCollider::Activate() {
  ColliderComponent::Activate();
  Radius = 1.0f;
  name = "Circle Collider";
  if (owner != nullptr && onCircleColliderActivated != nullptr) onCircleColliderActivated(*owner);
}

void CircleCollider::CopyFrom(const Component& other) {
  ColliderComponent::CopyFrom(other);
  if (other.GetTypeId() == kTypeId) Radius = static_cast<const CircleCollider&>(other).Radius;
}

float CircleCollider::EffectiveRadius() const {
  const Vec2 scale = TransformOf(*this).Scale;
  return Radius * std::max(std::fabs(scale.x * 0.5f), std::fabs(scale.y * 0.5f));
}

void CircleCollider::WriteShape(Serializer& s) { WriteFloat(s, "Radius", Radius); }

void CircleCollider::ReadShape(Serializer& s) { ReadFloat(s, "Radius", Radius); }

}  // namespace TarnEngine
