// The text-format slots of objects, game objects and components.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace TarnEngine {

void Object::Write(Serializer& serializer) { (void)serializer; }

void Object::Read(Serializer& serializer) { (void)serializer; }

void GameObject::Write(Serializer& serializer) {
  Object::Write(serializer);
  for (const ObjectHandle& handle : components) {
    if (handle.typeId >= static_cast<uint32_t>(kComponentTypeCount)) continue;
    if (const ComponentResolver resolve = componentResolvers[handle.typeId]) resolve(handle).Write(serializer);
  }
}

void GameObject::Read(Serializer& serializer) {
  for (const ObjectHandle& handle : components) {
    if (handle.typeId >= static_cast<uint32_t>(kComponentTypeCount)) continue;
    if (const ComponentResolver resolve = componentResolvers[handle.typeId]) resolve(handle).Read(serializer);
  }
}

void Component::Write(Serializer& serializer) { (void)serializer; }

void Component::Read(Serializer& serializer) { (void)serializer; }

}  // namespace TarnEngine
