#pragma once
// Finding what a behaviour works with in the scene that plays: components of objects
// looked up by name, and the player a per-type instance counter binds to.
#include <cstdint>
#include <string_view>

#include "engine/object/ObjectHandle.h"

namespace TarnEngine {

class Component;
class PlayerController;
class TransformComponent;

// The first component of type number `typeNumber` of the first live object named
// `objectName` in the current scene; the null handle when there is no scene, no such
// object or no such component.
ObjectHandle FindComponentOfObject(std::string_view objectName, int32_t typeNumber);

template <typename T>
ComponentHandle<T> FindComponentOf(std::string_view objectName) {
  return ComponentHandle<T>(FindComponentOfObject(objectName, T::kTypeId));
}

// Counts one more instance of a per-type counter and returns the PlayerController of
// "Player" + the new count (the first instance binds to "Player1", the second to
// "Player2"); the null handle when there is no such player.
ComponentHandle<PlayerController> BindNextPlayer(int32_t& instanceCount);

// The transform of a component's owner; the default instance when it has none.
TransformComponent& OwnerTransform(const Component& component);

}  // namespace TarnEngine
