#pragma once
// The order in which the logic system builds and updates the behaviour pools: the one
// place that decides it. The update order is behaviour, not style: input queries hand a
// key press to the first behaviour that asks, so whoever updates first wins it.
//
// Adding a behaviour type: put its type number into exactly one of the three update
// lists below, where it should run. Pools are built in `kCreation` order first; a
// registered type missing from it is built afterwards, in type-number order.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/object/TypeNumbers.h"
#include "game/GameTypes.h"

namespace TarnEngine {

struct BehaviourOrder {
  // Pool construction order.
  std::span<const int32_t> creation;
  // Updated in this order while the game is not paused.
  std::span<const int32_t> gameplay;
  // Updated in this order only while the game is paused.
  std::span<const int32_t> paused;
  // Updated in this order every frame, after the list above.
  std::span<const int32_t> always;
  // The menus that hear engine messages: "Play" and "Pause" go to the pause menu,
  // Window_Close to the quit menu.
  int32_t pauseMenu = TypeNumber::PauseMenu;
  int32_t quitMenu = TypeNumber::QuitMenu;
};

namespace GameBehaviourOrder {
inline constexpr auto kCreation = std::to_array<int32_t>({
    TypeNumber::PlayerController,
    TypeNumber::BallIndicator,
    TypeNumber::PlayerName,
    TypeNumber::SplashScreen,
    TypeNumber::CharacterScreen,
    TypeNumber::HoopBehaviour,
    TypeNumber::HoopColliderBehaviour,
    TypeNumber::LevelBehaviour,
    TypeNumber::TutBehaviour,
    TypeNumber::BallComponent,
    TypeNumber::CameraBehaviour,
    TypeNumber::Switch,
    TypeNumber::PunchIndicator,
    TypeNumber::CreditsScreen,
    TypeNumber::UIButton,
    TypeNumber::UICheckBox,
    TypeNumber::UISlider,
    TypeNumber::MainMenu,
    TypeNumber::PauseMenu,
    TypeNumber::OptionsMenu,
    TypeNumber::EndStats,
    TypeNumber::QuitMenu,
});

// Match behaviours freeze while the game is paused.
inline constexpr auto kGameplay = std::to_array<int32_t>({
    TypeNumber::PlayerController,
    TypeNumber::BallIndicator,
    TypeNumber::PlayerName,
    TypeNumber::SplashScreen,
    TypeNumber::HoopBehaviour,
    TypeNumber::HoopColliderBehaviour,
    TypeNumber::LevelBehaviour,
    TypeNumber::TutBehaviour,
    TypeNumber::BallComponent,
    TypeNumber::CameraBehaviour,
    TypeNumber::Switch,
    TypeNumber::PunchIndicator,
});

// The pause menu runs only while paused, so it never takes a key press from a match.
inline constexpr auto kPaused = std::to_array<int32_t>({TypeNumber::PauseMenu});

// Menus, screens and widgets run whether or not the game is paused.
inline constexpr auto kAlways = std::to_array<int32_t>({
    TypeNumber::MainMenu,
    TypeNumber::QuitMenu,
    TypeNumber::OptionsMenu,
    TypeNumber::CharacterScreen,
    TypeNumber::EndStats,
    TypeNumber::CreditsScreen,
    TypeNumber::UIButton,
    TypeNumber::UICheckBox,
    TypeNumber::UISlider,
});

constexpr std::ptrdiff_t UpdateListCount(int32_t type) {
  return std::count(kGameplay.begin(), kGameplay.end(), type) + std::count(kPaused.begin(), kPaused.end(), type) +
         std::count(kAlways.begin(), kAlways.end(), type);
}

// A type updated from two lists would run twice a frame; a built pool in none would
// never run.
constexpr bool EachTypeUpdatesOnce() {
  for (int32_t type : kCreation) {
    if (UpdateListCount(type) != 1) return false;
  }
  for (int32_t type : kGameplay) {
    if (UpdateListCount(type) != 1) return false;
  }
  for (int32_t type : kPaused) {
    if (UpdateListCount(type) != 1) return false;
  }
  for (int32_t type : kAlways) {
    if (UpdateListCount(type) != 1) return false;
  }
  return true;
}
static_assert(EachTypeUpdatesOnce(), "every behaviour type is in exactly one update list");

}  // namespace GameBehaviourOrder

inline constexpr BehaviourOrder kGameBehaviourOrder{GameBehaviourOrder::kCreation, GameBehaviourOrder::kGameplay,
                                                    GameBehaviourOrder::kPaused, GameBehaviourOrder::kAlways,
                                                    TypeNumber::PauseMenu, TypeNumber::QuitMenu};

}  // namespace TarnEngine
