#pragma once
#include "engine/object/Messenger.h"

namespace TarnEngine {

class Core;

// Base of the seven engine systems. The core keeps them in one ordered list and
// walks it for Initialize, Update, Shutdown and message broadcast.
class System : public Messenger {
 public:
  explicit System(Core& core) : core_(core) {}
  System(const System&) = delete;
  System& operator=(const System&) = delete;

  void HandleMessage(const Message& message) override = 0;
  // Broadcasts to every system in list order, this one included.
  void SendMessage(const Message& message) override;
  virtual void Initialize() {}
  virtual void Update(float dt) { (void)dt; }
  virtual void Shutdown() {}
  virtual ~System() = default;

 protected:
  Core& core_;
};

}  // namespace TarnEngine
