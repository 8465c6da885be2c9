#include "engine/core/Random.h"

namespace TarnEngine {

namespace {
// PCG stream selectors: the same seed starts the two streams on unrelated sequences.
constexpr uint64_t kGameplayStream = 0x6761'6d65ull;  // "game"
constexpr uint64_t kCosmeticStream = 0x6c6f'6f6bull;  // "look"
}  // namespace

// Seeded with 0 until start-up seeds them, so even a run that never seeds is repeatable.
constinit Random gameplayRandom{0, kGameplayStream};
constinit Random cosmeticRandom{0, kCosmeticStream};

void SeedRandomStreams(uint32_t seed) {
  gameplayRandom.Seed(seed, kGameplayStream);
  cosmeticRandom.Seed(seed, kCosmeticStream);
}

}  // namespace TarnEngine
