#pragma once
#include "engine/object/NamedActions.h"
#include "game/frontend/UIBase.h"

namespace TarnEngine {

// Toggles the bool property its "Action" key names ("FullScreen"). The picture has two
// frames, unchecked (0) and checked (1); it shows the property's state when the scene
// starts, and afterwards the menu keeps it in step.
class UICheckBox final : public FieldComponent<UICheckBox, UIBase> {
 public:
  TARN_COMPONENT_TYPE(UICheckBox)

  // Binds to the property's setter and reads its state.
  void Initialize() override;
  // Flips the state and hands it to the property.
  void ActivateAction() override;

  bool Checked = false;
  // The property's setter; empty when the name is not a registered bool property.
  ToggleAction target;

  // The state comes from the property when the scene starts, never from another widget.
  static constexpr auto Fields() {
    using T = UICheckBox;
    return FieldList(UIBase::Fields(), State(&T::Checked), State(&T::target));
  }
};

}  // namespace TarnEngine
