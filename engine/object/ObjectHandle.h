#pragma once
#include <cstdint>

namespace TarnEngine {

// A value reference to a pooled game object or component: which pool (type number),
// which slot, and which occupant of that slot (its generation when the handle was made).
struct ObjectHandle {
  uint32_t typeId = 0;
  uint32_t index = 0;
  uint32_t generation = 0xFFFFFFFFu;

  friend constexpr bool operator==(const ObjectHandle&, const ObjectHandle&) = default;

  // Only the exact null handle is null; a handle to slot 0 of type 0 is a real handle.
  constexpr bool IsNull() const;
};

// Its generation never equals a real 16-bit generation, so it matches no slot's occupant.
inline constexpr ObjectHandle nullHandle{0, 0, 0xFFFFFFFFu};

constexpr bool ObjectHandle::IsNull() const { return *this == nullHandle; }

// A handle typed by the component class it refers to; converts to ObjectHandle unchanged.
template <typename T>
struct ComponentHandle : ObjectHandle {
  constexpr ComponentHandle() : ObjectHandle(nullHandle) {}
  constexpr explicit ComponentHandle(const ObjectHandle& handle) : ObjectHandle(handle) {}
};

static_assert(sizeof(ObjectHandle) == 12, "handles are three 32-bit fields");

}  // namespace TarnEngine
