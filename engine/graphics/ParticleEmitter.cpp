#include "engine/graphics/ParticleEmitter.h"

#include <cmath>
#include <cstring>

#include "engine/graphics/GraphicsRandom.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFactory.h"
#include "engine/scene/TransformComponent.h"
#include "engine/serialization/Serializer.h"

namespace TarnEngine {

namespace {

// World units of depth per ZIndex step, as for sprites.
constexpr float kDepthPerZIndex = 0.0001f;
constexpr float kDegreesToRadians = 6.28319f / 360.0f;
constexpr float kFullTurn = 6.28318f;
// Every particle is born facing 135 degrees, which draws its square axis-aligned.
const Vec2 kBirthDirection{std::cos(135.0f * kPi / 180.0f), std::sin(135.0f * kPi / 180.0f)};

// Ranges draw their components last to first: z, y, x (and w first for colours).
Vec3 RandomVec3(const Vec3& min, const Vec3& max) {
  Vec3 v;
  v.z = RandomBetween(min.z, max.z);
  v.y = RandomBetween(min.y, max.y);
  v.x = RandomBetween(min.x, max.x);
  return v;
}

Vec4 RandomVec4(const Vec4& min, const Vec4& max) {
  Vec4 v;
  v.w = RandomBetween(min.w, max.w);
  v.z = RandomBetween(min.z, max.z);
  v.y = RandomBetween(min.y, max.y);
  v.x = RandomBetween(min.x, max.x);
  return v;
}

Vec4 Blend(const Vec4& a, float ta, const Vec4& b, float tb) {
  return {a.x * ta + b.x * tb, a.y * ta + b.y * tb, a.z * ta + b.z * tb, a.w * ta + b.w * tb};
}

}  // namespace

const std::array<const char*, 16> ParticleEmitter::kClipNames = {
    "default", "Bubble",  "Disc",      "Square", "Star",  "Circle", "Ring",    "Sphere",
    "Flare",   "Spark",   "Explosion", "Cloud",  "Smoke", "Snow",   "Basket1", "Basket2"};

// [SECTION] Keys

void ParticleEmitter::Read(Serializer& s) {
  FieldComponent::Read(s);
  RefreshClipIndex();
}

// [SECTION] Life cycle

void ParticleEmitter::SetOwner(GameObject& newOwner) {
  Component::SetOwner(newOwner);
  Reset();
}

void ParticleEmitter::Activate() {
  FieldComponent::Activate();
  RefreshClipIndex();
}

void ParticleEmitter::Reset() {
  store_.Reset();
  ResetFields(*this, ResetScope::kSoft);
  RefreshClipIndex();
}

void ParticleEmitter::SetSpawnMode(int32_t mode) { spawnMode = mode == kRadialSpawn ? kRadialSpawn : kStandardSpawn; }

void ParticleEmitter::RefreshClipIndex() {
  clipIndex = -1;
  for (size_t i = 0; i < kClipNames.size(); ++i) {
    if (clipname == kClipNames[i]) clipIndex = static_cast<int32_t>(i);
  }
}

// [SECTION] Update and emission

void ParticleEmitter::Update(float dt) {
  lastDt = dt;
  if (UseTransform) {
    if (owner != nullptr) {
      const TransformComponent& t = Pooled<TransformComponent>::Resolve(owner->transform);
      Position = {t.Translate.x, t.Translate.y, static_cast<float>(t.ZIndex) * kDepthPerZIndex};
    }
  } else {
    Position += Velocity * dt;
  }
  for (uint32_t i = 0; i < store_.LiveCount();) {
    Particle& p = store_.Live(i);
    UpdateParticle(p, dt);
    if (p.alive) {
      ++i;
    } else {
      // The last live entry moves into slot i and is examined next.
      store_.FreeLive(i);
    }
  }
  if (Emitting) {
    emissionTimer += dt;
    // At most one emission per update, however long the frame was.
    if (emissionTimer >= Emissionperiod) {
      emissionTimer -= Emissionperiod;
      Emit();
    }
  } else {
    emissionTimer = 0.0f;
  }
  NumberOfPartices = store_.LiveCount();
}

void ParticleEmitter::Burst() { Emit(); }

void ParticleEmitter::Emit() {
  emittedInBurst = 0;
  if (Emissionrate < 1) return;
  while (emittedInBurst < Emissionrate && !store_.FreeEmpty()) {
    Spawn(store_.TakeFree());
    ++emittedInBurst;
  }
}

void ParticleEmitter::Spawn(Particle& p) {
  // The order of the random draws is part of the effect: a seeded run replays exactly.
  p.acceleration = RandomVec3(MinparticleAcceleration, MaxparticleAcceleration);
  p.alive = true;
  p.animateSpeed = RandomBetween(MinparticleAnimatespeed, MaxparticleAnimatespeed);
  p.startColor = RandomVec4(MinminparticleColor, MaxminparticleColor);
  p.endColor = RandomVec4(MinmaxparticleColor, MaxmaxparticleColor);
  // The turn per update is fixed from the frame time at birth.
  const float turn = lastDt * RandomBetween(MinDegreeChange, MaxDegreeChange) * kDegreesToRadians;
  p.turnCos = std::cos(turn);
  p.turnSin = std::sin(turn);
  p.direction = kBirthDirection;
  p.color = p.startColor;
  p.frame = static_cast<float>(startFrame);
  p.lifetime = p.remaining = RandomBetween(Minparticlelife, Maxparticlelife);
  p.position = Parenting ? Vec3{} : Position;
  p.previousPosition = p.position;
  if (spawnMode == kRadialSpawn) {
    const Vec3& v = MinparticleVelocity;
    const float speed = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    const float theta = RandomBetween(0.0f, kFullTurn);
    p.velocity.x = speed * std::cos(theta);
    p.velocity.y = speed * std::sin(theta);
    p.velocity.z = RandomBetween(MinparticleVelocity.z, MaxparticleVelocity.z);
  } else {
    p.velocity = RandomVec3(MinparticleVelocity, MaxparticleVelocity);
  }
  p.size = RandomBetween(Minparticlesize, Maxparticlesize);
  p.sizeChange = ParticleSizeChange;
  p.animating = Animating;
}

void UpdateParticle(Particle& p, float dt) {
  p.remaining -= dt;
  if (p.remaining <= 0.0f) {
    p.alive = false;
    p.remaining = 0.0f;
    return;
  }
  p.previousPosition = p.position;
  p.frame = p.animating ? p.frame + p.animateSpeed * dt : 0.0f;
  const Vec2 d = p.direction;
  p.direction = {p.turnCos * d.x - p.turnSin * d.y, p.turnSin * d.x + p.turnCos * d.y};
  const float life = p.remaining / p.lifetime;
  p.color = Blend(p.startColor, life, p.endColor, 1.0f - life);
  p.size += p.sizeChange * dt;
  // A shrinking particle dies at size zero but still makes this update's move.
  if (p.size < 0.0f) p.alive = false;
  p.velocity += p.acceleration * dt;
  p.position += p.velocity * dt;
}

// [SECTION] Vertices

uint32_t ParticleEmitter::WriteVertices(ParticleVertex* out, uint32_t room, const Mat4& view,
                                        const std::vector<ParticleFrame>& frames) {
  // An unknown clip has no rectangles: its particles live and move but are not drawn.
  if (frames.empty()) return 0;
  const Vec3 offset = Parenting ? Position : Vec3{};
  const float frameCount = static_cast<float>(frames.size());
  const float(*m)[4] = view.m;
  uint32_t written = 0;
  for (uint32_t i = 0; i < store_.LiveCount() && written + kVerticesPerParticle <= room; ++i) {
    Particle& p = store_.Live(i);
    const Vec3 w = p.position + offset;
    // The view is a rigid transform: no perspective divide.
    const float x = w.x * m[0][0] + w.y * m[1][0] + w.z * m[2][0] + m[3][0];
    const float y = w.x * m[0][1] + w.y * m[1][1] + w.z * m[2][1] + m[3][1];
    const float z = w.x * m[0][2] + w.y * m[1][2] + w.z * m[2][2] + m[3][2];
    // Past the last frame the clip starts over. A frame below zero (a negative animate
    // speed or start frame) would index before the list, so it starts over too.
    if (!(p.frame >= 0.0f && p.frame < frameCount)) p.frame = 0.0f;
    const ParticleFrame& r = frames[static_cast<size_t>(p.frame)];
    const float h = p.size * 0.5f;
    const float a = p.direction.x * h;
    const float b = p.direction.y * h;
    const Vec4& c = p.color;
    const ParticleVertex c0{{x + a, y + b, z}, {c.x, c.y, c.z, c.w}, {r.u0, r.v0}, {}};
    const ParticleVertex c1{{x - b, y + a, z}, {c.x, c.y, c.z, c.w}, {r.u0, r.v1}, {}};
    const ParticleVertex c2{{x + b, y - a, z}, {c.x, c.y, c.z, c.w}, {r.u1, r.v0}, {}};
    const ParticleVertex c3{{x - a, y - b, z}, {c.x, c.y, c.z, c.w}, {r.u1, r.v1}, {}};
    ParticleVertex* v = out + written;
    v[0] = c0;
    v[1] = c1;
    v[2] = c2;
    v[3] = c2;
    v[4] = c1;
    v[5] = c3;
    written += kVerticesPerParticle;
  }
  return written;
}

}  // namespace TarnEngine
