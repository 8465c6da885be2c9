#pragma once
#include <array>

#include "engine/object/ObjectHandle.h"
#include "engine/object/TypeNumbers.h"

namespace TarnEngine {

class GameObject;
class Component;
class ColliderComponent;
class LogicComponent;
class UIBase;
class BaseMenu;

// Process-wide per-type function tables, indexed by type number. An entry is empty
// (nullptr) until the factory of that type registers it; the engine checks before
// calling, so an unregistered type number behaves as "no such type".
using Creator = ObjectHandle (*)(GameObject& owner);
using ComponentResolver = Component& (*)(const ObjectHandle& handle);
using Releaser = void (*)(const ObjectHandle& handle);
using LogicResolver = LogicComponent& (*)(const ObjectHandle& handle);
using WidgetResolver = UIBase& (*)(const ObjectHandle& handle);
using MenuResolver = BaseMenu& (*)(const ObjectHandle& handle);

// The tables reach past the named types: numbers 36-63 have no serialized name, so no
// scene file can create them, but code can pool types under them (test doubles).
inline constexpr int32_t kTypeTableSize = 64;

template <typename Entry>
using TypeTable = std::array<Entry, kTypeTableSize>;

extern TypeTable<Creator> creators;
extern TypeTable<ComponentResolver> componentResolvers;
extern TypeTable<Releaser> releasers;
// Filled for the behaviour types (13-18 and 20-35).
extern TypeTable<LogicResolver> logicResolvers;
// Filled for the widget types (23-25).
extern TypeTable<WidgetResolver> widgetResolvers;
// Filled for the menu types (26-30).
extern TypeTable<MenuResolver> menuResolvers;

// Engine-internal companions of the tables above.
// The collider resolvers turn the handle carried by a collision message into the
// collider the handlers take; the collision system fills them for types 6 and 7.
using ColliderResolver = ColliderComponent& (*)(const ObjectHandle& handle);
extern TypeTable<ColliderResolver> colliderResolvers;
// Backs Component::GetHandle without each class having to name its factory.
using HandleFinder = ObjectHandle (*)(const Component& component);
extern TypeTable<HandleFinder> handleFinders;

// Empties every table's entry for one type number.
void ClearTypeEntries(int32_t typeNumber);

// True when `typeNumber` is a valid index and its creator is registered.
bool HasCreator(int32_t typeNumber);

}  // namespace TarnEngine
