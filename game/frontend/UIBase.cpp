#include "game/frontend/UIBase.h"

#include "engine/graphics/GraphicsComponent.h"
#include "engine/object/GameObject.h"
#include "engine/object/NamedActions.h"
#include "engine/serialization/Serializer.h"

namespace TarnEngine {

float testSliderValue = 0.0f;

namespace {
// Widgets start dimmed; the menu brightens the selected one.
constexpr Vec4 kDimmedColour{0.5f, 0.5f, 0.5f, 0.5f};
}  // namespace

void UIBase::RegisterWidgetEntries() {
  RegisterAction("NoAction", [] {});
  RegisterToggle("NoAction", [](bool) {}, [] { return false; });
  RegisterSlider("NoAction", [](float) {}, [] { return 0.0f; });
  RegisterSlider("TestSlider", [](float value) { testSliderValue = value; }, [] { return 0.0f; });
}

void UIBase::Write(Serializer& serializer) {
  LogicComponent::Write(serializer);
  WriteString(serializer, "Action", Action);
  WriteBool(serializer, "ShowUi", ShowUi);
}

void UIBase::Read(Serializer& serializer) {
  ReadString(serializer, "Action", Action);
  ReadBool(serializer, "ShowUi", ShowUi);
}

void UIBase::Activate() {
  LogicComponent::Activate();
  // A reused slot must not keep its previous occupant's binding: a widget made by code
  // and never read would otherwise fire whatever the last widget in this slot named.
  uiHandle = nullHandle;
  graphicsHandle = nullHandle;
  Action.clear();
  ShowUi = false;
}

void UIBase::Initialize() {
  if (owner != nullptr) {
    graphicsHandle = owner->FindComponent(TypeNumber::GraphicsComponent);
    uiHandle = owner->FindComponent(TypeNumber::UIComponent);
  }
  if (!graphicsHandle.IsNull()) {
    GraphicsComponent& picture = Pooled<GraphicsComponent>::Resolve(graphicsHandle);
    picture.material.diffuse = kDimmedColour;
    picture.material.specular = kDimmedColour;
  }
  ShowUi = false;
}

void UIBase::CopyFrom(const Component& other) {
  if (other.GetTypeId() != GetTypeId()) return;
  const auto& source = static_cast<const UIBase&>(other);
  Action = source.Action;
  ShowUi = source.ShowUi;
}

void UIBase::ActivateAction() {}
void UIBase::Decrease() {}
void UIBase::Increase() {}

void UIBase::SetPictureFrame(int32_t frame) {
  if (graphicsHandle.IsNull()) return;
  Pooled<GraphicsComponent>::Resolve(graphicsHandle).CurrentFrame = static_cast<float>(frame);
}

}  // namespace TarnEngine
