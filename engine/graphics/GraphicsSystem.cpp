#include "engine/graphics/GraphicsSystem.h"

namespace TarnEngine {

GraphicsSystem::GraphicsSystem(Core& core, float nearPlane, float farPlane)
    : System(core), nearPlane(nearPlane), farPlane(farPlane) {}

void GraphicsSystem::HandleMessage(const Message& message) { (void)message; }

void GraphicsSystem::Initialize() {}

void GraphicsSystem::Update(float dt) { (void)dt; }

void GraphicsSystem::Shutdown() {}

}  // namespace TarnEngine
