#include "engine/physics/ShapeTests.h"

#include <algorithm>
#include <cmath>

namespace TarnEngine {

namespace {
// Two circles closer than this share a centre and get a fixed normal.
constexpr float kCoincidentDistanceSquared = 0.00001f;

// The axis of least penetration; equal penetrations choose y.
Overlap LeastAxis(Vec2 d, float penX, float penY) {
  Overlap o;
  o.hit = true;
  if (penY > penX) {
    o.normal = Vec2{SignOf(d.x), 0.0f};
    o.penetration = penX;
  } else {
    o.normal = Vec2{0.0f, SignOf(d.y)};
    o.penetration = penY;
  }
  return o;
}
}  // namespace

Overlap CircleCircle(Vec2 a, float radiusA, Vec2 b, float radiusB) {
  Overlap o;
  if (!CircleCircleHit(a, radiusA, b, radiusB)) return o;
  o.hit = true;
  const Vec2 d = a - b;
  const float distanceSquared = LengthSquared(d);
  if (distanceSquared < kCoincidentDistanceSquared) {
    o.normal = Vec2{1.0f, 0.0f};
    o.penetration = radiusA;
    return o;
  }
  const float distance = std::sqrt(distanceSquared);
  o.normal = d / distance;
  o.penetration = radiusA + radiusB - distance;
  return o;
}

Overlap CircleBox(Vec2 centre, float radius, Vec2 boxCentre, Vec2 halfExtents) {
  Overlap o;
  if (!CircleBoxHit(centre, radius, boxCentre, halfExtents)) return o;
  const Vec2 e = centre - ClosestPointOnBox(centre, boxCentre, halfExtents);
  const float lengthSquared = LengthSquared(e);
  if (lengthSquared > 0.0f) {
    const float length = std::sqrt(lengthSquared);
    o.hit = true;
    o.normal = e / length;
    o.penetration = radius - length;
    return o;
  }
  // The centre is inside the box: push out along the shallower axis.
  const Vec2 d = centre - boxCentre;
  return LeastAxis(d, radius + halfExtents.x - std::fabs(d.x), radius + halfExtents.y - std::fabs(d.y));
}

Overlap BoxBox(Vec2 a, Vec2 halfA, Vec2 b, Vec2 halfB) {
  if (!BoxBoxHit(a, halfA, b, halfB)) return Overlap{};
  const Vec2 d = a - b;
  return LeastAxis(d, halfA.x + halfB.x - std::fabs(d.x), halfA.y + halfB.y - std::fabs(d.y));
}

}  // namespace TarnEngine
