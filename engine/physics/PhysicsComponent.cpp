/*
 * Integrates one body step from its transform position and announces the body's creation and
 * removal so colliders on the same object can track it.
 */
#include "engine/physics/PhysicsComponent.h"

#include "engine/object/ComponentMessage.h"
#include "engine/object/GameObject.h"
#include "engine/scene/TransformComponent.h"

namespace TarnEngine {

PhysicsSettings physicsSettings;

void PhysicsComponent::Update(float dt) {
  (void)dt;
  if (owner == nullptr) return;
  Position = Pooled<TransformComponent>::Resolve(owner->transform).Translate;
  // Kinematic bodies copy the transform but skip integration, so Force and LastAcceleration stay
  // as they were.
  if (IsKinematic) return;
  const float g = IsGravity ? 1.0f : 0.0f;
  // For example, with IsGravity set, Gravity -9.8 and Velocity (0, -1) at Drag 0.99, a = (0, -9.8
  // + 0.99).
  const Vec2 a = Acceleration + Vec2{physicsSettings.Wind * g, physicsSettings.Gravity * g} + Force - Velocity * Drag;
  LastAcceleration = a;
  // Force is cleared here so it acts for one step only.
  Force = Vec2{};
  // Explicit Euler: the position moves with the velocity from before this step.
  Position += Velocity * TimeStep;
  Velocity += a * TimeStep;
}

void PhysicsComponent::Activate() {
  FieldComponent::Activate();
  name = "Physics";
  SendComponentMessage(ComponentMessage(MessageType::Created, GetHandle()));
}

void PhysicsComponent::Deactivate() {
  // The message goes out before Component::Deactivate so colliders still match the live handle.
  SendComponentMessage(ComponentMessage(MessageType::Removed, GetHandle()));
  Component::Deactivate();
}

}  // namespace TarnEngine
