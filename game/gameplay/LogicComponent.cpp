/*
 * Gives the OnSwitch slot an empty default, so behaviours that ignore switches need no override.
 */
#include "game/gameplay/LogicComponent.h"

namespace TarnEngine {

void LogicComponent::OnSwitch() {}

}  // namespace TarnEngine
