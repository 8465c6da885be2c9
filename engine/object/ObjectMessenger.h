#pragma once
#include "engine/object/Messenger.h"

namespace TarnEngine {

class CollisionMessage;
class ComponentMessage;

// The messenger side of game objects and components: engine messages (slots 0-1) plus
// the component and collision messages that travel inside one game object (slots 2-5).
class ObjectMessenger : public Messenger {
 public:
  virtual void HandleCollisionMessage(const CollisionMessage& message) = 0;
  virtual void HandleComponentMessage(const ComponentMessage& message) = 0;
  virtual void SendCollisionMessage(const CollisionMessage& message) = 0;
  virtual void SendComponentMessage(const ComponentMessage& message) = 0;

 protected:
  ObjectMessenger() = default;
  ObjectMessenger(const ObjectMessenger&) = default;
  ObjectMessenger& operator=(const ObjectMessenger&) = default;
  ~ObjectMessenger() = default;
};

}  // namespace TarnEngine
