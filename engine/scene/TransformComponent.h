#pragma once
#include <cstdint>

#include "engine/object/Fields.h"
#include "engine/object/Vectors.h"

namespace TarnEngine {

// Every game object's 2D placement; created with the object and first in its component
// list. It has no behaviour of its own: physics writes it, collision and gameplay move
// it, the renderer draws from it.
class TransformComponent : public FieldComponent<TransformComponent> {
 public:
  TARN_COMPONENT_TYPE(TransformComponent)

  // Takes its own header (two words, not compared: the object's Read reaches the
  // transform before the scene reader sees that header), then its four keys.
  void Read(Serializer& serializer) override;
  // Alive, named "Transform", every field at its default.
  void Activate() override;

  // Position in world units.
  Vec2 Translate{0.0f, 0.0f};
  Vec2 Scale{1.0f, 1.0f};
  // Radians.
  float Rotation = 0.0f;
  // Drawing order: larger values are drawn first and lie farther back.
  int32_t ZIndex = 0;
  // A second rotation about the x axis, in radians, for the renderer; not serialized.
  float RotX = 0.0f;

  static constexpr auto Fields() {
    using T = TransformComponent;
    return FieldList(Key("Scale", &T::Scale), Key("Translate", &T::Translate), Key("Rotation", &T::Rotation),
                     Key("ZIndex", &T::ZIndex), State(&T::RotX));
  }
};

}  // namespace TarnEngine
