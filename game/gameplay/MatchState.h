#pragma once
// Process-wide match state shared by the gameplay behaviours and the screens around a
// match. Gravity and wind live with the physics bodies (engine/physics/PhysicsComponent.h).
#include <array>
#include <cstdint>
#include <string>

#include "engine/object/ObjectHandle.h"

namespace TarnEngine {

// Ball holder value when no player holds the ball.
inline constexpr int32_t kNoBallHolder = -1;

// Player index (0-3) of the player who holds the ball, or kNoBallHolder. Players take and
// give it up; the hoop clears it when it takes the ball out of play.
extern int32_t ballHolder;

// The character class picked for each player slot on the select screen, indexed by
// player index (0 = player 1): 1-7 the seven characters, 8 the secret one only a random
// pick gives, 0 = none picked, so a level started directly plays the classes its file
// names. Written when a player readies up and kept between matches, so a replay plays
// the same characters.
extern std::array<int32_t, 4> chosenClass;

// The level last started from the level choice (empty before the first), so the
// screens after a match can start it again.
extern std::string currentLevelName;

// Claimed player indices (low nibble) and input slots (high nibble) of the live player
// controllers: the first controller activated plays as player 1.
extern uint8_t playerSlotMask;

// What a finished match hands to the end screen.
struct MatchRecord {
  int32_t score1 = 0;
  int32_t score2 = 0;
  int32_t shots1 = 0;
  int32_t shots2 = 0;
  int32_t snatches1 = 0;
  int32_t snatches2 = 0;
  float maxMultiplier1 = 0.0f;
  float maxMultiplier2 = 0.0f;
  float possession1 = 0.0f;
  float possession2 = 0.0f;
};

// How the end of a match reaches the two screens around it, whose classes the match
// flow does not know: the end screen and the pause menu each fill in their entry when
// their pool is built (their OnPoolCreated). Each entry gets the level's object of that
// name ("EndStats", "PauseMenu") and finds its own component on it. A level without
// the object, or a build without the entry, leaves that part out; the match still ends.
struct MatchScreenHooks {
  // Hands the record to the EndStats component of `endStatsObject` and shows it.
  void (*showEndStats)(const ObjectHandle& endStatsObject, const MatchRecord& record) = nullptr;
  // Locks the PauseMenu component of `pauseMenuObject` (it ignores "Pause" from then
  // on) and hides it.
  void (*lockPauseMenu)(const ObjectHandle& pauseMenuObject) = nullptr;
};

extern MatchScreenHooks matchScreenHooks;

// The ball holder, chosen classes and level name back to those of a fresh start. The
// slot mask is left alone: live controllers own their bits.
void ResetMatchState();

}  // namespace TarnEngine
