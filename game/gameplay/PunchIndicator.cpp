/*
 * Keeps a punch glove at its player's position and plays the glove's short flight. Activate zeroes
 * the shared instanceCount, and each Initialize binds the next player, so every glove must
 * activate before any of them initializes. When the player sets punchRequested, Update clears it,
 * turns the glove to the body's facing, shows it and whooshes. The glove then slides outward until
 * its timer runs out and it hides.
 */
#include "game/gameplay/PunchIndicator.h"

#include <cmath>

#include "engine/audio/AudioComponent.h"
#include "engine/graphics/GraphicsComponent.h"
#include "engine/scene/TransformComponent.h"
#include "game/gameplay/BehaviourPool.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/SceneLookups.h"

namespace TarnEngine {

TARN_BEHAVIOUR(PunchIndicator);

int32_t PunchIndicator::instanceCount = 0;

namespace {
// The glove flies at a fixed step per frame for its short flight.
constexpr float kFlightTime = 0.2f;
constexpr float kFlightStep = 0.02f;
constexpr Vec2 kFistHeight{0.0f, -0.15f};
constexpr float kWhooshVolume = 0.5f;
}  // namespace

void PunchIndicator::Activate() {
  FieldComponent::Activate();
  instanceCount = 0;
}

void PunchIndicator::Initialize() {
  player = BindNextPlayer(instanceCount);
  punchTimer = 0.0f;
  if (owner == nullptr) return;
  graphics = owner->FindComponent(TypeNumber::GraphicsComponent);
  transform = owner->transform;
  audio = owner->FindComponent(TypeNumber::AudioComponent);
  if (GraphicsComponent* glove = Pooled<GraphicsComponent>::TryResolve(graphics)) {
    // BindNextPlayer has already counted this glove, so the first glove sees 1 and is red.
    glove->TextureName = instanceCount == 1 ? "RedGlove" : "BlueGlove";
    glove->IsVisible = false;
  }
}

void PunchIndicator::Shutdown() { instanceCount = 0; }

void PunchIndicator::Update(float dt) {
  PlayerController* puncher = Pooled<PlayerController>::TryResolve(player);
  if (puncher == nullptr) return;
  const TransformComponent& body = OwnerTransform(*puncher);
  TransformComponent& place = Pooled<TransformComponent>::Resolve(transform);
  GraphicsComponent* glove = Pooled<GraphicsComponent>::TryResolve(graphics);
  place.Translate = body.Translate + punchOffset + kFistHeight;

  // Clearing the flag here makes one punch start one flight; the glove starts at zero offset and
  // only moves from the next frame.
  if (puncher->punchRequested) {
    puncher->punchRequested = false;
    const bool facingLeft = body.Scale.x < 0.0f;
    place.Scale.x = facingLeft ? -std::abs(place.Scale.x) : std::abs(place.Scale.x);
    // A negative body x scale means facing left, so the glove flips and flies left (direction 1).
    punchDirection = facingLeft ? 1 : 0;
    punchOffset = {};
    if (glove != nullptr) glove->IsVisible = true;
    punchTimer = kFlightTime;
    if (AudioComponent* whoosh = Pooled<AudioComponent>::TryResolve(audio)) {
      whoosh->Rewind();
      whoosh->Play(kWhooshVolume);
    }
    return;
  }
  if (punchTimer <= 0.0f) return;
  punchTimer -= dt;
  // The step is per frame, not per second. At 60 frames per second the 0.2 s flight lasts about 12
  // frames and reaches about 0.24 units.
  punchOffset.x += punchDirection == 0 ? kFlightStep : -kFlightStep;
  if (punchTimer <= 0.0f) {
    if (glove != nullptr) glove->IsVisible = false;
    punchOffset = {};
  }
}

}  // namespace TarnEngine
