#pragma once

namespace TarnEngine {

// Plain values of two, three and four 32-bit floats. Vec4 also carries colours
// (x, y, z, w = r, g, b, a in 0..1). In scene files each is a vector block: the key
// alone on its line, then one "<letter> <float>" line per coordinate.
struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

struct Vec4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;
  friend bool operator==(const Vec4&, const Vec4&) = default;
};

}  // namespace TarnEngine
