#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace TarnEngine {

// What the character-select screen hands to the match it starts. Both values outlive
// the scene switch (they are process-wide) and keep their last values between matches,
// so a replay starts the same level with the same characters.

// Player slots the table has room for; the game seats two players (slots 0 and 1).
inline constexpr int32_t kChoicePlayerSlots = 4;

// The character class picked for each player slot, indexed by the player index
// (0 = player 1): 1-7 the seven characters, 8 the secret one only a random pick gives,
// 0 = nothing picked (the player keeps the class its scene gives it). Written when a
// player readies up; read by the player controller when it initialises.
extern std::array<int32_t, kChoicePlayerSlots> chosenCharacterClass;

// The scene name of the level last started from the level choice; empty before the
// first. Screens that restart the same level load this name.
extern std::string currentLevelName;

}  // namespace TarnEngine
