#pragma once
// The menu base: a selection over widgets, moved with either key set or either pad,
// marked by a bobbing indicator, confirmed with a click and a slide-and-fade.
//
// [SECTION] Shared state - what every menu of the process shares (input lock, timers)
// [SECTION] BaseMenu     - the fields, the operations subclasses call, the slots
//
// How a menu subclass plugs in (MainMenu, OptionsMenu, PauseMenu, QuitMenu, EndStats):
//
//   class EndStats final : public FieldComponent<EndStats, BaseMenu> {
//    public:
//     TARN_COMPONENT_TYPE(EndStats)
//     void Initialize() override {
//       SetWidgets({"MainMenuButton", "ReplayButton"});   // the widgets first, in order
//       BaseMenu::Initialize();                            // then the base finds the rest
//       SetMenuEnabled(false);                             // a subclass may start hidden
//     }
//     void Update(float dt) override {
//       BaseMenu::Update(dt);                              // navigation, confirm, animation
//       if (!shown) return;                                // its own work, before or after
//       ...
//     }
//     bool shown = false;
//     static constexpr auto Fields() {
//       using T = EndStats;
//       return FieldList(BaseMenu::Fields(), State(&T::shown));   // the base keys come first
//     }
//   };
//   TARN_BEHAVIOUR(EndStats);   // in EndStats.cpp
//
// A button's event may load another scene from inside BaseMenu::Update; this slot may
// then already hold the next scene's menu, freshly started, so work after the call
// rests on the menu's own state (as `shown` above), never on what it found before.
//
// The pool then also fills the menu table (menuResolvers), so a menu is found by the
// name of its object with FindMenu. SetMenuEnabled is virtual: a menu that shows more
// than its widgets, its own picture and the indicator hides and shows the rest there
// (call the base). A running activation belongs to the menu that started it; only that
// menu animates it, and hiding that menu puts its widgets back without firing.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/object/Fields.h"
#include "engine/object/ObjectHandle.h"
#include "engine/object/Vectors.h"
#include "game/frontend/MenuEvents.h"
#include "game/gameplay/LogicComponent.h"

namespace TarnEngine {

class GameObject;
class GraphicsComponent;
class UIBase;
class UIComponent;

// [SECTION] Shared state

// One for the whole process: a move in any menu locks every menu, and only one
// activation animation runs at a time.
struct MenuSharedState {
  // Seconds since the last navigation; drives the indicator's bob.
  float menuTime = 0.0f;
  // Input is read only while this is negative. It starts positive, so a menu ignores
  // input for its first moments.
  float inputLock = 0.2f;
  bool transitionRunning = false;
  float transitionTimer = 0.0f;
};

// One widget of a menu: the widget behaviour, and the placement and picture of its
// object (found when the widget is added, so the menu need not wait for the widget's
// own Initialize).
struct MenuWidget {
  ObjectHandle widget = nullHandle;
  ObjectHandle placement = nullHandle;
  ObjectHandle picture = nullHandle;
};

// [SECTION] BaseMenu

class BaseMenu : public LogicComponent {
 public:
  // The lock that follows every navigation, seconds.
  static constexpr float kInputLockTime = 0.2f;
  // What repeatTimer restarts at when a direction fires. It falls by dt at each of the
  // sixteen direction tests of a frame, so a held direction repeats after about 5/16 s
  // (plus the input lock).
  static constexpr float kRepeatDelay = 5.0f;
  static constexpr float kIndicatorGap = 0.02f;
  static constexpr float kTransitionTime = 0.5f;
  static constexpr float kNavigationVolume = 0.8f;

  static inline MenuSharedState shared;

  // Alive, every field at its default, and the shared bob restarted.
  void Activate() override;
  // Call after the subclass has filled `widgets`: finds the menu's own picture,
  // placement and sound (the click "Selection"), puts back the default key bindings,
  // finds "MenuIndicator", selects the first widget and places the indicator (unless the
  // subclass has already put the menu away).
  void Initialize() override;
  // A menu that goes away (its scene stops, its slot is freed) while its activation
  // runs frees the shared activation for the menus after it.
  void Shutdown() override;
  void Deactivate() override;
  // Navigation, confirm and the activation animation. An activated button's event may
  // load another scene from inside this call; nothing of this menu is touched after it.
  void Update(float dt) override;

