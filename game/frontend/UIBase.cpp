/*
 * Implements the widget base. Initialize looks up the owner's picture and placement and dims the
 * picture, SetPictureFrame shows one frame of that picture, the three menu operations do nothing
 * here, and RegisterWidgetEntries adds the shared named entries.
 */
#include "game/frontend/UIBase.h"

#include "engine/graphics/GraphicsComponent.h"
#include "engine/object/GameObject.h"
#include "engine/object/NamedActions.h"

namespace TarnEngine {

float testSliderValue = 0.0f;

namespace {
// A widget's picture starts with its lighting colours at half.
constexpr Vec4 kDimmedColour{0.5f, 0.5f, 0.5f, 0.5f};
}  // namespace

void UIBase::RegisterWidgetEntries() {
  RegisterAction("NoAction", [] {});
  RegisterToggle("NoAction", [](bool) {}, [] { return false; });
  RegisterSlider("NoAction", [](float) {}, [] { return 0.0f; });
  RegisterSlider("TestSlider", [](float value) { testSliderValue = value; }, [] { return 0.0f; });
}

void UIBase::Initialize() {
  if (owner != nullptr) {
    graphicsHandle = owner->FindComponent(TypeNumber::GraphicsComponent);
    uiHandle = owner->FindComponent(TypeNumber::UIComponent);
  }
  // Only a found handle is resolved; a widget without a picture has no colours to dim.
  if (!graphicsHandle.IsNull()) {
    GraphicsComponent& picture = Pooled<GraphicsComponent>::Resolve(graphicsHandle);
    picture.material.diffuse = kDimmedColour;
    picture.material.specular = kDimmedColour;
  }
  ShowUi = false;
}

void UIBase::ActivateAction() {}
void UIBase::Decrease() {}
void UIBase::Increase() {}

void UIBase::SetPictureFrame(int32_t frame) {
  // A widget without a picture ignores frame changes.
  if (graphicsHandle.IsNull()) return;
  Pooled<GraphicsComponent>::Resolve(graphicsHandle).CurrentFrame = static_cast<float>(frame);
}

}  // namespace TarnEngine
