#pragma once
// The events menu buttons fire by name (a button's "Action" key), in one place:
//
//   "LoadLevel<name>"   loads scene <name>; the scene system registers one per scene file
//   "QuitGame"          ends the game; registered by the core
//   "ReplayLevel"       starts the level that was started last (currentLevelName, kept in
//                       the match state) again; nothing before a level was started
//   "ToggleHowToPlay"   opens or closes the how-to-play panel of the main or pause menu
//   "PromptQuit"        the quit prompt replaces its menu ("CancelQuit" gives it back)
//
// "ReplayLevel" is registered with the menu pools; the last three by the menu that
// serves them, when its scene starts.
#include <string>
#include <string_view>

#include "game/gameplay/MatchState.h"

namespace TarnEngine {

inline constexpr std::string_view kReplayLevelEvent = "ReplayLevel";

// Loads the scene through its "LoadLevel" event; false when no scene of that name was
// found at start-up.
bool LoadScene(std::string_view sceneName);

// Registers "ReplayLevel".
void RegisterMenuEvents();

}  // namespace TarnEngine
