/*
 * Keeps the process-wide table of component type names and pool capacities, indexed by type
 * number. The first call to Registry seeds it with the engine's own list. Lookup, Name, Count and
 * Capacity read the table. Register checks a whole list before writing any of it, so the table
 * holds all of a list or none of it.
 */
#include "engine/object/TypeNumbers.h"

#include <array>

namespace TarnEngine {

ComponentTypeIds componentTypeIds;

namespace {

struct TypeRegistry {
  std::array<std::string, kTypeNumberLimit> names;
  std::array<uint32_t, kTypeNumberLimit> capacities{};
};

// Built on first use with the engine's own types, so the names are there whatever order
// static start-up runs in.
TypeRegistry& Registry() {
  // The lambda runs once, on the first call. Each later Register writes into this same object.
  static TypeRegistry registry = [] {
    TypeRegistry r;
    for (const TypeDeclaration& type : kEngineTypes) {
      r.names[static_cast<size_t>(type.number)] = type.name;
      r.capacities[static_cast<size_t>(type.number)] = type.capacity;
    }
    return r;
  }();
  return registry;
}

bool IsTypeNumber(int32_t typeNumber) { return typeNumber >= 0 && typeNumber < kTypeNumberLimit; }

const std::string& Empty() {
  static const std::string kEmpty;
  return kEmpty;
}

}  // namespace

int32_t ComponentTypeIds::Lookup(std::string_view name) const {
  // An empty name would match every free number.
  if (name.empty()) return kAbsentType;
  const auto& names = Registry().names;
  // A linear scan over every number; when a name repeats, the lowest number holding it is
  // returned.
  for (int32_t i = 0; i < kTypeNumberLimit; ++i) {
    if (names[static_cast<size_t>(i)] == name) return i;
  }
  return kAbsentType;
}

const std::string& ComponentTypeIds::Name(int32_t typeNumber) const {
  if (!IsTypeNumber(typeNumber)) return Empty();
  return Registry().names[static_cast<size_t>(typeNumber)];
}

int32_t ComponentTypeIds::Count() const {
  const auto& names = Registry().names;
  int32_t count = 0;
  // Only numbers below kFirstTestType are counted, so a test type registered at 50 leaves the
  // count unchanged.
  for (int32_t i = 0; i < kFirstTestType; ++i) count += names[static_cast<size_t>(i)].empty() ? 0 : 1;
  return count;
}

uint32_t ComponentTypeIds::Capacity(int32_t typeNumber) const {
  return IsTypeNumber(typeNumber) ? Registry().capacities[static_cast<size_t>(typeNumber)] : 0;
}

bool ComponentTypeIds::Register(std::span<const TypeDeclaration> types) {
  TypeRegistry& registry = Registry();
  // Check the whole list first: a list that cannot be registered leaves no trace.
  for (const TypeDeclaration& type : types) {
    if (!IsTypeNumber(type.number) || type.number == kAbsentType || type.name.empty()) return false;
    const auto t = static_cast<size_t>(type.number);
    // A number that already holds the identical name and capacity passes, which makes registering
    // the same list twice a no-op; an empty number passes too.
    const bool sameType = registry.names[t] == type.name && registry.capacities[t] == type.capacity;
    if (!registry.names[t].empty() && !sameType) return false;
    const int32_t holder = Lookup(type.name);
    if (holder != kAbsentType && holder != type.number) return false;
    // Rejects a list that repeats a number or a name within itself.
    for (const TypeDeclaration& other : types) {
      if (&other != &type && (other.number == type.number || other.name == type.name)) return false;
    }
  }
  // Reached only when every entry has passed, so these writes never stop part-way.
  for (const TypeDeclaration& type : types) {
    registry.names[static_cast<size_t>(type.number)] = type.name;
    registry.capacities[static_cast<size_t>(type.number)] = type.capacity;
  }
  return true;
}

const std::string& ObjectTagName(int32_t tag) {
  static const std::array<std::string, kObjectTagCount> kTags = {
      "Default", "Player", "Ball", "Hoop", "Platform", "Switches", "Wall", "UI", "Diaper"};
  // A negative or too-large tag gives the shared empty string instead of indexing past the array.
  if (tag < 0 || tag >= kObjectTagCount) return Empty();
  return kTags[static_cast<size_t>(tag)];
}

}  // namespace TarnEngine
