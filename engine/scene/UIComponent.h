#pragma once
#include "engine/object/Fields.h"
#include "engine/object/Vectors.h"

namespace TarnEngine {

// Pins its owner to a place on the screen. The transform system owns the pool and calls
// Update on every live one each frame, also while no scene plays or the game is paused.
class UIComponent : public FieldComponent<UIComponent> {
 public:
  TARN_COMPONENT_TYPE(UIComponent)

  // Places the owner's transform in front of the active camera: Translate at the point
  // seen at UIPosition one unit ahead of the eye, ZIndex that point's depth in
  // ten-thousandths, Scale UIScale in view half-heights (x widened by the aspect).
  void Update(float dt) override;

  // Screen position, x and y in [-1, 1], (0, 0) the centre, y up.
  Vec2 UIPosition{0.0f, 0.0f};
  // Size as a fraction of the half-height of the view.
  Vec2 UIScale{0.1f, 0.1f};

  static constexpr auto Fields() {
    using T = UIComponent;
    return FieldList(Key("UIPosition", &T::UIPosition), Key("UIScale", &T::UIScale));
  }
};

}  // namespace TarnEngine
