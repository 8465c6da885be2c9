#pragma once
#include <cstdint>

#include "engine/object/NamedActions.h"
#include "game/frontend/UIBase.h"

namespace TarnEngine {

// Steps the float property its "Action" key names ("SFXVolume", "ScreenShake") in
// tenths. The picture has eleven frames, one per level 0-10.
class UISlider final : public FieldComponent<UISlider, UIBase> {
 public:
  TARN_COMPONENT_TYPE(UISlider)

  static constexpr int32_t kMaxLevel = 10;

  // Binds to the property's setter and starts at its level, at least 1: the lowest bar
  // stays visible when the scene starts, though Decrease can still reach 0.
  void Initialize() override;
  // Hands Level / 10 to the property.
  void ActivateAction() override;
  // One level down (not below 0) or up (not above 10), then ActivateAction.
  void Decrease() override;
  void Increase() override;

  int32_t Level = 0;
  // The property's setter; empty when the name is not a registered float property.
  SliderAction target;

  // The level comes from the property when the scene starts, never from another widget.
  static constexpr auto Fields() {
    using T = UISlider;
    return FieldList(UIBase::Fields(), State(&T::Level), State(&T::target));
  }

 private:
  void ShowLevel();
};

}  // namespace TarnEngine
