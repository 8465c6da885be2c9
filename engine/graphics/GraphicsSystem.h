#pragma once
#include "app/System.h"

namespace TarnEngine {

// Renders the frame; listed last so it draws what every other system produced.
class alignas(16) GraphicsSystem : public System {
 public:
  GraphicsSystem(Core& core, float nearPlane, float farPlane);
  void HandleMessage(const Message& message) override;
  void Initialize() override;
  void Update(float dt) override;
  void Shutdown() override;

  float nearPlane;
  float farPlane;
};

}  // namespace TarnEngine
