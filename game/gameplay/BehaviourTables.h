#pragma once
// The game's per-type function tables: for each behaviour, widget and menu type, the
// function that resolves a handle of that type to the game's base class. Indexed by
// type number like the engine's tables (engine/object/TypeTables.h) and emptied with
// them when a type's factory is destroyed.
//
// The owning system registers a type after RegisterComponentFactory:
//   RegisterComponentFactory(players);
//   RegisterLogicResolver<PlayerController>();
// Widgets also call RegisterWidgetResolver<T>(), menus RegisterMenuResolver<T>().
#include "engine/object/ObjectFactory.h"
#include "engine/object/TypeTables.h"
#include "game/GameTypes.h"

namespace TarnEngine {

class LogicComponent;
class UIBase;
class BaseMenu;

using LogicResolver = LogicComponent& (*)(const ObjectHandle& handle);
using WidgetResolver = UIBase& (*)(const ObjectHandle& handle);
using MenuResolver = BaseMenu& (*)(const ObjectHandle& handle);

// Filled for the behaviour types (13-18 and 20-35).
extern TypeTable<LogicResolver> logicResolvers;
// Filled for the widget types (23-25).
extern TypeTable<WidgetResolver> widgetResolvers;
// Filled for the menu types (26-30).
extern TypeTable<MenuResolver> menuResolvers;

// Empties the three tables' entries for one type number. Hooked into the engine's
// ClearTypeEntries (by RegisterGameTypes, and again by every registration below, so the
// order of start-up cannot miss it): a destroyed factory empties these entries too.
void ClearBehaviourEntries(int32_t typeNumber);

namespace detail {
inline void HookBehaviourTables() { AddTypeEntryClearer(&ClearBehaviourEntries); }
}  // namespace detail

// Base is named by the caller (LogicComponent by default), so this header never needs
// the complete game classes.
template <typename T, typename Base = LogicComponent>
void RegisterLogicResolver() {
  detail::HookBehaviourTables();
  logicResolvers[static_cast<size_t>(T::kTypeId)] = &detail::ResolveAsEntry<T, Base>;
}
template <typename T, typename Base = UIBase>
void RegisterWidgetResolver() {
  detail::HookBehaviourTables();
  widgetResolvers[static_cast<size_t>(T::kTypeId)] = &detail::ResolveAsEntry<T, Base>;
}
template <typename T, typename Base = BaseMenu>
void RegisterMenuResolver() {
  detail::HookBehaviourTables();
  menuResolvers[static_cast<size_t>(T::kTypeId)] = &detail::ResolveAsEntry<T, Base>;
}

}  // namespace TarnEngine
