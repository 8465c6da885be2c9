#pragma once
#include "engine/core/System.h"
#include "engine/object/ObjectFactory.h"
#include "engine/physics/PhysicsComponent.h"

namespace TarnEngine {

// Steps every body once per frame by its fixed time step while a scene plays and is
// not paused. The step is fixed, so the simulation runs at the frame rate.
class PhysicsSystem : public System {
 public:
  explicit PhysicsSystem(Core& core);
  void HandleMessage(const Message& message) override;
  void Update(float dt) override;

  // One step of every live body, then every position written back (tests drive it).
  void Step();

  Pool<PhysicsComponent>& Bodies() { return pool_; }

 private:
  Pool<PhysicsComponent> pool_;
  ComponentFactory<PhysicsComponent> factory_;
};

}  // namespace TarnEngine
