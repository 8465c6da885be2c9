/*
 * Defines the game's three per-type resolver tables and the hook that empties one type's entry in
 * all three together.
 */
#include "game/gameplay/BehaviourTables.h"

namespace TarnEngine {

// Constant-initialised to empty, like the engine's tables.
TypeTable<LogicResolver> logicResolvers{};
TypeTable<WidgetResolver> widgetResolvers{};
TypeTable<MenuResolver> menuResolvers{};

void ClearBehaviourEntries(int32_t typeNumber) {
  // Numbers outside the tables are ignored, so any number may be passed.
  if (!IsTableIndex(typeNumber)) return;
  const auto t = static_cast<size_t>(typeNumber);
  logicResolvers[t] = nullptr;
  widgetResolvers[t] = nullptr;
  menuResolvers[t] = nullptr;
}

}  // namespace TarnEngine
