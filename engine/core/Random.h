#pragma once
#include <cstdint>

namespace TarnEngine {

// A small deterministic generator (PCG32: 64-bit state, 32-bit output). Only integer
// arithmetic of fixed width, so a seed gives the same numbers on every platform and
// compiler, which seeded runs and recorded-input replays depend on.
class Random {
 public:
  // The largest value of Next15, and the divisor of Between.
  static constexpr int32_t kMax15 = 32767;

  constexpr Random() { Seed(0, 0); }
  constexpr Random(uint64_t seed, uint64_t stream) { Seed(seed, stream); }

  // Restarts the sequence. Generators with the same seed but different streams give
  // unrelated sequences.
  constexpr void Seed(uint64_t seed, uint64_t stream) {
    state_ = 0;
    increment_ = (stream << 1u) | 1u;
    Next32();
    state_ += seed;
    Next32();
  }

  constexpr uint32_t Next32() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
  }

  // 0..32767: the resolution the effects and the gameplay draws were tuned with.
  constexpr int32_t Next15() { return static_cast<int32_t>(Next32() >> 17u); }

  // A uniform draw in [min, max]: Next15() / 32767 * (max - min) + min, one draw.
  constexpr float Between(float min, float max) {
    return static_cast<float>(Next15()) / static_cast<float>(kMax15) * (max - min) + min;
  }

  // A uniform integer in [0, n), without the bias of a plain modulo; 0 when n is 0.
  constexpr uint32_t Below(uint32_t n) {
    if (n == 0) return 0;
    // Values below `threshold` would make the low results more likely; draw again.
    const uint32_t threshold = (0u - n) % n;
    for (;;) {
      const uint32_t r = Next32();
      if (r >= threshold) return r % n;
    }
  }

 private:
  static constexpr uint64_t kMultiplier = 6364136223846793005ull;
  uint64_t state_ = 0;
  uint64_t increment_ = 1;
};

// The process's two random streams. Gameplay draws (spawn shuffles, random picks, the
// computer opponent) take the gameplay stream; effects that only change the look
// (particles, shakes) take the cosmetic stream, so however many particles a frame
// spawns, a seeded match plays out the same.
extern Random gameplayRandom;
extern Random cosmeticRandom;

// Seeds both streams from one seed (the command line's --seed, or the clock). The
// streams differ from each other for every seed.
void SeedRandomStreams(uint32_t seed);

}  // namespace TarnEngine
