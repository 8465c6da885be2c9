#pragma once
#include <cstdint>

#include "engine/object/Fields.h"
#include "engine/object/ObjectHandle.h"
#include "game/gameplay/LogicComponent.h"

namespace TarnEngine {

// The gauge frame for a skill with `skillCooldown` of `skillCooldownTime` seconds left to
// recharge: 3 when ready (the cooldown is back at its full time), 0-2 while recharging.
int32_t SkillGaugeFrame(float skillCooldown, float skillCooldownTime);

// The player's tag under the character, which doubles as the skill-recharge gauge, and
// the puffs of a player climbing a platform's side. The first one follows "Player1",
// the second "Player2". No keys.
class PlayerName final : public FieldComponent<PlayerName, LogicComponent> {
 public:
  TARN_COMPONENT_TYPE(PlayerName)

  void Activate() override;
  void Initialize() override;
  void Shutdown() override;
  void Update(float dt) override;

  // Tags bound so far; the next one binds to "Player" + (count + 1).
  static int32_t instanceCount;

  ObjectHandle player = nullHandle;
  ObjectHandle transform = nullHandle;
  ObjectHandle graphics = nullHandle;
  ObjectHandle emitter = nullHandle;

  static constexpr auto Fields() {
    using T = PlayerName;
    return FieldList(State(&T::player), State(&T::transform), State(&T::graphics), State(&T::emitter));
  }
};

}  // namespace TarnEngine
