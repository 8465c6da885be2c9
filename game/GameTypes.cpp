/*
 * Registers the game's behaviour types at start-up: first a clearer for behaviour table entries,
 * then the type list.
 */
#include "game/GameTypes.h"

#include <cassert>

#include "game/gameplay/BehaviourTables.h"

namespace TarnEngine {

void RegisterGameTypes() {
  AddTypeEntryClearer(&ClearBehaviourEntries);
  // maybe_unused keeps release builds, where the assert is compiled out, free of an
  // unused-variable warning.
  [[maybe_unused]] const bool registered = componentTypeIds.Register(kGameTypes);
  assert(registered && "the game's types clash with types registered before them");
}

}  // namespace TarnEngine
