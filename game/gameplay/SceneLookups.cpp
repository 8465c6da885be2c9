/*
 * Looks up components by object name in the current scene, and binds per-type instance counters to
 * players.
 */
#include "game/gameplay/SceneLookups.h"

#include <cstdio>

#include "engine/object/ObjectFactory.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformComponent.h"
#include "game/gameplay/PlayerController.h"

namespace TarnEngine {

ObjectHandle FindComponentOfObject(std::string_view objectName, int32_t typeNumber) {
  if (currentScene == nullptr) return nullHandle;
  const GameObject* object = currentScene->FindObject(objectName);
  return object != nullptr ? object->FindComponent(typeNumber) : nullHandle;
}

ComponentHandle<PlayerController> BindNextPlayer(int32_t& instanceCount) {
  ++instanceCount;
  char name[24];
  // The count rises first, so a counter reset to 0 binds to Player1. 24 chars hold "Player" plus
  // any int.
  std::snprintf(name, sizeof name, "Player%d", static_cast<int>(instanceCount));
  return FindComponentOf<PlayerController>(name);
}

TransformComponent& OwnerTransform(const Component& component) {
  // An ownerless component gets whatever the null handle resolves to, so a reference is still
  // returned.
  if (component.owner == nullptr) return Pooled<TransformComponent>::Resolve(nullHandle);
  return Pooled<TransformComponent>::Resolve(component.owner->transform);
}

}  // namespace TarnEngine
