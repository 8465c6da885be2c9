#include "engine/graphics/ParticleStore.h"

#include <sys/mman.h>

#include <algorithm>

namespace TarnEngine {

namespace {
constexpr size_t AlignUp(size_t n, size_t a) { return (n + a - 1) / a * a; }
constexpr size_t kRecordBytes = AlignUp(sizeof(Particle) * ParticleStore::kCapacity, 64);
constexpr size_t kListBytes = AlignUp(sizeof(ParticleStore::Index) * ParticleStore::kCapacity, 64);
}  // namespace

ParticleStore::ParticleStore() {
  const size_t bytes = kRecordBytes + 2 * kListBytes;
  // Anonymous private pages read as zero and take no memory until written; NORESERVE
  // keeps a hundred mostly-unused stores from counting against the commit limit.
  void* mapping = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (mapping == MAP_FAILED) return;
  mapping_ = mapping;
  mappingBytes_ = bytes;
  auto* base = static_cast<unsigned char*>(mapping);
  records_ = reinterpret_cast<Particle*>(base);
  live_ = reinterpret_cast<Index*>(base + kRecordBytes);
  recycled_ = reinterpret_cast<Index*>(base + kRecordBytes + kListBytes);
  capacity_ = kCapacity;
  untouched_ = kCapacity;
}

ParticleStore::~ParticleStore() {
  if (mapping_ != nullptr) munmap(mapping_, mappingBytes_);
}

Particle& ParticleStore::TakeFree() {
  const Index index = recycledCount_ > 0 ? recycled_[--recycledCount_] : static_cast<Index>(--untouched_);
  live_[liveCount_++] = index;
  liveHigh_ = std::max(liveHigh_, liveCount_);
  return records_[index];
}

void ParticleStore::FreeLive(uint32_t i) {
  const Index index = live_[i];
  recycled_[recycledCount_++] = index;
  recycledHigh_ = std::max(recycledHigh_, recycledCount_);
  live_[i] = live_[--liveCount_];
}

void ParticleStore::Reset() {
  // Nothing in a free record is read before it is spawned again, so the written pages
  // can simply be dropped: they come back zero-filled when next touched.
  if (mapping_ != nullptr && untouched_ < capacity_) madvise(mapping_, mappingBytes_, MADV_DONTNEED);
  liveCount_ = 0;
  recycledCount_ = 0;
  untouched_ = capacity_;
  liveHigh_ = 0;
  recycledHigh_ = 0;
}

size_t ParticleStore::TouchedBytes() const {
  return (capacity_ - untouched_) * sizeof(Particle) + (liveHigh_ + recycledHigh_) * sizeof(Index);
}

}  // namespace TarnEngine
