#include "engine/scene/SceneSystem.h"

namespace TarnEngine {

SceneSystem::SceneSystem(Core& core) : System(core) {}

void SceneSystem::HandleMessage(const Message& message) { (void)message; }

void SceneSystem::Initialize() {}

void SceneSystem::Update(float dt) { (void)dt; }

void SceneSystem::Shutdown() {}

}  // namespace TarnEngine
