#pragma once
#include "engine/object/Message.h"

namespace TarnEngine {

// Anything that takes part in engine messaging: the systems, and (through
// ObjectMessenger) game objects and components.
class Messenger {
 public:
  virtual void HandleMessage(const Message& message) = 0;
  virtual void SendMessage(const Message& message) = 0;

 protected:
  Messenger() = default;
  Messenger(const Messenger&) = default;
  Messenger& operator=(const Messenger&) = default;
  ~Messenger() = default;
};

}  // namespace TarnEngine
