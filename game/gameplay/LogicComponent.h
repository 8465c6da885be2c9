#pragma once
#include "engine/object/Component.h"
#include "engine/object/ObjectFactory.h"
#include "game/GameTypes.h"
#include "game/gameplay/BehaviourTables.h"

namespace TarnEngine {

// Base of every scripted behaviour (players, ball, hoops, match flow, menus, widgets).
// It keeps the Component slots as they are: Update runs once per frame from the logic
// system while the behaviour is alive and its group is not frozen, Activate resets the
// per-match state, Initialize finds the objects the behaviour works with once the scene
// plays, and the six collision handlers receive the owner's contacts and overlaps. It
// adds one slot of its own, OnSwitch.
//
// Concrete behaviours are final classes with their own pool in the logic system; see
// BehaviourPool.h for how a type registers itself.
class LogicComponent : public Component {
 public:
  // Slot 19: a switch aimed at this object fired.
  virtual void OnSwitch();

  // Fills T's entries in the behaviour tables when the logic system builds T's pool.
  // Widget and menu bases hide this with versions that also fill their own tables.
  template <typename T>
  static void OnPoolCreated() {
    RegisterLogicResolver<T>();
  }

 protected:
  LogicComponent() = default;
  LogicComponent(const LogicComponent&) = default;
  LogicComponent& operator=(const LogicComponent&) = default;
  ~LogicComponent() = default;
};

}  // namespace TarnEngine
