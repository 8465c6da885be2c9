#include "engine/physics/CollisionSystem.h"

namespace TarnEngine {

CollisionSystem::CollisionSystem(Core& core) : System(core) {}

void CollisionSystem::HandleMessage(const Message& message) { (void)message; }

void CollisionSystem::Initialize() {}

void CollisionSystem::Update(float dt) { (void)dt; }

void CollisionSystem::Shutdown() {}

}  // namespace TarnEngine
