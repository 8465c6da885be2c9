#pragma once
// Checked lookups for behaviours that keep handles from one frame to a later one.
//
// A behaviour finds the objects it works with once (Initialize) and keeps their handles;
// by the time it uses one, the object may have been destroyed or the level reloaded. So
// every kept handle is resolved through the checked path here, and a handle that no
// longer names its object gives nullptr, which the caller skips.
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectFactory.h"
#include "engine/scene/Scene.h"

namespace TarnEngine {

// The first live object of the current scene named exactly `objectName`; null when
// there is none (or no scene).
inline ObjectHandle FindSceneObject(std::string_view objectName) {
  return currentScene != nullptr ? currentScene->FindObjectHandle(objectName) : nullHandle;
}

// The object a kept handle still names, or nullptr.
inline GameObject* LiveObject(const ObjectHandle& handle) { return Pooled<GameObject>::TryResolve(handle); }

// The component a kept handle still names, or nullptr.
template <typename T>
T* LiveComponent(const ObjectHandle& handle) {
  return Pooled<T>::TryResolve(handle);
}

// The handle of the first component of type T on `object`; null without one.
template <typename T>
ComponentHandle<T> ComponentOf(const GameObject* object) {
  return object != nullptr ? ComponentHandle<T>(object->FindComponent(T::kTypeId)) : ComponentHandle<T>{};
}

// The first component of type T on the object a kept handle names, or nullptr.
template <typename T>
T* LiveComponentOn(const ObjectHandle& objectHandle) {
  return LiveComponent<T>(ComponentOf<T>(LiveObject(objectHandle)));
}

}  // namespace TarnEngine
