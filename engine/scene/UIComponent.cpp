#include "engine/scene/UIComponent.h"

#include "engine/serialization/Serializer.h"

namespace TarnEngine {

void UIComponent::Write(Serializer& serializer) {
  Component::Write(serializer);
  WriteVec2(serializer, "UIPosition", UIPosition);
  WriteVec2(serializer, "UIScale", UIScale);
}

void UIComponent::Read(Serializer& serializer) {
  ReadVec2(serializer, "UIPosition", UIPosition);
  ReadVec2(serializer, "UIScale", UIScale);
}

void UIComponent::Activate() {
  Component::Activate();
  UIPosition = {0.0f, 0.0f};
  UIScale = {0.1f, 0.1f};
}

void UIComponent::CopyFrom(const Component& other) {
  if (other.GetTypeId() != kTypeId) return;
  const auto& source = static_cast<const UIComponent&>(other);
  UIPosition = source.UIPosition;
  UIScale = source.UIScale;
}

void UIComponent::Update(float dt) { (void)dt; }

}  // namespace TarnEngine
