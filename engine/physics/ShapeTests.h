#pragma once
#include "engine/object/Vectors.h"

namespace TarnEngine {

// Overlap tests between world shapes. On overlap they give the unit normal pointing
// from B toward A and the penetration depth along it.
struct Overlap {
  bool hit = false;
  Vec2 normal;
  float penetration = 0.0f;
};

// -1 below zero, +1 otherwise (zero counts as positive).
constexpr float SignOf(float value) { return value < 0.0f ? -1.0f : 1.0f; }

// Whether the shapes overlap, without the normal: the same decisions as the full tests
// below, for contacts that can only be counted.
inline bool CircleCircleHit(Vec2 a, float radiusA, Vec2 b, float radiusB) {
  const float r = radiusA + radiusB;
  return r * r > LengthSquared(a - b);
}
inline Vec2 ClosestPointOnBox(Vec2 p, Vec2 boxCentre, Vec2 halfExtents) {
  const Vec2 lo = boxCentre - halfExtents, hi = boxCentre + halfExtents;
  return Vec2{p.x < lo.x ? lo.x : (p.x > hi.x ? hi.x : p.x), p.y < lo.y ? lo.y : (p.y > hi.y ? hi.y : p.y)};
}
inline bool CircleBoxHit(Vec2 centre, float radius, Vec2 boxCentre, Vec2 halfExtents) {
  return radius * radius > LengthSquared(centre - ClosestPointOnBox(centre, boxCentre, halfExtents));
}
inline bool BoxBoxHit(Vec2 a, Vec2 halfA, Vec2 b, Vec2 halfB) {
  const Vec2 minA = a - halfA, maxA = a + halfA;
  const Vec2 minB = b - halfB, maxB = b + halfB;
  return !(minA.x > maxB.x || minB.x > maxA.x || minA.y > maxB.y || minB.y > maxA.y);
}

Overlap CircleCircle(Vec2 a, float radiusA, Vec2 b, float radiusB);
Overlap CircleBox(Vec2 centre, float radius, Vec2 boxCentre, Vec2 halfExtents);
// Boxes that only touch overlap (with penetration 0).
Overlap BoxBox(Vec2 a, Vec2 halfA, Vec2 b, Vec2 halfB);

}  // namespace TarnEngine
