#include "engine/physics/PhysicsComponent.h"

#include "engine/object/ComponentMessage.h"
#include "engine/object/GameObject.h"
#include "engine/scene/TransformComponent.h"
#include "engine/serialization/Serializer.h"

namespace TarnEngine {

PhysicsSettings physicsSettings;

void PhysicsComponent::Write(Serializer& s) {
  Component::Write(s);
  WriteVec2(s, "Acceleration", Acceleration);
  WriteVec2(s, "Velocity", Velocity);
  WriteFloat(s, "Mass", Mass);
  WriteFloat(s, "InverseMass", InverseMass);
  WriteFloat(s, "Drag", Drag);
  WriteBool(s, "IsKinematic", IsKinematic);
  WriteBool(s, "IsGravity", IsGravity);
  WriteFloat(s, "Gravity", physicsSettings.Gravity);
  WriteFloat(s, "Wind", physicsSettings.Wind);
}

void PhysicsComponent::Read(Serializer& s) {
  Component::Read(s);
  ReadVec2(s, "Acceleration", Acceleration);
  ReadVec2(s, "Velocity", Velocity);
  ReadFloat(s, "Mass", Mass);
  ReadFloat(s, "InverseMass", InverseMass);
  ReadFloat(s, "Drag", Drag);
  ReadBool(s, "IsKinematic", IsKinematic);
  ReadBool(s, "IsGravity", IsGravity);
  // The shared settings: a block without these lines reads them as 0.
  ReadFloat(s, "Gravity", physicsSettings.Gravity);
  ReadFloat(s, "Wind", physicsSettings.Wind);
}

void PhysicsComponent::CopyFrom(const Component& other) {
  if (other.GetTypeId() != kTypeId) return;
  const auto& o = static_cast<const PhysicsComponent&>(other);
  Acceleration = o.Acceleration;
  Velocity = o.Velocity;
  Mass = o.Mass;
  InverseMass = o.InverseMass;
  Drag = o.Drag;
  IsKinematic = o.IsKinematic;
  IsGravity = o.IsGravity;
}

void PhysicsComponent::Update(float dt) {
  (void)dt;
  if (owner == nullptr) return;
  Position = Pooled<TransformComponent>::Resolve(owner->transform).Translate;
  if (IsKinematic) return;
  const float g = IsGravity ? 1.0f : 0.0f;
  const Vec2 a = Acceleration + Vec2{physicsSettings.Wind * g, physicsSettings.Gravity * g} + Force - Velocity * Drag;
  LastAcceleration = a;
  Force = Vec2{};
  // Explicit Euler: the position moves with the velocity from before this step.
  Position += Velocity * TimeStep;
  Velocity += a * TimeStep;
}

void PhysicsComponent::Activate() {
  Component::Activate();
  Acceleration = Vec2{};
  Velocity = Vec2{};
  Force = Vec2{};
  Mass = 1.0f;
  InverseMass = 1.0f;
  Drag = kDefaultDrag;
  TimeStep = kDefaultTimeStep;
  IsKinematic = false;
  IsGravity = false;
  name = "Physics";
  SendComponentMessage(ComponentMessage(MessageType::Created, GetHandle()));
}

void PhysicsComponent::Deactivate() {
  SendComponentMessage(ComponentMessage(MessageType::Removed, GetHandle()));
  Component::Deactivate();
}

}  // namespace TarnEngine
