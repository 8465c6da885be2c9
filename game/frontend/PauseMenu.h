#pragma once
#include "game/frontend/BaseMenu.h"
#include "game/gameplay/MatchState.h"

namespace TarnEngine {

// A match's pause menu: "ButtonResume", "ButtonMenu", "ButtonHowToPlay",
// "QuitGameButton", and the "HowToPlay" panel it serves with "ToggleHowToPlay". The
// logic system updates it only while the game is paused and hands it "Pause" (show) and
// "Play" (hide). Escape, Start or Back resumes the game; Snatch or B closes the panel.
//
// When the match ends the level behaviour locks it and hides it for good:
//
//   pauseMenu.locked = true;
//   pauseMenu.SetMenuEnabled(false);
class PauseMenu final : public FieldComponent<PauseMenu, BaseMenu> {
 public:
  TARN_COMPONENT_TYPE(PauseMenu)

  static constexpr int32_t kEscapeKey = 0x1B;

  void Initialize() override;
  void Update(float dt) override;
  // "Play" hides the menu; "Pause" shows it unless it is locked.
  void HandleMessage(const Message& message) override;

  // Opens the panel and puts the menu away, or closes it and brings the menu back.
  // Nothing without a "HowToPlay" picture.
  void ToggleHowToPlay();
  bool HowToPlayShown();
  // Back to the match: playing, not paused, and "Play" to every system.
  static void ResumeGame();

  // Besides the menu tables, the pause menu takes the match flow's end-of-match lock:
  // from then on "Pause" no longer shows it.
  template <typename T>
  static void OnPoolCreated() {
    BaseMenu::OnPoolCreated<T>();
    matchScreenHooks.lockPauseMenu = &LockForMatchEnd;
  }
  static void LockForMatchEnd(const ObjectHandle& pauseMenuObject);

  // Set once the match has ended: "Pause" no longer shows the menu.
  bool locked = false;
  ObjectHandle howToPlayHandle = nullHandle;

  static constexpr auto Fields() {
    using T = PauseMenu;
    return FieldList(BaseMenu::Fields(), State(&T::locked), State(&T::howToPlayHandle));
  }
};

}  // namespace TarnEngine
