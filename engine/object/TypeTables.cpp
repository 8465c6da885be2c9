#include "engine/object/TypeTables.h"

#include <algorithm>
#include <cassert>

namespace TarnEngine {

// Plain arrays of function pointers: constant-initialised to empty before any system
// constructor runs, so registration order during static start-up does not matter.
TypeTable<Creator> creators{};
TypeTable<ComponentResolver> componentResolvers{};
TypeTable<Releaser> releasers{};
TypeTable<ColliderResolver> colliderResolvers{};
TypeTable<HandleFinder> handleFinders{};

namespace {
// One per layer above the engine is all there is; a few spare.
constexpr size_t kMaxClearers = 4;
std::array<TypeEntryClearer, kMaxClearers> clearers{};
}  // namespace

void AddTypeEntryClearer(TypeEntryClearer clearer) {
  if (clearer == nullptr || std::find(clearers.begin(), clearers.end(), clearer) != clearers.end()) return;
  const auto free = std::find(clearers.begin(), clearers.end(), nullptr);
  assert(free != clearers.end() && "more layers with type tables than kMaxClearers");
  if (free != clearers.end()) *free = clearer;
}

void ClearTypeEntries(int32_t typeNumber) {
  if (!IsTableIndex(typeNumber)) return;
  const auto t = static_cast<size_t>(typeNumber);
  creators[t] = nullptr;
  componentResolvers[t] = nullptr;
  releasers[t] = nullptr;
  colliderResolvers[t] = nullptr;
  handleFinders[t] = nullptr;
  for (const TypeEntryClearer clear : clearers) {
    if (clear) clear(typeNumber);
  }
}

bool HasCreator(int32_t typeNumber) { return IsTableIndex(typeNumber) && creators[static_cast<size_t>(typeNumber)] != nullptr; }

}  // namespace TarnEngine
