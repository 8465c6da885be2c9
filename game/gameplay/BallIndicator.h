#pragma once
#include <cstdint>

#include "engine/object/Fields.h"
#include "engine/object/ObjectHandle.h"
#include "game/gameplay/LogicComponent.h"

namespace TarnEngine {

// A marker over the player who holds the ball. The first indicator follows "Player1",
// the second "Player2". No keys.
class BallIndicator final : public FieldComponent<BallIndicator, LogicComponent> {
 public:
  TARN_COMPONENT_TYPE(BallIndicator)

  void Activate() override;
  void Initialize() override;
  void Shutdown() override;
  void Update(float dt) override;

  // Indicators bound so far; the next one binds to "Player" + (count + 1).
  static int32_t instanceCount;

  ObjectHandle player = nullHandle;
  ObjectHandle graphics = nullHandle;
  ObjectHandle transform = nullHandle;

  static constexpr auto Fields() {
    using T = BallIndicator;
    return FieldList(State(&T::player), State(&T::graphics), State(&T::transform));
  }
};

}  // namespace TarnEngine
