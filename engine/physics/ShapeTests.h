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

Overlap CircleCircle(Vec2 a, float radiusA, Vec2 b, float radiusB);
Overlap CircleBox(Vec2 centre, float radius, Vec2 boxCentre, Vec2 halfExtents);
// Boxes that only touch overlap (with penetration 0).
Overlap BoxBox(Vec2 a, Vec2 halfA, Vec2 b, Vec2 halfB);

}  // namespace TarnEngine
