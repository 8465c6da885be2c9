#include "game/gameplay/Switch.h"

#include "engine/scene/Scene.h"
#include "game/gameplay/BehaviourPool.h"

namespace TarnEngine {

TARN_BEHAVIOUR(Switch);

namespace {
// Every behaviour type (the game's 13-35, and any a test adds) and no engine type has a
// logic resolver.
bool IsBehaviourType(uint32_t typeNumber) {
  return IsTableIndex(typeNumber) && logicResolvers[typeNumber] != nullptr;
}
}  // namespace

void Switch::Initialize() {
  target = nullHandle;
  const GameObject* aimedAt = currentScene != nullptr ? currentScene->FindObject(SwitchTarget) : nullptr;
  if (aimedAt == nullptr) return;
  for (const ObjectHandle& component : aimedAt->components) {
    if (IsBehaviourType(component.typeId)) {
      target = component;
      return;
    }
  }
}

void Switch::Fire() {
  if (target.IsNull() || !IsBehaviourType(target.typeId)) return;
  LogicComponent& behaviour = logicResolvers[target.typeId](target);
  // The target may have been released (or its slot handed to another) since the scene
  // started; only the behaviour the switch found is set off.
  if (!behaviour.InUse() || behaviour.Generation() != target.generation || !behaviour.IsAlive()) return;
  behaviour.OnSwitch();
}

}  // namespace TarnEngine
