#pragma once
// The events menu buttons fire by name (a button's "Action" key), in one place:
//
//   "LoadLevel<name>"   loads scene <name>; the scene system registers one per scene file
//   "QuitGame"          ends the game; registered by the core
//   "ReplayLevel"       starts the level that was started last (currentLevelName) again
//   "ToggleHowToPlay"   opens or closes the how-to-play panel of the main or pause menu
//   "PromptQuit"        the quit prompt replaces its menu ("CancelQuit" gives it back)
//
// "ReplayLevel" is registered with the menu pools; the last three by the menu that
// serves them, when its scene starts.
#include <string>
#include <string_view>

namespace TarnEngine {

inline constexpr std::string_view kReplayLevelEvent = "ReplayLevel";

// The level started last; the level choice sets it when it starts one. Empty until a
// level has been started, and "ReplayLevel" then does nothing.
extern std::string currentLevelName;

// Loads the scene through its "LoadLevel" event; false when no scene of that name was
// found at start-up.
bool LoadScene(std::string_view sceneName);

// Registers "ReplayLevel".
void RegisterMenuEvents();

}  // namespace TarnEngine
