/*
 * Binds a check box to its named bool property when the scene starts and flips that property each
 * time the menu activates it.
 */
#include "game/frontend/UICheckBox.h"

#include "game/gameplay/BehaviourPool.h"

namespace TarnEngine {

TARN_BEHAVIOUR(UICheckBox);

void UICheckBox::Initialize() {
  UIBase::Initialize();
  const ToggleAction* set = FindNamed(toggleActions, Action);
  const ToggleQuery* get = FindNamed(toggleQueries, Action);
  target = set != nullptr ? *set : ToggleAction{};
  // A missing or empty query leaves it unchecked.
  Checked = get != nullptr && *get && (*get)();
  SetPictureFrame(Checked ? 1 : 0);
}

void UICheckBox::ActivateAction() {
  Checked = !Checked;
  if (target) target(Checked);
}

}  // namespace TarnEngine
