#include "engine/scene/TransformComponent.h"

#include "engine/serialization/Serializer.h"

namespace TarnEngine {

void TransformComponent::Write(Serializer& serializer) {
  Component::Write(serializer);
  WriteVec2(serializer, "Scale", Scale);
  WriteVec2(serializer, "Translate", Translate);
  WriteFloat(serializer, "Rotation", Rotation);
  WriteInt(serializer, "ZIndex", ZIndex);
}

void TransformComponent::Read(Serializer& serializer) {
  serializer.ReadWord();  // "Component"
  serializer.ReadWord();  // "TransformComponent"
  ReadVec2(serializer, "Scale", Scale);
  ReadVec2(serializer, "Translate", Translate);
  ReadFloat(serializer, "Rotation", Rotation);
  ReadInt(serializer, "ZIndex", ZIndex);
}

void TransformComponent::Activate() {
  Component::Activate();
  name = "Transform";
  Translate = {0.0f, 0.0f};
  Scale = {1.0f, 1.0f};
  Rotation = 0.0f;
  ZIndex = 0;
  RotX = 0.0f;
}

void TransformComponent::CopyFrom(const Component& other) {
  if (other.GetTypeId() != kTypeId) return;
  const auto& source = static_cast<const TransformComponent&>(other);
  Translate = source.Translate;
  Rotation = source.Rotation;
  Scale = source.Scale;
  ZIndex = source.ZIndex;
}

}  // namespace TarnEngine
