/*
 * Wires the pause menu's widgets and its how-to-play panel, and shows or hides the menu on Pause
 * and Play messages. The locked flag, set through LockForMatchEnd, stops a later Pause from
 * showing the menu again. Escape, Start or Back resume the match only while the panel is closed
 * and the menu is enabled; while the panel is open, Snatch or B close it instead.
 */
#include "game/frontend/PauseMenu.h"

#include "engine/core/Core.h"
#include "engine/graphics/GraphicsComponent.h"
#include "engine/input/Input.h"
#include "engine/object/Message.h"
#include "engine/object/NamedActions.h"
#include "engine/scene/Scene.h"
#include "game/gameplay/BehaviourPool.h"

namespace TarnEngine {

TARN_BEHAVIOUR(PauseMenu);

void PauseMenu::Initialize() {
  SetWidgets({"ButtonResume", "ButtonMenu", "ButtonHowToPlay", "QuitGameButton"});
  howToPlayHandle = FindPicture("HowToPlay");
  locked = false;
  const ObjectHandle self = GetHandle();
  // The action holds the object handle rather than this, so a call after the menu is gone resolves
  // to nothing and does nothing.
  RegisterAction("ToggleHowToPlay", [self] {
    if (PauseMenu* menu = Pooled<PauseMenu>::TryResolve(self)) menu->ToggleHowToPlay();
  });
  BaseMenu::Initialize();
}

void PauseMenu::HandleMessage(const Message& message) {
  if (message.Is(MessageType::Play)) {
    SetMenuEnabled(false);
  } else if (message.Is(MessageType::Pause)) {
    if (!locked) SetMenuEnabled(true);
  }
}

bool PauseMenu::HowToPlayShown() {
  const GraphicsComponent* panel = PictureOf(howToPlayHandle);
  return panel != nullptr && panel->IsVisible;
}

void PauseMenu::ToggleHowToPlay() {
  GraphicsComponent* panel = PictureOf(howToPlayHandle);
  if (panel == nullptr) return;
  const bool open = !panel->IsVisible;
  panel->IsVisible = open;
  // The menu is disabled while the panel is open, so its widgets take no input behind it.
  SetMenuEnabled(!open);
}

void PauseMenu::ResumeGame() {
  scenePlaying = true;
  gamePaused = false;
  // The two flags are set even when there is no core; only the broadcast needs one.
  if (core != nullptr) core->Broadcast(Message(MessageType::Play));
}

void PauseMenu::Update(float dt) {
  if (HowToPlayShown()) {
    if (input.KeyTriggered("P1_Snatch") || input.KeyTriggered("P2_Snatch") ||
        PadButtonTriggered(GamepadButton::B)) {
      ToggleHowToPlay();
    }
  } else if (Enable && (input.KeyTriggered(kEscapeKey) ||
                        PadButtonTriggered(GamepadButton::START | GamepadButton::BACK))) {
    ResumeGame();
  }
  // BaseMenu::Update runs every frame, including after a toggle or a resume.
  BaseMenu::Update(dt);
}

void PauseMenu::LockForMatchEnd(const ObjectHandle& pauseMenuObject) {
  // The object is resolved first and then its PauseMenu component; if either is missing, nothing
  // is locked.
  GameObject* object = Pooled<GameObject>::TryResolve(pauseMenuObject);
  if (object == nullptr) return;
  PauseMenu* menu = Pooled<PauseMenu>::TryResolve(object->FindComponent(kTypeId));
  if (menu == nullptr) return;
  menu->locked = true;
  menu->SetMenuEnabled(false);
}

}  // namespace TarnEngine
