#pragma once
#include "engine/core/Random.h"

namespace TarnEngine {

// A uniform draw in [min, max] from the cosmetic stream, with the 15-bit resolution the
// effects were tuned with: r / 32767 * (max - min) + min for r in 0..32767, one number
// per draw. Effects never take gameplay's numbers, so they cannot change a seeded match.
inline float RandomBetween(float min, float max) { return cosmeticRandom.Between(min, max); }

}  // namespace TarnEngine
