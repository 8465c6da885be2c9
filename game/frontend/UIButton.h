#pragma once
#include "game/frontend/UIBase.h"

namespace TarnEngine {

// Fires the named event its "Action" key names ("LoadLevelMainMenu", "QuitGame", ...).
// Its fields are UIBase's.
class UIButton final : public FieldComponent<UIButton, UIBase> {
 public:
  TARN_COMPONENT_TYPE(UIButton)

  // Looks the event up by name at the moment it fires, so an event registered after the
  // scene was read (a menu activating later) is found; an unknown name does nothing.
  void ActivateAction() override;
};

}  // namespace TarnEngine
