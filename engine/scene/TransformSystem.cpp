/*
 * Registers the transform and UI component factories when constructed; each Update steps only the
 * live UI components, and the other system hooks do nothing.
 */
#include "engine/scene/TransformSystem.h"

namespace TarnEngine {

TransformSystem::TransformSystem(Core& core) : System(core) {
  RegisterComponentFactory(transforms_);
  RegisterComponentFactory(uiComponents_);
}

void TransformSystem::HandleMessage(const Message& message) { (void)message; }

void TransformSystem::Initialize() {}

void TransformSystem::Update(float dt) {
  for (UIComponent& ui : uiPool_) {
    if (ui.IsAlive()) ui.Update(dt);
  }
}

void TransformSystem::Shutdown() {}

}  // namespace TarnEngine
