#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

namespace TarnEngine {

// Component type numbers. The number is the first field of every handle and the index
// into the per-type function tables; the name is the serialized type name. Each layer
// declares its types in one list (engine/object/EngineTypes.def, game/GameTypes.def)
// that generates its TypeNumber constants, and registers the list's names at start-up.
//
//   0-12   the engine's types
//   13-35  the game's behaviour types
//   36     never registered: the number a lookup of an unknown name gives
//   37-47  room for more types
//   48-63  tests' own types; the game never registers one
inline constexpr int32_t kAbsentType = 36;
inline constexpr int32_t kFirstTestType = 48;
// Every per-type table has this many entries: one past the highest number of any type.
inline constexpr int32_t kTypeNumberLimit = 64;

// One line of a type list: number, serialized name, pool capacity (0: no pool).
struct TypeDeclaration {
  int32_t number;
  std::string_view name;
  uint32_t capacity;
};

// True when every number of `list` lies in [first, last], is not kAbsentType and is
// higher than the one before it (so none repeats), and every name is non-empty.
constexpr bool IsWellFormedTypeList(std::span<const TypeDeclaration> list, int32_t first, int32_t last) {
  int32_t previous = first - 1;
  for (const TypeDeclaration& type : list) {
    if (type.number <= previous || type.number > last || type.number == kAbsentType || type.name.empty()) return false;
    previous = type.number;
  }
  return true;
}

// The serialized-name table of the component types (`componentTypeIds`). The engine's
// own types are in it from the start; other layers add theirs with Register.
class ComponentTypeIds {
 public:
  // The type number registered under exactly this name, or kAbsentType.
  int32_t Lookup(std::string_view name) const;
  // The name registered for a type number; empty for a number nothing is registered as.
  const std::string& Name(int32_t typeNumber) const;
  // How many types are registered, tests' own types not counted.
  int32_t Count() const;
  // The pool capacity a list declared for the type; 0 when it has none or is unknown.
  uint32_t Capacity(int32_t typeNumber) const;

  // Adds a list's types. Registering a type again under the same name and capacity
  // changes nothing, so every start-up path may register. Returns false, adding none of
  // the list, when a number is out of range or kAbsentType, or a number or a name is
  // already taken by a different type.
  bool Register(std::span<const TypeDeclaration> types);
};

extern ComponentTypeIds componentTypeIds;

inline const std::string& ComponentTypeName(int32_t typeNumber) { return componentTypeIds.Name(typeNumber); }

// Object tags: the value of a game object's `tag` indexes this table.
namespace ObjectTag {
enum : int32_t {
  Default = 0,
  Player = 1,
  Ball = 2,
  Hoop = 3,
  Platform = 4,
  Switches = 5,
  Wall = 6,
  UI = 7,
  Diaper = 8,
};
}  // namespace ObjectTag

inline constexpr int32_t kObjectTagCount = 9;

// The tag name for a tag value; empty for a value outside 0..8.
const std::string& ObjectTagName(int32_t tag);

}  // namespace TarnEngine

// The engine's own types: TypeNumber::GameObject ... TypeNumber::UIComponent, their
// TypeCapacity entries and kEngineTypes.
#define TARN_TYPE_LIST_FILE "engine/object/EngineTypes.def"
#define TARN_TYPE_LIST_TABLE kEngineTypes
#include "engine/object/DeclareTypeList.h"

namespace TarnEngine {
static_assert(IsWellFormedTypeList(kEngineTypes, 0, kAbsentType - 1),
              "engine type numbers rise from 0, without repeats, and stay below kAbsentType");
inline constexpr int32_t kLastEngineType = kEngineTypes[std::size(kEngineTypes) - 1].number;
}  // namespace TarnEngine
