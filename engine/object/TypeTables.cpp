#include "engine/object/TypeTables.h"

namespace TarnEngine {

// Plain arrays of function pointers: constant-initialised to empty before any system
// constructor runs, so registration order during static start-up does not matter.
TypeTable<Creator> creators{};
TypeTable<ComponentResolver> componentResolvers{};
TypeTable<Releaser> releasers{};
TypeTable<LogicResolver> logicResolvers{};
TypeTable<WidgetResolver> widgetResolvers{};
TypeTable<MenuResolver> menuResolvers{};
TypeTable<ColliderResolver> colliderResolvers{};
TypeTable<HandleFinder> handleFinders{};

void ClearTypeEntries(int32_t typeNumber) {
  if (typeNumber < 0 || typeNumber >= kTypeTableSize) return;
  const auto t = static_cast<size_t>(typeNumber);
  creators[t] = nullptr;
  componentResolvers[t] = nullptr;
  releasers[t] = nullptr;
  logicResolvers[t] = nullptr;
  widgetResolvers[t] = nullptr;
  menuResolvers[t] = nullptr;
  colliderResolvers[t] = nullptr;
  handleFinders[t] = nullptr;
}

bool HasCreator(int32_t typeNumber) {
  return typeNumber >= 0 && typeNumber < kTypeTableSize && creators[static_cast<size_t>(typeNumber)] != nullptr;
}

}  // namespace TarnEngine
