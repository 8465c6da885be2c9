#pragma once
#include <vector>

#include "engine/object/Fields.h"
#include "engine/object/ObjectHandle.h"
#include "game/gameplay/LogicComponent.h"

namespace TarnEngine {

// On the camera object: when "IsChasing" is set the camera chases the tracked
// characters at a fixed step per frame.
class CameraBehaviour final : public FieldComponent<CameraBehaviour, LogicComponent> {
 public:
  TARN_COMPONENT_TYPE(CameraBehaviour)

  // Units per frame, whatever the frame time.
  static constexpr float kChaseStep = 0.1f;
  // The depth the chasing camera keeps.
  static constexpr float kChaseDepth = -10.0f;

  // Tracks "Player1" and finds the owner's camera.
  void Initialize() override;
  void Update(float dt) override;

  bool IsChasing = false;

  ObjectHandle camera = nullHandle;
  // Transforms of the tracked objects.
  std::vector<ObjectHandle> tracked;

  static constexpr auto Fields() {
    using T = CameraBehaviour;
    return FieldList(Key("IsChasing", &T::IsChasing), State(&T::camera), State(&T::tracked));
  }
};

}  // namespace TarnEngine
