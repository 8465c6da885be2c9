#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/object/Fields.h"
#include "engine/object/ObjectHandle.h"
#include "engine/object/Vectors.h"
#include "game/gameplay/LogicComponent.h"

namespace TarnEngine {

// Rides under the hoop (object "HoopUnder") and shows what a score was worth: the
// floating "+N", the basket particle show and the camera shake of big scores. No keys
// of its own.
class HoopColliderBehaviour final : public FieldComponent<HoopColliderBehaviour, LogicComponent> {
 public:
  TARN_COMPONENT_TYPE(HoopColliderBehaviour)

  // At most this many score feedback objects live at once; more are not shown (the
  // score still counts). Reserved up front, so a burst of scores never allocates.
  static constexpr size_t kFeedbackReserve = 300;
  // How far under the hoop this object rides.
  static constexpr float kDrop = 0.4f;
  // The feedback fades by this much alpha, and rises by this much of the screen, per second.
  static constexpr float kFadePerSecond = 0.5f;
  static constexpr float kRisePerSecond = 0.1f;

  // Finds the hoop and the main camera and reserves the feedback lists.
  void Initialize() override;
  // Follows the hoop; raises and fades the feedback, destroying what has faded out.
  void Update(float dt) override;

  // The floating "+⌊points⌋" of player `thrower`, and the show of a score worth 2 or more.
  void ShowScoreFeedback(int32_t thrower, float points);

  // Where a world point lands on the screen, in the text's normalised coordinates
  // ((0, 0) top-left, (1, 1) bottom-right), seen through the active camera.
  static Vec2 WorldToScreen(Vec2 world);

  // The object "Hoop".
  ObjectHandle hoop = nullHandle;
  // The camera component of "MainCamera", which big scores shake.
  ObjectHandle camera = nullHandle;
  // Live score feedback objects, and those to destroy this frame.
  std::vector<ObjectHandle> feedback;
  std::vector<ObjectHandle> feedbackRemovals;

  static constexpr auto Fields() {
    using T = HoopColliderBehaviour;
    return FieldList(State(&T::hoop), State(&T::camera), State(&T::feedback), State(&T::feedbackRemovals));
  }

 private:
  void ShowBaskets();
};

}  // namespace TarnEngine
