// The text-format slots of objects, game objects and components.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/serialization/Serializer.h"

namespace TarnEngine {

void Object::Write(Serializer& serializer) { WriteObjectHeader(serializer, name); }

void Object::Read(Serializer& serializer) { (void)serializer; }

// The object header is read by the scene reader, which creates the object under that
// name; the object itself reads from its "Tag" on.
void GameObject::Write(Serializer& serializer) {
  Object::Write(serializer);
  WriteInt(serializer, "Tag", tag);
  for (const ObjectHandle& handle : components) {
    if (!IsTableIndex(handle.typeId)) continue;
    if (const ComponentResolver resolve = componentResolvers[handle.typeId]) resolve(handle).Write(serializer);
  }
}

void GameObject::Read(Serializer& serializer) {
  ReadInt(serializer, "Tag", tag);
  for (const ObjectHandle& handle : components) {
    if (!IsTableIndex(handle.typeId)) continue;
    if (const ComponentResolver resolve = componentResolvers[handle.typeId]) resolve(handle).Read(serializer);
  }
}

// Types that store keys write them after this header; types that store nothing write
// only the header.
void Component::Write(Serializer& serializer) { WriteComponentHeader(serializer, GetTypeName()); }

void Component::Read(Serializer& serializer) { (void)serializer; }

}  // namespace TarnEngine
