#pragma once
#include <string>

#include "engine/object/Fields.h"
#include "engine/object/ObjectHandle.h"
#include "game/gameplay/LogicComponent.h"

namespace TarnEngine {

// A lever: a player who uses it (a trigger contact) sets off the first behaviour of the
// object its "SwitchTarget" key names, through that behaviour's OnSwitch.
class Switch final : public FieldComponent<Switch, LogicComponent> {
 public:
  TARN_COMPONENT_TYPE(Switch)

  // Remembers the first behaviour of the target object (nothing when no object has
  // that name).
  void Initialize() override;

  // Calls OnSwitch on the remembered behaviour while it is alive; nothing otherwise.
  void Fire();

  std::string SwitchTarget;

  ObjectHandle target = nullHandle;

  static constexpr auto Fields() {
    using T = Switch;
    return FieldList(Key("SwitchTarget", &T::SwitchTarget), State(&T::target));
  }
};

}  // namespace TarnEngine
