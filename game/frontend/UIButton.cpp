/*
 * Registers UIButton's pool and fires the event named by Action.
 */
#include "game/frontend/UIButton.h"

#include "engine/object/NamedActions.h"
#include "game/gameplay/BehaviourPool.h"

namespace TarnEngine {

TARN_BEHAVIOUR(UIButton);

void UIButton::ActivateAction() { CallAction(Action); }

}  // namespace TarnEngine
