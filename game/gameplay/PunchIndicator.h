#pragma once
#include <cstdint>

#include "engine/object/Fields.h"
#include "engine/object/ObjectHandle.h"
#include "engine/object/Vectors.h"
#include "game/gameplay/LogicComponent.h"

namespace TarnEngine {

// The glove that flies out when a player punches. The first one follows "Player1" (red
// glove), the second "Player2" (blue glove). No keys.
class PunchIndicator final : public FieldComponent<PunchIndicator, LogicComponent> {
 public:
  TARN_COMPONENT_TYPE(PunchIndicator)

  void Activate() override;
  void Initialize() override;
  void Shutdown() override;
  void Update(float dt) override;

  // Gloves bound so far; the next one binds to "Player" + (count + 1).
  static int32_t instanceCount;

  ObjectHandle player = nullHandle;
  ObjectHandle graphics = nullHandle;
  ObjectHandle transform = nullHandle;
  ObjectHandle audio = nullHandle;
  float punchTimer = 0.0f;
  Vec2 punchOffset;
  // 0 flies right, 1 flies left.
  int32_t punchDirection = 0;

  static constexpr auto Fields() {
    using T = PunchIndicator;
    return FieldList(State(&T::player), State(&T::graphics), State(&T::transform), State(&T::audio),
                     State(&T::punchTimer), State(&T::punchOffset), State(&T::punchDirection));
  }
};

}  // namespace TarnEngine
