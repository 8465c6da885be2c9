#pragma once
#include <cstdint>

#include "engine/object/TypeNumbers.h"

namespace TarnEngine {

// How many objects of each type can ever exist; every pool is built at this size at
// start-up. The capacities come from the type lists (EngineTypes.def, GameTypes.def);
// 0 for the types that have no factory. Game objects are pooled by each scene instead.
inline constexpr uint32_t kGameObjectCapacity = 300;

// The capacity registered for a type number (the engine's, or a layer's once it has
// registered its list); 0 for a type without a pool and for an unknown number.
inline uint32_t PoolCapacity(int32_t typeNumber) { return componentTypeIds.Capacity(typeNumber); }

// The capacity of T's pool, known at compile time: TARN_COMPONENT_TYPE gives every
// component class its list's capacity.
template <typename T>
constexpr uint32_t PoolCapacityOf() {
  if constexpr (T::kTypeId == TypeNumber::GameObject) {
    return kGameObjectCapacity;
  } else {
    return T::kPoolCapacity;
  }
}

}  // namespace TarnEngine
