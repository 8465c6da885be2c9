#pragma once
#include <array>

#include "engine/object/ObjectHandle.h"
#include "engine/object/TypeNumbers.h"

namespace TarnEngine {

class GameObject;
class Component;
class ColliderComponent;

// Process-wide per-type function tables, indexed by type number over the whole number
// range (tests' own types included). An entry is empty (nullptr) until the factory of
// that type registers it; the engine checks before calling, so an unregistered type
// number behaves as "no such type". The game keeps its own tables for its behaviour,
// widget and menu classes (game/gameplay/BehaviourTables.h).
using Creator = ObjectHandle (*)(GameObject& owner);
using ComponentResolver = Component& (*)(const ObjectHandle& handle);
using Releaser = void (*)(const ObjectHandle& handle);

template <typename Entry>
using TypeTable = std::array<Entry, kTypeNumberLimit>;

extern TypeTable<Creator> creators;
extern TypeTable<ComponentResolver> componentResolvers;
extern TypeTable<Releaser> releasers;

// Engine-internal companions of the tables above.
// The collider resolvers turn the handle carried by a collision message into the
// collider the handlers take; the collision system fills them for types 6 and 7.
using ColliderResolver = ColliderComponent& (*)(const ObjectHandle& handle);
extern TypeTable<ColliderResolver> colliderResolvers;
// Backs Component::GetHandle without each class having to name its factory.
using HandleFinder = ObjectHandle (*)(const Component& component);
extern TypeTable<HandleFinder> handleFinders;

// True when `typeNumber` indexes the tables.
constexpr bool IsTableIndex(int32_t typeNumber) { return typeNumber >= 0 && typeNumber < kTypeNumberLimit; }
constexpr bool IsTableIndex(uint32_t typeNumber) { return typeNumber < static_cast<uint32_t>(kTypeNumberLimit); }

// Empties every table's entry for one type number, the engine's and those of the
// layers that hooked theirs in with AddTypeEntryClearer.
void ClearTypeEntries(int32_t typeNumber);

// A layer with per-type tables of its own adds a function that empties its entries for
// one type number; a factory being destroyed then empties them with the engine's.
// Adding the same function again changes nothing.
using TypeEntryClearer = void (*)(int32_t typeNumber);
void AddTypeEntryClearer(TypeEntryClearer clearer);

// True when `typeNumber` is a valid index and its creator is registered.
bool HasCreator(int32_t typeNumber);

}  // namespace TarnEngine
