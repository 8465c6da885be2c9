#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/object/ObjectFactory.h"
#include "engine/physics/ColliderComponent.h"
#include "engine/physics/ShapeTests.h"

namespace TarnEngine {

// One contact between two solid colliders; the normal points from B toward A.
struct Contact {
  ColliderComponent* A = nullptr;
  ColliderComponent* B = nullptr;
  Vec2 CorrectionA;
  Vec2 CorrectionB;
  Vec2 Normal;
  float Penetration = 0.0f;
  float Restitution = 0.0f;
  float Friction = 0.0f;
  float NormalVelocity = 0.0f;
  float NormalForce = 0.0f;
  float Impulse = 0.0f;
};

// Finds every overlapping pair of live colliders each frame while a scene plays (also
// while paused), separates and bounces the bodies, applies sliding friction against
// immovable shapes, and tells both objects when contacts begin, continue and end.
class CollisionSystem : public System {
 public:
  static constexpr uint32_t kMaxContacts = 600;
  static constexpr int kCorrectionPasses = 5;
  static constexpr int kVelocityPasses = 4;
  // Share of the penetration removed by one correction.
  static constexpr float kCorrectionPercent = 0.8f;

  explicit CollisionSystem(Core& core);
  void HandleMessage(const Message& message) override;
  void Update(float dt) override;

  // One full collision step, whatever the scene state (tests drive it directly).
  void Step();

  // Contacts found this frame; may exceed kMaxContacts, only that many are stored.
  uint32_t ContactCount() const { return contactCount_; }
  const Contact& StoredContact(uint32_t i) const { return contacts_[i]; }
  uint32_t StoredCount() const { return std::min(contactCount_, kMaxContacts); }

  Pool<BoxCollider>& Boxes() { return boxPool_; }
  Pool<CircleCollider>& Circles() { return circlePool_; }

 private:
  struct TriggerPair {
    ColliderComponent* notified;
    ColliderComponent* trigger;
  };

  void Prepare();
  void Detect();
  enum class PairKind { CircleCircle, CircleBox, BoxBox };
  template <PairKind kind>
  void TestPair(ColliderComponent& a, ColliderComponent& b);
  void AddContact(ColliderComponent& a, ColliderComponent& b, const Overlap& overlap);
  void CorrectPositions();
  void ResolveVelocities();
  void ApplyFriction();
  void Finish();
  void Notify(ColliderComponent& collider);

  Pool<BoxCollider> boxPool_;
  Pool<CircleCollider> circlePool_;
  ComponentFactory<BoxCollider> boxFactory_;
  ComponentFactory<CircleCollider> circleFactory_;
  std::unique_ptr<std::array<Contact, kMaxContacts>> contactStore_;
  Contact* contacts_;
  uint32_t contactCount_ = 0;
  std::vector<TriggerPair> triggers_;
};

}  // namespace TarnEngine
