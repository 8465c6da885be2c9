#pragma once
#include <bitset>

#include "engine/object/Fields.h"
#include "engine/object/PoolCapacities.h"
#include "engine/object/Vectors.h"

namespace TarnEngine {

class PhysicsComponent;

// Contacts of one collider in one frame: which circle and which box colliders (by pool
// index) it touched. Bit sets make enter, stay and exit plain bitwise operations.
struct ContactSets {
  static constexpr uint32_t kSlots = TypeCapacity::BoxCollider;
  std::bitset<kSlots> circles;
  std::bitset<kSlots> boxes;

  void Clear() {
    circles.reset();
    boxes.reset();
  }
};

// The shape side of contact: a box or a circle that the collision system tests, moves
// and reports about. A collider without a body (or with a kinematic one) is immovable.
class ColliderComponent : public Component {
 public:
  // The collision system's per-frame preparation: switch buffers, clear the new current
  // sets, cache the position and decide whether the collider can move this frame.
  void Update(float dt) override;
  void Activate() override;
  // Learns about the object's body as it comes and goes, whichever was added first.
  void HandleComponentMessage(const ComponentMessage& message) override;

  bool IsBox() const { return GetTypeId() == TypeNumber::BoxCollider; }
  // The body, or nullptr when the collider has none.
  PhysicsComponent* BodyComponent() const;
  bool IsMovable() const { return !IsImmovable; }
  // The world shape, fixed for the frame when the collision step prepares: a box's half
  // extents, or a circle's effective radius in x.
  Vec2 CachedExtents() const { return cachedExtents_; }

  ContactSets& CurrentCollisions() { return CollisionContacts[CurrentBuffer]; }
  ContactSets& PreviousCollisions() { return CollisionContacts[CurrentBuffer ^ 1]; }
  ContactSets& CurrentTriggers() { return TriggerContacts[CurrentBuffer]; }
  ContactSets& PreviousTriggers() { return TriggerContacts[CurrentBuffer ^ 1]; }

  ObjectHandle Body;
  bool HasBody = false;
  Vec2 CachedPosition;
  float Restitution = 1.0f;
  float Friction = 1.0f;
  bool IsTrigger = false;
  bool IsImmovable = true;
  uint8_t CurrentBuffer = 0;
  ContactSets CollisionContacts[2];
  ContactSets TriggerContacts[2];

  // The keys of every collider, before its shape's own.
  static constexpr auto SharedFields() {
    using T = ColliderComponent;
    return FieldList(Key("IsTrigger", &T::IsTrigger), Key("Restitution", &T::Restitution),
                     Key("Friction", &T::Friction));
  }

 protected:
  virtual Vec2 WorldExtents() const = 0;

 private:
  Vec2 cachedExtents_;
};

class BoxCollider : public FieldComponent<BoxCollider, ColliderComponent> {
 public:
  TARN_COMPONENT_TYPE(BoxCollider)
  void Activate() override;

  // World half extents and corners from the owner's transform; boxes never rotate.
  Vec2 HalfExtents() const;
  Vec2 MinCorner() const;
  Vec2 MaxCorner() const;

  Vec2 HalfSize{0.5f, 0.5f};

  static constexpr auto Fields() { return FieldList(SharedFields(), Key("HalfSize", &BoxCollider::HalfSize)); }

 protected:
  Vec2 WorldExtents() const override { return HalfExtents(); }
};

class CircleCollider : public FieldComponent<CircleCollider, ColliderComponent> {
 public:
  TARN_COMPONENT_TYPE(CircleCollider)
  void Activate() override;

  // Radius × the larger half scale: the default radius 1 at scale 1 gives 0.5.
  float EffectiveRadius() const;

  float Radius = 1.0f;

  static constexpr auto Fields() { return FieldList(SharedFields(), Key("Radius", &CircleCollider::Radius)); }

 protected:
  Vec2 WorldExtents() const override { return Vec2{EffectiveRadius(), 0.0f}; }
};

// Called when a circle collider activates, with its owner; the graphics side sets its
// debug outline flag here. Empty until someone installs it.
using CircleColliderHook = void (*)(GameObject& owner);
extern CircleColliderHook onCircleColliderActivated;

}  // namespace TarnEngine
