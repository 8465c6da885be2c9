#pragma once
#include "engine/core/System.h"

namespace TarnEngine {

class LogicSystem : public System {
 public:
  explicit LogicSystem(Core& core);
  void HandleMessage(const Message& message) override;
  void Initialize() override;
  void Update(float dt) override;
  void Shutdown() override;
};

}  // namespace TarnEngine