  // Shows or hides every widget (ShowUi and picture), the indicator and the menu's own
  // picture, and lets the menu read input or not. Hiding cancels this menu's running
  // activation.
  virtual void SetMenuEnabled(bool on);

  // Clears the widget list and adds the objects of these names, in order.
  void SetWidgets(std::initializer_list<std::string_view> objectNames);
  // Adds the widget (button, check box or slider) of the scene object of this name;
  // false, adding nothing, when there is no such object or it has no widget.
  bool AddWidget(std::string_view objectName);
  // The widget at `index`, or nullptr when there is none or it is gone.
  UIBase* WidgetAt(size_t index);
  UIBase* SelectedWidget() { return WidgetAt(Selection); }
  // Shows or hides every widget (ShowUi and picture) and the indicator, nothing else.
  void ShowWidgets(bool on);
  // Puts the indicator left of the selected widget, bobbing with menuTime.
  void PlaceIndicator();
  // Rewinds and plays the click; locks input for every menu; restarts the bob.
  void PlayNavigationSound();

  // A button of `mask` newly pressed on either player's pad (pads 0 and 1, while they
  // answer their polls).
  static bool PadButtonTriggered(uint16_t mask);

  // The first menu on the scene object of this name, or nullptr.
  static BaseMenu* FindMenu(std::string_view objectName);
  // The scene object of this name in the current scene, or nullptr.
  static GameObject* FindSceneObject(std::string_view objectName);
  // The picture (GraphicsComponent) of the scene object of this name, or the null handle.
  static ObjectHandle FindPicture(std::string_view objectName);
  // The picture a kept handle names, or nullptr when it is gone.
  static GraphicsComponent* PictureOf(const ObjectHandle& handle);

  // Menu pools also fill the menu table and register the events every menu scene may
  // name (MenuEvents.h).
  template <typename T>
  static void OnPoolCreated() {
    LogicComponent::OnPoolCreated<T>();
    RegisterMenuResolver<T>();
    RegisterMenuEvents();
  }

  std::vector<MenuWidget> widgets;
  // The menu reads input and its widgets are shown.
  bool Enable = true;
  // Widgets laid out left to right: Left/Right move the selection, Up/Down step the
  // selected widget.
  bool IsHorizontal = false;
  float repeatTimer = 0.0f;
  float repeatDelay = kRepeatDelay;
  uint32_t Selection = 0;
  // Extra space between the indicator and the selected widget.
  float indicatorGap = kIndicatorGap;
  // Where the activated widget stood before it slid away.
  Vec2 pressedPosition;
  ObjectHandle pictureHandle = nullHandle;
  ObjectHandle uiHandle = nullHandle;
  ObjectHandle audioHandle = nullHandle;
  ObjectHandle indicatorUiHandle = nullHandle;
  ObjectHandle indicatorPictureHandle = nullHandle;

  static constexpr auto Fields() {
    using T = BaseMenu;
    return FieldList(Key("IsHorizontal", &T::IsHorizontal), State(&T::widgets), State(&T::Enable),
                     State(&T::repeatTimer), State(&T::repeatDelay), State(&T::Selection),
                     State(&T::indicatorGap), State(&T::pressedPosition), State(&T::pictureHandle),
                     State(&T::uiHandle), State(&T::audioHandle), State(&T::indicatorUiHandle),
                     State(&T::indicatorPictureHandle), State(&T::pressedIndex_), State(&T::ownsTransition_));
  }

 protected:
  BaseMenu() = default;
  BaseMenu(const BaseMenu&) = default;
  BaseMenu& operator=(const BaseMenu&) = default;
  ~BaseMenu() = default;

 private:
  enum Direction { kNext, kPrevious, kRight, kLeft };

  void ReadInput(float dt);
  bool DirectionFired(Direction direction, float dt);
  bool ConfirmPressed();
  void MoveSelection(int32_t step);
  // The selected widget's Increase (step > 0) or Decrease.
  void StepSelected(int32_t step);
  void Confirm();
  void RunTransition();
  // Ends this menu's activation: the widget back in place, everything opaque again.
  // The pressed widget, or nullptr when there is none to fire.
  UIBase* EndTransition();
  UIComponent* PressedPlacement();
  void DropTransition();
  void SetAlphas(float alpha);

  // The widget the running activation slides and fires: the one confirmed, even if the
  // selection moves while it runs.
  uint32_t pressedIndex_ = 0;
  bool ownsTransition_ = false;
};

}  // namespace TarnEngine
