#pragma once
#include <cstdint>
#include <vector>

#include "engine/object/Fields.h"
#include "engine/object/ObjectHandle.h"
#include "game/gameplay/LogicComponent.h"

namespace TarnEngine {

// Rides under the hoop (object "HoopUnder") and shows what a score was worth: the
// floating "+N", the basket particle show and the camera shake of big scores. No keys
// of its own.
class HoopColliderBehaviour final : public FieldComponent<HoopColliderBehaviour, LogicComponent> {
 public:
  TARN_COMPONENT_TYPE(HoopColliderBehaviour)

  // Room for this many live score feedback objects without allocating.
  static constexpr size_t kFeedbackReserve = 300;

  void Initialize() override;
  void Update(float dt) override;

  // The floating "+⌊points⌋" of player `thrower`, and the show of a score worth 2 or more.
  void ShowScoreFeedback(int32_t thrower, float points);

  ObjectHandle hoop = nullHandle;
  ObjectHandle camera = nullHandle;
  // Live score feedback objects, and those to destroy this frame.
  std::vector<ObjectHandle> feedback;
  std::vector<ObjectHandle> feedbackRemovals;

  static constexpr auto Fields() {
    using T = HoopColliderBehaviour;
    return FieldList(State(&T::hoop), State(&T::camera), State(&T::feedback), State(&T::feedbackRemovals));
  }
};

}  // namespace TarnEngine
