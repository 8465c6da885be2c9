#pragma once
#include "engine/object/Message.h"
#include "engine/object/ObjectHandle.h"

namespace TarnEngine {

// A message from one component to every component of its game object ("Created" and
// "Removed"); `handle` is the component the message is about.
class ComponentMessage : public Message {
 public:
  ComponentMessage(MessageType type, const ObjectHandle& handle) : Message(type), handle(handle) {}
  ComponentMessage(uint32_t id, const ObjectHandle& handle) : Message(id), handle(handle) {}

  // "Created" or "Removed"; empty for any other id.
  const std::string& GetName() const override;

  ObjectHandle handle;
};

// A contact notification from the collision system; `handle` is the other object's
// collider (a box collider when its type number is 6, otherwise a circle collider).
class CollisionMessage : public ComponentMessage {
 public:
  CollisionMessage(MessageType type, const ObjectHandle& handle) : ComponentMessage(type, handle) {}
  CollisionMessage(uint32_t id, const ObjectHandle& handle) : ComponentMessage(id, handle) {}

  // "OnCollisionEnter" ... "OnTriggerExit" for ids 14-19; empty for any other id.
  const std::string& GetName() const override;
};

}  // namespace TarnEngine
