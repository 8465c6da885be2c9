/*
 * Keeps a marker above one player and shows it only while that player holds the ball. Activate and
 * Shutdown reset a count shared by all indicators, Initialize hands that count to BindNextPlayer
 * and hides the marker, and Update moves the marker over the bound player each frame.
 */
#include "game/gameplay/BallIndicator.h"

#include "engine/graphics/GraphicsComponent.h"
#include "engine/scene/TransformComponent.h"
#include "game/gameplay/BehaviourPool.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/SceneLookups.h"

namespace TarnEngine {

TARN_BEHAVIOUR(BallIndicator);

int32_t BallIndicator::instanceCount = 0;

namespace {
constexpr Vec2 kAboveHead{0.0f, 0.8f};
}  // namespace

void BallIndicator::Activate() {
  FieldComponent::Activate();
  // Resetting here lets each fresh activation start binding from zero again.
  instanceCount = 0;
}

void BallIndicator::Initialize() {
  player = BindNextPlayer(instanceCount);
  // Without an owner the player stays bound, but there is no marker or transform to find.
  if (owner == nullptr) return;
  graphics = owner->FindComponent(TypeNumber::GraphicsComponent);
  transform = owner->transform;
  // The marker stays hidden until Update sees its player holding the ball.
  if (GraphicsComponent* marker = Pooled<GraphicsComponent>::TryResolve(graphics)) marker->IsVisible = false;
}

void BallIndicator::Shutdown() { instanceCount = 0; }

void BallIndicator::Update(float) {
  const PlayerController* holder = Pooled<PlayerController>::TryResolve(player);
  // An unbound or released player leaves the marker where it was and as visible as it was.
  if (holder == nullptr) return;
  // A holder at (3, 1) puts the marker at (3, 1.8).
  Pooled<TransformComponent>::Resolve(transform).Translate = OwnerTransform(*holder).Translate + kAboveHead;
  if (GraphicsComponent* marker = Pooled<GraphicsComponent>::TryResolve(graphics)) {
    marker->IsVisible = holder->holdingBall;
  }
}

}  // namespace TarnEngine
