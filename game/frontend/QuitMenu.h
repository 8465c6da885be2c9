#pragma once
#include <string>

#include "game/frontend/BaseMenu.h"

namespace TarnEngine {

// The quit prompt: "QuitNoButton", "QuitYesButton". "PromptQuit" (and closing the
// window) puts away the menu of the object named by "OtherMenu" and shows the prompt;
// "CancelQuit" hides the prompt and gives that menu back.
//
// The prompt waits hidden and deaf to input until asked, so it never takes keys or pad
// presses meant for the menu it shares the screen with.
class QuitMenu final : public FieldComponent<QuitMenu, BaseMenu> {
 public:
  TARN_COMPONENT_TYPE(QuitMenu)

  void Initialize() override;
  // Window_Close asks for confirmation instead of quitting.
  void HandleMessage(const Message& message) override;

  void PromptQuit();
  void CancelQuit();

  // The object whose menu the prompt replaces ("MainMenu", "PauseMenu").
  std::string OtherMenu;
  // The other menu was showing when the prompt replaced it: cancelling gives it back as
  // it was, so a pause menu that was put away is not brought up over a running match.
  bool otherWasEnabled = false;

  static constexpr auto Fields() {
    using T = QuitMenu;
    return FieldList(BaseMenu::Fields(), Key("OtherMenu", &T::OtherMenu), State(&T::otherWasEnabled));
  }
};

}  // namespace TarnEngine
