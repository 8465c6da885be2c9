#pragma once
#include "engine/object/Fields.h"
#include "engine/object/Vectors.h"

namespace TarnEngine {

// Gravity (along y, negative is down) and wind (along x) shared by every body. Every
// physics block of a scene file carries them, so the last one read decides; they keep
// their values across scene loads otherwise.
struct PhysicsSettings {
  float Gravity = -9.8f;
  float Wind = 0.0f;
};
extern PhysicsSettings physicsSettings;

// A moving body: explicit Euler over a fixed step from its own acceleration, gravity and
// wind, a one-step force and linear drag. The transform is the position's home; the
// physics system copies it in and out around each step.
class PhysicsComponent : public FieldComponent<PhysicsComponent> {
 public:
  TARN_COMPONENT_TYPE(PhysicsComponent)

  static constexpr float kDefaultTimeStep = 1.0f / 60.0f;
  static constexpr float kDefaultDrag = 0.99f;

  // One integration step of TimeStep seconds; dt is not used.
  void Update(float dt) override;
  // Resets the settings and tells the object's colliders about the body.
  void Activate() override;
  // Tells the colliders the body is gone, then frees the slot.
  void Deactivate() override;

  Vec2 Acceleration;
  Vec2 Velocity;
  // Working position of the current step.
  Vec2 Position;
  // An extra acceleration for the next step only (not divided by mass).
  Vec2 Force;
  // The total acceleration of the last step; kept across activations.
  Vec2 LastAcceleration;
  float Mass = 1.0f;
  // Stored apart from Mass and not recomputed when Mass changes.
  float InverseMass = 1.0f;
  float Drag = kDefaultDrag;
  float TimeStep = kDefaultTimeStep;
  bool IsKinematic = false;
  bool IsGravity = false;

  static constexpr auto Fields() {
    using T = PhysicsComponent;
    return FieldList(Key("Acceleration", &T::Acceleration), Key("Velocity", &T::Velocity), Key("Mass", &T::Mass),
                     Key("InverseMass", &T::InverseMass), Key("Drag", &T::Drag), Key("IsKinematic", &T::IsKinematic),
                     Key("IsGravity", &T::IsGravity),
                     // Every block carries the shared settings: the last block read decides
                     // them, and a block without these lines reads them as 0.
                     Shared("Gravity", &physicsSettings.Gravity), Shared("Wind", &physicsSettings.Wind),
                     State(&T::Force), State(&T::TimeStep));
  }
};

}  // namespace TarnEngine
