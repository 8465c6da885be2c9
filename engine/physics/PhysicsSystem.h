#pragma once
#include "app/System.h"

namespace TarnEngine {

class PhysicsSystem : public System {
 public:
  explicit PhysicsSystem(Core& core);
  void HandleMessage(const Message& message) override;
  void Initialize() override;
  void Update(float dt) override;
  void Shutdown() override;
};

}  // namespace TarnEngine
