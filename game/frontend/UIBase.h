#pragma once
#include <cstdint>
#include <string>

#include "engine/object/Fields.h"
#include "engine/object/ObjectFactory.h"
#include "engine/object/ObjectHandle.h"
#include "game/gameplay/LogicComponent.h"

namespace TarnEngine {

// Base of the three widgets. A widget connects a UI object (a UIComponent places it, a
// GraphicsComponent shows its picture) to a named event or property (NamedActions.h).
// Widgets do nothing each frame: a menu owns the selection and calls the three
// operations below on the selected widget.
//
// Keys: "Action" (the rest of its line: the name of the event or property) and "ShowUi".
// A widget class derives from FieldComponent<Widget, UIBase>; its field list starts with
// UIBase::Fields() (a widget without fields of its own inherits the list as it is):
//
//   class UICheckBox final : public FieldComponent<UICheckBox, UIBase> {
//     static constexpr auto Fields() { return FieldList(UIBase::Fields(), State(&UICheckBox::Checked)); }
//   };
class UIBase : public LogicComponent {
 public:
  // Finds the owner's picture and placement, dims the picture to half and hides it
  // (the menu shows it).
  void Initialize() override;

  // Slots 20-22: what the selected widget does when the menu activates it or steps it
  // down or up. Nothing here.
  virtual void ActivateAction();
  virtual void Decrease();
  virtual void Increase();

  // Widget pools also fill the widget table and make sure the named entries every
  // widget may name exist.
  template <typename T>
  static void OnPoolCreated() {
    LogicComponent::OnPoolCreated<T>();
    RegisterWidgetResolver<T>();
    RegisterWidgetEntries();
  }
  // "NoAction" in every registry (does nothing; reads false / 0) and the float
  // property "TestSlider" (stores into testSliderValue; reads 0).
  static void RegisterWidgetEntries();

  ObjectHandle uiHandle = nullHandle;
  ObjectHandle graphicsHandle = nullHandle;
  std::string Action;
  bool ShowUi = false;

  // A reused slot must not keep its previous occupant's binding: a widget made by code
  // and never read would otherwise fire whatever the last widget in this slot named.
  static constexpr auto Fields() {
    using T = UIBase;
    return FieldList(Key("Action", &T::Action), Key("ShowUi", &T::ShowUi), State(&T::uiHandle),
                     State(&T::graphicsHandle));
  }

 protected:
  UIBase() = default;
  UIBase(const UIBase&) = default;
  UIBase& operator=(const UIBase&) = default;
  ~UIBase() = default;

  // Shows `frame` of the widget's picture (check box states, slider levels).
  void SetPictureFrame(int32_t frame);
};

// What the "TestSlider" property was last set to.
extern float testSliderValue;

}  // namespace TarnEngine
