#pragma once
#include "engine/core/System.h"
#include "engine/object/ObjectFactory.h"
#include "engine/object/Pool.h"
#include "engine/object/PoolCapacities.h"
#include "engine/scene/TransformComponent.h"
#include "engine/scene/UIComponent.h"

namespace TarnEngine {

// Owns the transform and UI component pools. Transforms need no update; every live UI
// component gets its Update each frame, whether or not a scene plays.
class TransformSystem : public System {
 public:
  explicit TransformSystem(Core& core);
  void HandleMessage(const Message& message) override;
  void Initialize() override;
  void Update(float dt) override;
  void Shutdown() override;

  ComponentFactory<TransformComponent>& Transforms() { return transforms_; }
  ComponentFactory<UIComponent>& UIComponents() { return uiComponents_; }

 private:
  Pool<TransformComponent> transformPool_{PoolCapacityOf<TransformComponent>()};
  ComponentFactory<TransformComponent> transforms_{transformPool_};
  Pool<UIComponent> uiPool_{PoolCapacityOf<UIComponent>()};
  ComponentFactory<UIComponent> uiComponents_{uiPool_};
};

}  // namespace TarnEngine
