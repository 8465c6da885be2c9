#pragma once
#include "game/frontend/BaseMenu.h"

namespace TarnEngine {

// The options screen: the sliders "BGMVolumeSlider", "SFXVolumeSlider", "ShakeSlider",
// the check box "SetFullScreen" and the button "BackToMenu". Left and Right step the
// selected slider. The full-screen box's picture follows the window's real state each
// frame, however it changed.
class OptionsMenu final : public FieldComponent<OptionsMenu, BaseMenu> {
 public:
  TARN_COMPONENT_TYPE(OptionsMenu)

  // The sliders' pictures are wide: the indicator keeps well clear of them.
  static constexpr float kOptionsIndicatorGap = 0.96f;

  void Activate() override;
  void Initialize() override;
  void Update(float dt) override;

  ObjectHandle fullScreenPictureHandle = nullHandle;

  static constexpr auto Fields() {
    using T = OptionsMenu;
    return FieldList(BaseMenu::Fields(), State(&T::fullScreenPictureHandle));
  }
};

}  // namespace TarnEngine
