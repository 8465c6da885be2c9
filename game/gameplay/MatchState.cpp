/*
 * Defines the shared match globals at their fresh-start values; ResetMatchState restores them all
 * except the slot mask.
 */
#include "game/gameplay/MatchState.h"

namespace TarnEngine {

int32_t ballHolder = kNoBallHolder;
std::array<int32_t, 4> chosenClass{};
std::string currentLevelName;
uint8_t playerSlotMask = 0;
MatchScreenHooks matchScreenHooks;

void ResetMatchState() {
  ballHolder = kNoBallHolder;
  chosenClass = {};
  currentLevelName.clear();
}

}  // namespace TarnEngine
