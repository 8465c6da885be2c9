#pragma once
#include <cmath>

#include "engine/object/Vectors.h"

namespace TarnEngine {

// 4x4 float matrix for row vectors: a point p maps to p * M, and m[r][c] is stored at
// index 4r + c. Left-handed, depth 0..1 after projection. This is the layout the shaders
// receive unchanged.
struct alignas(16) Mat4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Mat4 Identity() { return Mat4{}; }
  friend Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) {
        r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j] + a.m[i][3] * b.m[3][j];
      }
    }
    return r;
  }
};

constexpr float kPi = 3.14159265358979f;

constexpr float Dot3(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 Cross3(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float Length3(Vec3 a) { return std::sqrt(Dot3(a, a)); }
// A zero vector stays zero rather than turning into NaNs.
inline Vec3 Normalize3(Vec3 a) {
  const float length = Length3(a);
  return length > 0.0f ? a * (1.0f / length) : a;
}

Mat4 Scaling(float sx, float sy, float sz);
Mat4 Translation(float x, float y, float z);
Mat4 RotationX(float radians);
Mat4 RotationZ(float radians);
// Rotation by `radians` about an arbitrary axis through the origin (row-vector form).
Mat4 RotationAxis(Vec3 axis, float radians);
Mat4 Transpose(const Mat4& a);
// The inverse; the identity when the matrix is singular.
Mat4 Inverse(const Mat4& a);
// Left-handed perspective: vertical field of view, aspect (width / height), depth 0..1
// from nearZ to farZ.
Mat4 PerspectiveFovLH(float fovY, float aspect, float nearZ, float farZ);
// Left-handed view matrix from an eye, a view direction and an up vector.
Mat4 LookToLH(Vec3 eye, Vec3 direction, Vec3 up);

// (p, w) * M, returned with its fourth coordinate.
Vec4 Transform(Vec4 p, const Mat4& m);
// (p, 1) * M divided by w.
Vec3 TransformCoord(Vec3 p, const Mat4& m);
// (v, 0) * M: directions, not positions.
Vec3 TransformNormal(Vec3 v, const Mat4& m);

}  // namespace TarnEngine
