#pragma once
#include <cstddef>
#include <cstdint>
#include <new>

namespace TarnEngine {

// Bytes of pool storage held by every pool that exists right now (start-up memory
// reports read it).
inline size_t poolBytesInUse = 0;

// A fixed, contiguous array of `capacity` default-constructed T, built once and never
// moved, so pointers into it stay valid for the pool's whole life.
template <typename T>
class Pool {
 public:
  explicit Pool(uint32_t capacity)
      : objects_(static_cast<T*>(::operator new(sizeof(T) * capacity, std::align_val_t{alignof(T)}))),
        capacity_(capacity) {
    for (uint32_t i = 0; i < capacity_; ++i) new (objects_ + i) T();
    poolBytesInUse += Bytes();
  }
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;
  // Objects are destroyed through their own type: pooled classes carry no virtual
  // destructor.
  ~Pool() {
    for (uint32_t i = capacity_; i > 0; --i) objects_[i - 1].~T();
    ::operator delete(objects_, std::align_val_t{alignof(T)});
    poolBytesInUse -= Bytes();
  }

  uint32_t Capacity() const { return capacity_; }
  T& operator[](uint32_t index) { return objects_[index]; }
  const T& operator[](uint32_t index) const { return objects_[index]; }
  T* begin() { return objects_; }
  T* end() { return objects_ + capacity_; }
  const T* begin() const { return objects_; }
  const T* end() const { return objects_ + capacity_; }
  // True when `object` is one of this pool's slots.
  bool Holds(const T& object) const {
    // Compare as integers: relational comparison of unrelated pointers is unspecified.
    const auto address = reinterpret_cast<std::uintptr_t>(&object);
    const auto first = reinterpret_cast<std::uintptr_t>(objects_);
    return address >= first && address < first + sizeof(T) * capacity_;
  }
  uint32_t IndexOf(const T& object) const { return static_cast<uint32_t>(&object - objects_); }
  size_t Bytes() const { return sizeof(T) * capacity_; }

 private:
  T* objects_;
  uint32_t capacity_;
};

}  // namespace TarnEngine
