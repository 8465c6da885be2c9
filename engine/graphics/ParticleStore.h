#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/object/Vectors.h"

namespace TarnEngine {

// One particle. The turn is kept as the cosine and sine of its angle: the rotation it
// stands for only ever acts on the 2D direction.
struct Particle {
  Vec3 position;
  Vec3 previousPosition;
  Vec3 velocity;
  Vec3 acceleration;
  Vec4 color;
  Vec4 startColor;
  Vec4 endColor;
  float lifetime = 0.0f;
  float remaining = 0.0f;
  float size = 0.0f;
  float frame = 0.0f;
  float animateSpeed = 0.0f;
  float sizeChange = 0.0f;
  Vec2 direction;
  float turnCos = 1.0f;
  float turnSin = 0.0f;
  bool alive = false;
  bool animating = false;
};

// An emitter's fixed store of particle records with its live and free lists, reserved
// once as address space. A page becomes resident only when a record (or list entry) on
// it is first written, so a hundred emitters that each could hold 30 000 particles cost
// only what they have actually emitted. Reset gives the used pages back.
//
// The free list is a stack: the records never handed out since the last reset (the
// store-order prefix 0 .. untouched-1, implicit) with the recycled records on top.
// Taking "the last record of the free list" takes the top recycled record, or else the
// highest untouched one, exactly as a free list filled in store order would.
class ParticleStore {
 public:
  static constexpr uint32_t kCapacity = 30000;
  // List entries are record indices; 16 bits cover the capacity.
  using Index = uint16_t;
  static_assert(kCapacity <= 65535);

  ParticleStore();
  ~ParticleStore();
  ParticleStore(const ParticleStore&) = delete;
  ParticleStore& operator=(const ParticleStore&) = delete;

  // 0 when the address space could not be reserved (the emitter then emits nothing).
  uint32_t Capacity() const { return capacity_; }
  uint32_t LiveCount() const { return liveCount_; }
  uint32_t FreeCount() const { return untouched_ + recycledCount_; }
  bool FreeEmpty() const { return FreeCount() == 0; }

  Particle& Record(Index index) { return records_[index]; }
  Particle& Live(uint32_t i) { return records_[live_[i]]; }

  // Moves the last free record to the end of the live list and returns it.
  Particle& TakeFree();
  // Moves live entry i to the end of the free list; the live list's last entry takes
  // its place.
  void FreeLive(uint32_t i);
  // Every record free, in store order, and the used pages returned to the system.
  void Reset();

  // Bytes of the store that may be resident (records and list entries ever written).
  size_t TouchedBytes() const;

 private:
  void* mapping_ = nullptr;
  size_t mappingBytes_ = 0;
  Particle* records_ = nullptr;
  Index* live_ = nullptr;
  Index* recycled_ = nullptr;
  uint32_t capacity_ = 0;
  uint32_t liveCount_ = 0;
  uint32_t untouched_ = 0;
  uint32_t recycledCount_ = 0;
  // The most list entries ever used since the last reset (how far the lists were written).
  uint32_t liveHigh_ = 0;
  uint32_t recycledHigh_ = 0;
};

}  // namespace TarnEngine
