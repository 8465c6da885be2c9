#include "engine/scene/TransformSystem.h"

namespace TarnEngine {

TransformSystem::TransformSystem(Core& core) : System(core) {}

void TransformSystem::HandleMessage(const Message& message) { (void)message; }

void TransformSystem::Initialize() {}

void TransformSystem::Update(float dt) { (void)dt; }

void TransformSystem::Shutdown() {}

}  // namespace TarnEngine
