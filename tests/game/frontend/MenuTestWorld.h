#pragma once
// A logic test world with a scene in use, so menus find their objects by name, plus the
// keyboard and pad handling the frame loop would do: keys pressed, held and released,
// pads polled once per frame.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "engine/audio/AudioComponent.h"
#include "engine/graphics/GraphicsComponent.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/UIComponent.h"
#include "game/frontend/BaseMenu.h"
#include "game/frontend/QuitMenu.h"
#include "game/frontend/UIBase.h"
#include "game/frontend/UIButton.h"
#include "tests/game/gameplay/LogicTestWorld.h"

namespace TarnEngine::Testing {

// 1/64 s: every timer step is exact in binary, so frame counts derived from the menu
// timings (0.2 s lock, 5.0 s repeat budget, 0.5 s activation) hold to the frame.
inline constexpr float kMenuDt = 1.0f / 64.0f;

namespace Key {
inline constexpr int32_t T = 0x54;
inline constexpr int32_t Y = 0x59;
inline constexpr int32_t S = 0x53;
inline constexpr int32_t W = 0x57;
inline constexpr int32_t A = 0x41;
inline constexpr int32_t D = 0x44;
inline constexpr int32_t Up = 0x26;
inline constexpr int32_t Down = 0x28;
inline constexpr int32_t Left = 0x25;
inline constexpr int32_t Right = 0x27;
inline constexpr int32_t Keypad0 = 0x60;
inline constexpr int32_t KeypadDecimal = 0x6E;
inline constexpr int32_t Escape = 0x1B;
}  // namespace Key

// A key (pad < 0), or buttons of pad 0 or 1.
struct InputPress {
  int32_t key = 0;
  int32_t pad = -1;
  uint16_t buttons = 0;
};

class MenuTestWorld {
 public:
  MenuTestWorld() {
    input.Reset();
    BaseMenu::shared = MenuSharedState{};
    scene.BindHandles();
    currentScene = &scene;
  }
  ~MenuTestWorld() {
    scene.DeactivateAll();
    if (currentScene == &scene) currentScene = nullptr;
    input.Reset();
    BaseMenu::shared = MenuSharedState{};
  }

  GameObject& Make(const std::string& name) { return scene.Factory().Get(scene.Factory().Create(name)); }

  // A screen object with a picture and a placement.
  GameObject& MakeUi(const std::string& name, Vec2 position, Vec2 scale = {0.3f, 0.1f}) {
    GameObject& object = Make(name);
    LogicTestWorld::Add<GraphicsComponent>(object);
    UIComponent& placement = LogicTestWorld::Add<UIComponent>(object);
    placement.UIPosition = position;
    placement.UIScale = scale;
    return object;
  }

  template <typename W>
  W& MakeWidget(const std::string& name, const std::string& action, Vec2 position) {
    W& widget = LogicTestWorld::Add<W>(MakeUi(name, position));
    widget.Action = action;
    return widget;
  }

  // The menu M on an object with its own picture, placement and click.
  template <typename M>
  M& MakeMenu(const std::string& name) {
    GameObject& object = MakeUi(name, {0.0f, 0.0f}, {1.0f, 1.0f});
    LogicTestWorld::Add<AudioComponent>(object);
    return LogicTestWorld::Add<M>(object);
  }

  GameObject& MakeIndicator() { return MakeUi("MenuIndicator", {0.0f, 0.0f}, {0.1f, 0.1f}); }

  // The "HowToPlay" panel, hidden.
  void MakeHowToPlayPanel() {
    MakeUi("HowToPlay", {0.0f, 0.0f}, {1.6f, 1.6f}).GetComponent<GraphicsComponent>().IsVisible = false;
  }

  // The quit prompt replacing the menu on `otherMenu`: No cancels, Yes quits.
  QuitMenu& MakeQuitPrompt(const std::string& otherMenu) {
    QuitMenu& quit = MakeMenu<QuitMenu>("QuitPrompt");
    quit.OtherMenu = otherMenu;
    MakeWidget<UIButton>("QuitNoButton", "CancelQuit", {-0.2f, -0.2f});
    MakeWidget<UIButton>("QuitYesButton", "QuitGame", {0.2f, -0.2f});
    return quit;
  }

  // Initialises every object, then "Play" as the scene system sends it.
  void Start() {
    scene.Start();
    world.Send(MessageType::Play);
  }

  // One loop iteration: the pads' poll (the loop polls after the systems, so this is
  // what the frame sees), then the logic system.
  void Frame(float dt = kMenuDt) {
    for (size_t i = 0; i < pads.size(); ++i) {
      if (!padPlugged[i]) continue;
      Gamepad& pad = input.Pad(static_cast<int32_t>(i));
      pad.Flip();
      pad.ApplyPoll(true, pads[i]);
    }
    world.logic->Update(dt);
  }
  void Frames(int count, float dt = kMenuDt) {
    for (int i = 0; i < count; ++i) Frame(dt);
  }
  // Frames until `done` holds, at most `limit`; the number of frames run.
  template <typename F>
  int FramesUntil(F done, int limit) {
    for (int i = 1; i <= limit; ++i) {
      Frame();
      if (done()) return i;
    }
    return -1;
  }

  // Runs frames until the shared input lock has run out, so the next frame reads input.
  void WaitForLock() {
    while (BaseMenu::shared.inputLock >= 0.0f) Frame();
  }
  // A key pressed for one frame and released.
  void PressOnce(int32_t key) {
    Press(key);
    Frame();
    Release(key);
  }
  // The key for one frame, or the pad's buttons from the next poll on.
  void PressOnce(const InputPress& press) {
    if (press.pad < 0) {
      PressOnce(press.key);
      return;
    }
    SetPad(press.pad, press.buttons);
    Frame();
  }
  // Confirms the selected button with Shoot and lets its activation run to the end.
  void ConfirmAndWait() {
    WaitForLock();
    PressOnce(Key::T);
    Frames(32);
  }

  static void Press(int32_t key) {
    input.keyPrevious[static_cast<size_t>(key)] = false;
    input.keyDown[static_cast<size_t>(key)] = true;
  }
  static void Release(int32_t key) {
    input.keyPrevious[static_cast<size_t>(key)] = true;
    input.keyDown[static_cast<size_t>(key)] = false;
  }

  // The pad answers its polls with this state from the next frame on.
  void SetPad(int32_t index, uint16_t buttons, int16_t thumbX = 0, int16_t thumbY = 0) {
    const auto i = static_cast<size_t>(index);
    padPlugged[i] = true;
    pads[i] = Platform::GamepadState{};
    pads[i].buttons = buttons;
    pads[i].thumbLX = thumbX;
    pads[i].thumbLY = thumbY;
  }

  static GraphicsComponent& PictureOf(const std::string& objectName) {
    return Pooled<GraphicsComponent>::Resolve(BaseMenu::FindPicture(objectName));
  }
  static UIComponent& PlacementOf(const std::string& objectName) {
    GameObject* object = BaseMenu::FindSceneObject(objectName);
    return Pooled<UIComponent>::Resolve(object ? object->FindComponent(TypeNumber::UIComponent) : nullHandle);
  }

  LogicTestWorld world;
  Scene scene;
  std::array<Platform::GamepadState, 2> pads{};
  std::array<bool, 2> padPlugged{};
};

}  // namespace TarnEngine::Testing
