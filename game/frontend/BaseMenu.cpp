// The menu base.
//
// [SECTION] Input sources - keys, sticks and d-pads of both players
// [SECTION] Lookups       - scene objects, pictures, menus and widgets by name or handle
// [SECTION] Life cycle    - Activate, Initialize, Shutdown, Deactivate
// [SECTION] Navigation    - the frame's input: sixteen direction tests, confirm
// [SECTION] Activation    - the slide and fade of a confirmed button
// [SECTION] Showing       - widgets, indicator, click
#include "game/frontend/BaseMenu.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/AudioComponent.h"
#include "engine/graphics/GraphicsComponent.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/UIComponent.h"
#include "game/frontend/UIBase.h"
#include "game/gameplay/BehaviourTables.h"

namespace TarnEngine {

// [SECTION] Input sources

namespace {

constexpr const char* kClickSound = "Selection";
constexpr const char* kIndicatorName = "MenuIndicator";

// The indicator bobs sideways: sin(2 menuTime) times this.
constexpr float kBobFrequency = 2.0f;
constexpr float kBobAmplitude = 0.005f;

// Activation: the pressed widget slides right and everything fades from this time on;
// the indicator slides right until this time.
constexpr float kSlideStart = 0.47f;
constexpr float kIndicatorSlideEnd = 0.43f;
constexpr float kSlidePerFrame = 0.02f;

// The two pads that drive menus: one per player.
constexpr std::array<int32_t, 2> kMenuPads = {0, 1};

struct DirectionInputs {
  const char* player1;
  const char* player2;
  // The stick direction that counts, and the d-pad button.
  Vec2 axis;
  uint16_t dpad;
};

// Next, previous, right, left: the order the directions are tested in each frame.
constexpr std::array<DirectionInputs, 4> kDirections = {{
    {"P1_Down", "P2_Down", {0.0f, -1.0f}, GamepadButton::DPAD_DOWN},
    {"P1_Up", "P2_Up", {0.0f, 1.0f}, GamepadButton::DPAD_UP},
    {"P1_Right", "P2_Right", {1.0f, 0.0f}, GamepadButton::DPAD_RIGHT},
    {"P1_Left", "P2_Left", {-1.0f, 0.0f}, GamepadButton::DPAD_LEFT},
}};

// A stick counts as pushed one way when it is out of its dead zone (a non-zero vector)
// and within 45 degrees of that way, so a diagonal push moves in one direction only.
bool StickPushed(Vec2 stick, Vec2 axis) {
  const float along = stick.x * axis.x + stick.y * axis.y;
  const float across = std::fabs(stick.x * axis.y - stick.y * axis.x);
  return along > 0.0f && along >= across;
}

// A pad's state is only trusted while its latest poll succeeded: an unplugged pad keeps
// its last buttons, which would otherwise read as held for ever.
bool StickFires(Vec2 axis, bool repeatDue) {
  for (int32_t index : kMenuPads) {
    const Gamepad& pad = input.Pad(index);
    if (!pad.Connected()) continue;
    const GamepadStick& stick = pad.LeftStick();
    if (!StickPushed(stick.Vector(), axis)) continue;
    if (repeatDue || !StickPushed(stick.PreviousVector(), axis)) return true;
  }
  return false;
}

bool ButtonFires(uint16_t mask, bool repeatDue) {
  for (int32_t index : kMenuPads) {
    const Gamepad& pad = input.Pad(index);
    if (!pad.Connected()) continue;
    if (pad.ButtonTriggered(mask) || (repeatDue && pad.ButtonHeld(mask))) return true;
  }
  return false;
}

bool KeyFires(const char* binding, bool repeatDue) {
  return input.KeyTriggered(binding) || (repeatDue && input.KeyDown(binding));
}

template <typename T>
T* Resolve(const ObjectHandle& handle) {
  return Pooled<T>::TryResolve(handle);
}

}  // namespace

bool BaseMenu::PadButtonTriggered(uint16_t mask) { return ButtonFires(mask, /*repeatDue=*/false); }

// [SECTION] Lookups

GameObject* BaseMenu::FindSceneObject(std::string_view objectName) {
  return currentScene != nullptr ? currentScene->FindObject(objectName) : nullptr;
}

GraphicsComponent* BaseMenu::PictureOf(const ObjectHandle& handle) { return Resolve<GraphicsComponent>(handle); }

ObjectHandle BaseMenu::FindPicture(std::string_view objectName) {
  const GameObject* object = FindSceneObject(objectName);
  return object != nullptr ? object->FindComponent(TypeNumber::GraphicsComponent) : nullHandle;
}

BaseMenu* BaseMenu::FindMenu(std::string_view objectName) {
  const GameObject* object = FindSceneObject(objectName);
  if (object == nullptr) return nullptr;
  for (const ObjectHandle& handle : object->components) {
    if (!IsTableIndex(handle.typeId)) continue;
    const MenuResolver resolve = menuResolvers[handle.typeId];
    if (resolve == nullptr) continue;
    BaseMenu& menu = resolve(handle);
    if (menu.InUse() && menu.Generation() == handle.generation) return &menu;
  }
  return nullptr;
}

void BaseMenu::SetWidgets(std::initializer_list<std::string_view> objectNames) {
  widgets.clear();
  widgets.reserve(objectNames.size());
  for (std::string_view name : objectNames) AddWidget(name);
}

bool BaseMenu::AddWidget(std::string_view objectName) {
  const GameObject* object = FindSceneObject(objectName);
  if (object == nullptr) return false;
  for (const ObjectHandle& handle : object->components) {
    if (!IsTableIndex(handle.typeId) || widgetResolvers[handle.typeId] == nullptr) continue;
    widgets.push_back(MenuWidget{handle, object->FindComponent(TypeNumber::UIComponent),
                                 object->FindComponent(TypeNumber::GraphicsComponent)});
    return true;
  }
  return false;
}

UIBase* BaseMenu::WidgetAt(size_t index) {
  if (index >= widgets.size()) return nullptr;
  const ObjectHandle& handle = widgets[index].widget;
  if (!IsTableIndex(handle.typeId)) return nullptr;
  const WidgetResolver resolve = widgetResolvers[handle.typeId];
  if (resolve == nullptr) return nullptr;
  UIBase& widget = resolve(handle);
  // The table resolves by slot alone; a widget released since is not this one.
  if (!widget.InUse() || widget.Generation() != handle.generation) return nullptr;
  return &widget;
}

// [SECTION] Life cycle

void BaseMenu::Activate() {
  LogicComponent::Activate();
  shared.menuTime = 0.0f;
}

void BaseMenu::Initialize() {
  if (owner != nullptr) {
    pictureHandle = owner->FindComponent(TypeNumber::GraphicsComponent);
    uiHandle = owner->FindComponent(TypeNumber::UIComponent);
    audioHandle = owner->FindComponent(TypeNumber::AudioComponent);
  }
  if (AudioComponent* audio = Resolve<AudioComponent>(audioHandle)) audio->SetAudioName(kClickSound);
  input.RestoreDefaultBindings();
  if (const GameObject* indicator = FindSceneObject(kIndicatorName)) {
    indicatorUiHandle = indicator->FindComponent(TypeNumber::UIComponent);
    indicatorPictureHandle = indicator->FindComponent(TypeNumber::GraphicsComponent);
  }
  Selection = 0;
  // The indicator is shared: a menu that starts put away leaves it where the menu on
  // show puts it.
  if (Enable) PlaceIndicator();
}

void BaseMenu::Shutdown() { DropTransition(); }

void BaseMenu::Deactivate() {
  DropTransition();
  LogicComponent::Deactivate();
}

void BaseMenu::DropTransition() {
  // The menu is going away with its scene or its slot: only the shared flag matters, so
  // the menus after it are not left waiting for an animation nobody runs.
  if (ownsTransition_) {
    ownsTransition_ = false;
    shared.transitionRunning = false;
  }
}

// [SECTION] Navigation

void BaseMenu::Update(float dt) {
  shared.menuTime += dt;
  if (Enable) {
    if (shared.inputLock < 0.0f) ReadInput(dt);
    if (ownsTransition_) {
      shared.transitionTimer -= dt;
      RunTransition();
    }
  }
  shared.inputLock -= dt;
}

void BaseMenu::ReadInput(float dt) {
  if (DirectionFired(kNext, dt)) {
    IsHorizontal ? StepSelected(1) : MoveSelection(1);
    PlayNavigationSound();
  }
  if (DirectionFired(kPrevious, dt)) {
    IsHorizontal ? StepSelected(-1) : MoveSelection(-1);
    PlayNavigationSound();
  }
  if (DirectionFired(kRight, dt)) {
    IsHorizontal ? MoveSelection(1) : StepSelected(1);
    PlayNavigationSound();
  }
  if (DirectionFired(kLeft, dt)) {
    IsHorizontal ? MoveSelection(-1) : StepSelected(-1);
    PlayNavigationSound();
  }
  if (ConfirmPressed()) {
    PlayNavigationSound();
    Confirm();
  }
  if (!shared.transitionRunning) PlaceIndicator();
}

bool BaseMenu::DirectionFired(Direction direction, float dt) {
  const DirectionInputs& d = kDirections[direction];
  // Each source first spends dt of the repeat timer, whether or not it is held.
  repeatTimer -= dt;
  bool fired = KeyFires(d.player1, repeatTimer <= 0.0f);
  if (!fired) {
    repeatTimer -= dt;
    fired = KeyFires(d.player2, repeatTimer <= 0.0f);
  }
  if (!fired) {
    repeatTimer -= dt;
    fired = StickFires(d.axis, repeatTimer <= 0.0f);
  }
  if (!fired) {
    repeatTimer -= dt;
    fired = ButtonFires(d.dpad, repeatTimer <= 0.0f);
  }
  if (fired) repeatTimer = repeatDelay;
  return fired;
}

bool BaseMenu::ConfirmPressed() {
  return input.KeyTriggered("P1_Shoot") || input.KeyTriggered("P2_Shoot") ||
         PadButtonTriggered(GamepadButton::A);
}

void BaseMenu::MoveSelection(int32_t step) {
  const auto count = static_cast<uint32_t>(widgets.size());
  if (count == 0) return;
  const uint32_t current = Selection % count;
  Selection = step > 0 ? (current + 1) % count : (current + count - 1) % count;
}

void BaseMenu::StepSelected(int32_t step) {
  UIBase* widget = SelectedWidget();
  if (widget == nullptr) return;
  step > 0 ? widget->Increase() : widget->Decrease();
}

void BaseMenu::Confirm() {
  if (Selection >= widgets.size()) return;
  const MenuWidget& selected = widgets[Selection];
  UIBase* widget = WidgetAt(Selection);
  if (widget == nullptr) return;
  switch (static_cast<int32_t>(selected.widget.typeId)) {
    case TypeNumber::UIButton:
      if (shared.transitionRunning) break;
      shared.transitionRunning = true;
      shared.transitionTimer = kTransitionTime;
      ownsTransition_ = true;
      pressedIndex_ = Selection;
      if (const UIComponent* placement = Resolve<UIComponent>(selected.placement)) {
        pressedPosition = placement->UIPosition;
      }
      break;
    case TypeNumber::UICheckBox:
      widget->ActivateAction();
      break;
    default:
      // A slider answers Left and Right only.
      break;
  }
}

// [SECTION] Activation

UIComponent* BaseMenu::PressedPlacement() {
  return pressedIndex_ < widgets.size() ? Resolve<UIComponent>(widgets[pressedIndex_].placement) : nullptr;
}

void BaseMenu::RunTransition() {
  const float t = shared.transitionTimer;
  if (t <= kSlideStart) {
    if (UIComponent* placement = PressedPlacement()) placement->UIPosition.x += kSlidePerFrame;
    SetAlphas(std::clamp(t, 0.0f, 1.0f));
  }
  if (t >= kIndicatorSlideEnd) {
    if (UIComponent* indicator = Resolve<UIComponent>(indicatorUiHandle)) indicator->UIPosition.x += kSlidePerFrame;
  }
  if (t <= 0.0f) {
    // Last: the event may load another scene and take this menu with it.
    if (UIBase* pressed = EndTransition()) pressed->ActivateAction();
  }
}

UIBase* BaseMenu::EndTransition() {
  ownsTransition_ = false;
  shared.transitionRunning = false;
  if (UIComponent* placement = PressedPlacement()) placement->UIPosition = pressedPosition;
  SetAlphas(1.0f);
  return WidgetAt(pressedIndex_);
}

void BaseMenu::SetAlphas(float alpha) {
  if (GraphicsComponent* picture = PictureOf(pictureHandle)) picture->Alpha = alpha;
  if (GraphicsComponent* indicator = PictureOf(indicatorPictureHandle)) indicator->Alpha = alpha;
  for (const MenuWidget& entry : widgets) {
    if (GraphicsComponent* picture = PictureOf(entry.picture)) picture->Alpha = alpha;
  }
}

// [SECTION] Showing

void BaseMenu::ShowWidgets(bool on) {
  for (size_t i = 0; i < widgets.size(); ++i) {
    UIBase* widget = WidgetAt(i);
    if (widget == nullptr) continue;
    widget->ShowUi = on;
    if (GraphicsComponent* picture = PictureOf(widgets[i].picture)) picture->IsVisible = on;
  }
  if (GraphicsComponent* indicator = PictureOf(indicatorPictureHandle)) indicator->IsVisible = on;
}

void BaseMenu::SetMenuEnabled(bool on) {
  Enable = on;
  if (!on && ownsTransition_) EndTransition();
  ShowWidgets(on);
  PlaceIndicator();
  if (GraphicsComponent* picture = PictureOf(pictureHandle)) picture->IsVisible = on;
}

void BaseMenu::PlaceIndicator() {
  if (widgets.empty()) return;
  UIComponent* indicator = Resolve<UIComponent>(indicatorUiHandle);
  const UIComponent* selected = Resolve<UIComponent>(widgets[Selection % widgets.size()].placement);
  if (indicator == nullptr || selected == nullptr) return;
  const float offset = indicator->UIScale.x * 0.5f + selected->UIScale.x * 0.5f + indicatorGap;
  const float bob = std::sin(kBobFrequency * shared.menuTime) * kBobAmplitude;
  indicator->UIPosition = {selected->UIPosition.x - offset + bob, selected->UIPosition.y};
}

void BaseMenu::PlayNavigationSound() {
  if (AudioComponent* audio = Resolve<AudioComponent>(audioHandle)) {
    audio->Rewind();
    audio->Play(kNavigationVolume);
  }
  shared.inputLock = kInputLockTime;
  shared.menuTime = 0.0f;
}

}  // namespace TarnEngine
