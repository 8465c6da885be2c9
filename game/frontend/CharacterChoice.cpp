/*
 * Defines the shared character picks (zero-filled at start) and the level name.
 */
#include "game/frontend/CharacterChoice.h"

namespace TarnEngine {

std::array<int32_t, kChoicePlayerSlots> chosenCharacterClass{};
std::string currentLevelName;

}  // namespace TarnEngine
