#include "game/gameplay/PlayerName.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/GraphicsComponent.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/scene/TransformComponent.h"
#include "game/gameplay/BehaviourPool.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/SceneLookups.h"

namespace TarnEngine {

TARN_BEHAVIOUR(PlayerName);

int32_t PlayerName::instanceCount = 0;

namespace {
constexpr Vec2 kBelowFeet{0.0f, -0.8f};
// The gauge has four frames: 0-2 while the skill recharges, 3 when it is ready.
constexpr int32_t kReadyFrame = 3;
// Climbing puffs come off the wall side of the hands, a little below them.
constexpr float kPuffSide = 0.2f;
constexpr float kPuffDrop = 0.2f;

// Small grey dust that drifts down and fades: what a tag without an emitter of its own
// in the level file puffs with.
void SetUpClimbingPuffs(ParticleEmitter& puffs) {
  puffs.clipname = "Smoke";
  puffs.Emissionrate = 1;
  puffs.Emissionperiod = 0.05f;
  puffs.Minparticlelife = 0.25f;
  puffs.Maxparticlelife = 0.45f;
  puffs.Minparticlesize = 0.15f;
  puffs.Maxparticlesize = 0.3f;
  puffs.ParticleSizeChange = -0.3f;
  puffs.MinparticleVelocity = {-0.3f, -0.6f, 0.0f};
  puffs.MaxparticleVelocity = {0.3f, -0.2f, 0.0f};
  puffs.MinminparticleColor = puffs.MaxminparticleColor = {0.85f, 0.85f, 0.8f, 0.8f};
  puffs.MinmaxparticleColor = puffs.MaxmaxparticleColor = {0.85f, 0.85f, 0.8f, 0.0f};
}
}  // namespace

int32_t SkillGaugeFrame(float skillCooldown, float skillCooldownTime) {
  // A class without a recharge time always shows the skill ready.
  if (!(skillCooldownTime > 0.0f)) return kReadyFrame;
  const float frame = std::floor(3.0f * skillCooldown / skillCooldownTime);
  if (!std::isfinite(frame)) return kReadyFrame;
  return std::clamp(static_cast<int32_t>(frame), 0, kReadyFrame);
}

void PlayerName::Activate() {
  FieldComponent::Activate();
  instanceCount = 0;
}

void PlayerName::Initialize() {
  player = BindNextPlayer(instanceCount);
  if (owner == nullptr) return;
  transform = owner->transform;
  graphics = owner->FindComponent(TypeNumber::GraphicsComponent);
  emitter = owner->FindComponent(TypeNumber::ParticleEmitter);
  if (emitter.IsNull()) {
    emitter = owner->AddComponent<ParticleEmitter>();
    if (ParticleEmitter* puffs = Pooled<ParticleEmitter>::TryResolve(emitter)) SetUpClimbingPuffs(*puffs);
  }
  if (ParticleEmitter* puffs = Pooled<ParticleEmitter>::TryResolve(emitter)) {
    // The puffs stand where this tag puts them, not where the tag stands.
    puffs->UseTransform = false;
    puffs->Emitting = false;
  }
}

void PlayerName::Shutdown() { instanceCount = 0; }

void PlayerName::Update(float) {
  const PlayerController* named = Pooled<PlayerController>::TryResolve(player);
  if (named == nullptr) return;
  const Vec2 at = OwnerTransform(*named).Translate;
  Pooled<TransformComponent>::Resolve(transform).Translate = at + kBelowFeet;
  if (GraphicsComponent* gauge = Pooled<GraphicsComponent>::TryResolve(graphics)) {
    gauge->CurrentFrame = static_cast<float>(SkillGaugeFrame(named->skillCooldown, named->skillCooldownTime));
  }
  ParticleEmitter* puffs = Pooled<ParticleEmitter>::TryResolve(emitter);
  if (puffs == nullptr) return;
  puffs->Emitting = named->touchingSide;
  if (!named->touchingSide) return;
  const float side = named->sideLeft ? -kPuffSide : (named->sideRight ? kPuffSide : 0.0f);
  puffs->Position = {at.x + side, at.y - kPuffDrop, puffs->Position.z};
}

}  // namespace TarnEngine
