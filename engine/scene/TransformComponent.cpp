/*
 * Transform reading and activation built on the shared field-component code: the two header words
 * are taken here, then the base reader takes the keys.
 */
#include "engine/scene/TransformComponent.h"

#include "engine/serialization/Serializer.h"

namespace TarnEngine {

void TransformComponent::Read(Serializer& serializer) {
  serializer.ReadWord();  // "Component"
  serializer.ReadWord();  // "TransformComponent"
  FieldComponent::Read(serializer);
}

void TransformComponent::Activate() {
  FieldComponent::Activate();
  name = "Transform";
}

}  // namespace TarnEngine
