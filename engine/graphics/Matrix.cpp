/*
 * Builds and applies the row-vector 4x4 matrices the renderer uses: scale, translation, rotations,
 * transpose, inverse, perspective and view matrices, plus point and direction transforms. Each
 * builder starts from a default Mat4, which is the identity, and sets only the entries it changes.
 * Transform is the shared product, and TransformCoord and TransformNormal call it with w of 1 or
 * 0.
 */
#include "engine/graphics/Matrix.h"

#include <utility>

namespace TarnEngine {

Mat4 Scaling(float sx, float sy, float sz) {
  Mat4 r;
  r.m[0][0] = sx;
  r.m[1][1] = sy;
  r.m[2][2] = sz;
  return r;
}

Mat4 Translation(float x, float y, float z) {
  Mat4 r;
  r.m[3][0] = x;
  r.m[3][1] = y;
  r.m[3][2] = z;
  return r;
}

// Angles are in radians; a positive angle turns a row vector's y toward z, so (0,1,0) maps to
// (0,c,s).
Mat4 RotationX(float a) {
  const float c = std::cos(a), s = std::sin(a);
  Mat4 r;
  r.m[1][1] = c;
  r.m[1][2] = s;
  r.m[2][1] = -s;
  r.m[2][2] = c;
  return r;
}

Mat4 RotationZ(float a) {
  const float c = std::cos(a), s = std::sin(a);
  Mat4 r;
  r.m[0][0] = c;
  r.m[0][1] = s;
  r.m[1][0] = -s;
  r.m[1][1] = c;
  return r;
}

Mat4 RotationAxis(Vec3 axis, float a) {
  const Vec3 n = Normalize3(axis);
  const float c = std::cos(a), s = std::sin(a), t = 1.0f - c;
  Mat4 r;
  r.m[0][0] = t * n.x * n.x + c;
  r.m[0][1] = t * n.x * n.y + s * n.z;
  r.m[0][2] = t * n.x * n.z - s * n.y;
  r.m[1][0] = t * n.x * n.y - s * n.z;
  r.m[1][1] = t * n.y * n.y + c;
  r.m[1][2] = t * n.y * n.z + s * n.x;
  r.m[2][0] = t * n.x * n.z + s * n.y;
  r.m[2][1] = t * n.y * n.z - s * n.x;
  r.m[2][2] = t * n.z * n.z + c;
  return r;
}

Mat4 Transpose(const Mat4& a) {
  Mat4 r;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) r.m[i][j] = a.m[j][i];
  }
  return r;
}

Mat4 Inverse(const Mat4& a) {
  // Gauss-Jordan elimination with partial pivoting, in double for headroom.
  double w[4][8];
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      w[i][j] = a.m[i][j];
      w[i][j + 4] = i == j ? 1.0 : 0.0;
    }
  }
  // Each column takes the row with the largest entry as its pivot, scales that row to a leading 1,
  // then clears the column from every other row, so the right half ends up as the inverse.
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int row = col + 1; row < 4; ++row) {
      if (std::fabs(w[row][col]) > std::fabs(w[pivot][col])) pivot = row;
    }
    // A pivot smaller than 1e-12 in magnitude treats the matrix as singular and returns the
    // identity.
    if (std::fabs(w[pivot][col]) < 1e-12) return Mat4{};
    if (pivot != col) {
      for (int j = 0; j < 8; ++j) std::swap(w[pivot][j], w[col][j]);
    }
    const double inv = 1.0 / w[col][col];
    for (int j = 0; j < 8; ++j) w[col][j] *= inv;
    for (int row = 0; row < 4; ++row) {
      if (row == col) continue;
      const double f = w[row][col];
      if (f == 0.0) continue;
      for (int j = 0; j < 8; ++j) w[row][j] -= f * w[col][j];
    }
  }
  Mat4 r;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) r.m[i][j] = static_cast<float>(w[i][j + 4]);
  }
  return r;
}

// With near 1 and far 100, range is 100/99. After the divide by w, which m[2][3] sets to view z,
// depth 1 maps to range*(1-1)/1 = 0 and depth 100 maps to range*99/100 = 1.
Mat4 PerspectiveFovLH(float fovY, float aspect, float nearZ, float farZ) {
  const float yScale = 1.0f / std::tan(fovY * 0.5f);
  const float xScale = yScale / aspect;
  const float range = farZ / (farZ - nearZ);
  Mat4 r;
  r.m[0][0] = xScale;
  r.m[1][1] = yScale;
  r.m[2][2] = range;
  r.m[2][3] = 1.0f;
  r.m[3][2] = -nearZ * range;
  r.m[3][3] = 0.0f;
  return r;
}

// The x, y and z basis vectors are stored as columns, so multiplying by the matrix takes their dot
// products; the last row moves the eye to the origin.
Mat4 LookToLH(Vec3 eye, Vec3 direction, Vec3 up) {
  const Vec3 z = Normalize3(direction);
  const Vec3 x = Normalize3(Cross3(up, z));
  const Vec3 y = Cross3(z, x);
  Mat4 r;
  r.m[0][0] = x.x;
  r.m[1][0] = x.y;
  r.m[2][0] = x.z;
  r.m[0][1] = y.x;
  r.m[1][1] = y.y;
  r.m[2][1] = y.z;
  r.m[0][2] = z.x;
  r.m[1][2] = z.y;
  r.m[2][2] = z.z;
  r.m[3][0] = -Dot3(x, eye);
  r.m[3][1] = -Dot3(y, eye);
  r.m[3][2] = -Dot3(z, eye);
  return r;
}

Vec4 Transform(Vec4 p, const Mat4& m) {
  return {p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + p.w * m.m[3][0],
          p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + p.w * m.m[3][1],
          p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + p.w * m.m[3][2],
          p.x * m.m[0][3] + p.y * m.m[1][3] + p.z * m.m[2][3] + p.w * m.m[3][3]};
}

Vec3 TransformCoord(Vec3 p, const Mat4& m) {
  const Vec4 r = Transform({p.x, p.y, p.z, 1.0f}, m);
  // A w of zero skips the divide instead of producing infinities.
  const float inv = r.w != 0.0f ? 1.0f / r.w : 1.0f;
  return {r.x * inv, r.y * inv, r.z * inv};
}

Vec3 TransformNormal(Vec3 v, const Mat4& m) {
  const Vec4 r = Transform({v.x, v.y, v.z, 0.0f}, m);
  return {r.x, r.y, r.z};
}

}  // namespace TarnEngine
