/*
 * Owns the body pool and steps every live body once per frame. Positions are written back to
 * transforms only after every body has stepped.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformComponent.h"

namespace TarnEngine {

PhysicsSystem::PhysicsSystem(Core& core)
    : System(core), pool_(PoolCapacityOf<PhysicsComponent>()), factory_(pool_) {
  RegisterComponentFactory(factory_);
}

void PhysicsSystem::HandleMessage(const Message& message) { (void)message; }

void PhysicsSystem::Update(float dt) {
  (void)dt;
  // Unlike collision, a paused game stops integration.
  if (!scenePlaying || gamePaused) return;
  Step();
}

void PhysicsSystem::Step() {
  for (PhysicsComponent& body : pool_) {
    // Each body's own TimeStep is passed, but Update ignores its argument.
    if (body.IsAlive()) body.Update(body.TimeStep);
  }
  // Written back only after every body stepped, as gameplay expects a consistent frame.
  for (PhysicsComponent& body : pool_) {
    if (body.IsAlive() && body.owner != nullptr) {
      Pooled<TransformComponent>::Resolve(body.owner->transform).Translate = body.Position;
    }
  }
}

}  // namespace TarnEngine
