#include "engine/physics/PhysicsSystem.h"

namespace TarnEngine {

PhysicsSystem::PhysicsSystem(Core& core) : System(core) {}

void PhysicsSystem::HandleMessage(const Message& message) { (void)message; }

void PhysicsSystem::Initialize() {}

void PhysicsSystem::Update(float dt) { (void)dt; }

void PhysicsSystem::Shutdown() {}

}  // namespace TarnEngine
