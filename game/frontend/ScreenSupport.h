#pragma once
// What the front-end screens share: reaching the objects of their scene by name, moving
// on to another scene, and the gamepad tests they read input with.
#include <cstdint>
#include <string>

#include "game/frontend/MenuEvents.h"
#include <string_view>

#include "engine/input/Gamepad.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"

namespace TarnEngine {

// The first component of type T on the first live object of the current scene named
// `objectName`; the null handle when there is no scene, no such object, or the object
// has no T. Screens look their objects up once, when the scene starts.
template <typename T>
ComponentHandle<T> FindNamedComponent(std::string_view objectName) {
  if (currentScene == nullptr) return {};
  GameObject* object = currentScene->FindObject(objectName);
  if (object == nullptr) return {};
  return ComponentHandle<T>(object->FindComponent(T::kTypeId));
}

// The first component of type T on the owner of `component`; the null handle when it
// has no owner or no T.
template <typename T>
ComponentHandle<T> FindOwnComponent(const Component& component) {
  if (component.owner == nullptr) return {};
  return ComponentHandle<T>(component.owner->FindComponent(T::kTypeId));
}

// The component behind a handle kept since the scene started, or nullptr when the
// object never had it or it is gone.
template <typename T>
T* Live(const ComponentHandle<T>& handle) {
  return Pooled<T>::TryResolve(handle);
}


// A pad whose last two polls succeeded (the input layer's "connected for play").
bool PadConnected(int32_t pad);
// A button of `mask` newly pressed on pad `pad`, which must be connected.
bool PadTriggered(int32_t pad, uint16_t mask);
// The same on any of the four pads.
bool AnyPadTriggered(uint16_t mask);

enum class StickDirection { kLeft, kRight, kUp, kDown };
// Past this deflection along a direction the left stick counts as pushed that way.
inline constexpr float kStickPushThreshold = 0.6f;
// The left stick of pad `pad` crossed the threshold toward `direction` with this poll:
// one step per push, however long the stick is held there.
bool StickPushed(int32_t pad, StickDirection direction);

}  // namespace TarnEngine
