#include "game/gameplay/LogicSystem.h"

namespace TarnEngine {

LogicSystem::LogicSystem(Core& core) : System(core) {}

void LogicSystem::HandleMessage(const Message& message) { (void)message; }

void LogicSystem::Initialize() {}

void LogicSystem::Update(float dt) { (void)dt; }

void LogicSystem::Shutdown() {}

}  // namespace TarnEngine
