#pragma once
#include <cstdlib>

namespace TarnEngine {

// A uniform draw in [min, max] from the standard generator, with the 15-bit
// resolution the effects were tuned with: r / 32767 * (max - min) + min for r in
// 0..32767. Taking the low 15 bits keeps the draw inside [min, max] where the C
// library's RAND_MAX is larger than 32767 (glibc's is 2^31 - 1), one rand() per draw.
inline float RandomBetween(float min, float max) {
  const int r = std::rand() & 0x7FFF;
  return static_cast<float>(r) / 32767.0f * (max - min) + min;
}

}  // namespace TarnEngine
