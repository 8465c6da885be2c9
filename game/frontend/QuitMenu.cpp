#include "game/frontend/QuitMenu.h"

#include "engine/object/Message.h"
#include "engine/object/NamedActions.h"
#include "game/gameplay/BehaviourPool.h"

namespace TarnEngine {

TARN_BEHAVIOUR(QuitMenu);

void QuitMenu::Initialize() {
  SetWidgets({"QuitNoButton", "QuitYesButton"});
  const ObjectHandle self = GetHandle();
  RegisterAction("PromptQuit", [self] {
    if (QuitMenu* menu = Pooled<QuitMenu>::TryResolve(self)) menu->PromptQuit();
  });
  RegisterAction("CancelQuit", [self] {
    if (QuitMenu* menu = Pooled<QuitMenu>::TryResolve(self)) menu->CancelQuit();
  });
  // Its pictures start as the scene shows them (hidden); only input needs shutting off.
  Enable = false;
  otherWasEnabled = false;
  BaseMenu::Initialize();
}

void QuitMenu::HandleMessage(const Message& message) {
  if (message.Is(MessageType::Window_Close)) PromptQuit();
}

void QuitMenu::PromptQuit() {
  BaseMenu* other = FindMenu(OtherMenu);
  if (other != nullptr && other != this) {
    // Asked again while the prompt is up: the other menu is already put away, and what
    // it was before stays remembered.
    if (!Enable) otherWasEnabled = other->Enable;
    other->SetMenuEnabled(false);
  }
  SetMenuEnabled(true);
}

void QuitMenu::CancelQuit() {
  SetMenuEnabled(false);
  BaseMenu* other = FindMenu(OtherMenu);
  if (other != nullptr && other != this && otherWasEnabled) other->SetMenuEnabled(true);
}

}  // namespace TarnEngine
