/*
 * Drives the ball's per-frame and contact behaviour. Activate and Initialize gather handles to the
 * owner's parts and to the "ModifierText" and "Hoop" scene objects, adding a body and an emitter
 * if they are missing. Update spins the ball, runs the platform window, grows and shows or fades
 * the bonus text, and stops emitter effects. OnCollision chooses by the other object's tag whether
 * to score, bank or end the bonus, and then sends every non-player contact through Impact for
 * sound and particles. The "Thrower" key is only read; it marks the ball as in flight for that
 * player.
 */
#include "game/gameplay/BallComponent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioComponent.h"
#include "engine/core/Random.h"
#include "engine/graphics/FontComponent.h"
#include "engine/graphics/GraphicsComponent.h"
#include "engine/graphics/Matrix.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/physics/ColliderComponent.h"
#include "engine/physics/PhysicsComponent.h"
#include "engine/scene/TransformComponent.h"
#include "game/gameplay/BehaviourPool.h"
#include "game/gameplay/HoopBehaviour.h"
#include "game/gameplay/ObjectLookup.h"

namespace TarnEngine {

TARN_BEHAVIOUR(BallComponent);

namespace {

// Radians of spin per second for each unit of horizontal speed over the ball's width.
constexpr float kSpinRate = 8.0f * 0.1f;
// Starting from full opacity, the text reaches 0 alpha after 2 of the 2.5 seconds in kTextTime.
constexpr float kTextFadePerSecond = 0.5f;
constexpr Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A contact knocks audibly only when the ball moves into the surface this fast.
constexpr float kImpactThreshold = 0.5f;
constexpr float kImpactVolume = 1.0f;
constexpr Vec4 kImpactColour{0.86f, 0.64f, 0.8f, 1.0f};
// Particles leave within a quarter turn either side of the way out, which makes a 90-degree fan.
constexpr float kImpactSpread = kPi / 4.0f;
constexpr float kImpactMinSpeed = 2.0f;
constexpr float kImpactMaxSpeed = 4.0f;

// How far above the hoop's position the lucky sign appears.
constexpr float kLuckyHeight = 2.0f;
constexpr float kLuckyVolume = 0.8f;

}  // namespace

void BallComponent::Activate() {
  FieldComponent::Activate();
  // Only found here: a body or emitter block that follows this one in the scene file
  // is not read yet, and making one now would give the ball two. Initialize makes
  // whatever is still missing.
  if (owner != nullptr) {
    physics = owner->FindComponent(TypeNumber::PhysicsComponent);
    emitter = owner->FindComponent(TypeNumber::ParticleEmitter);
  }
}

void BallComponent::Initialize() {
  // These lookups come before the owner check, so a ball without an owner still finds the text and
  // the hoop.
  modifierText = ComponentOf<FontComponent>(LiveObject(FindSceneObject("ModifierText")));
  hoop = FindSceneObject("Hoop");
  effectTimer = 0.0f;
  if (owner == nullptr) return;
  transform = owner->transform;
  // Looked up again now that the whole scene has been read, so a body or emitter declared after
  // the ball is found instead of being added twice.
  physics = owner->FindComponent(TypeNumber::PhysicsComponent);
  if (physics.IsNull()) physics = owner->AddComponent<PhysicsComponent>();
  emitter = owner->FindComponent(TypeNumber::ParticleEmitter);
  if (emitter.IsNull()) emitter = owner->AddComponent<ParticleEmitter>();
  graphics = owner->FindComponent(TypeNumber::GraphicsComponent);
  audio = owner->FindComponent(TypeNumber::AudioComponent);
}

void BallComponent::Update(float dt) {
  TransformComponent* place = LiveComponent<TransformComponent>(transform);
  const PhysicsComponent* body = LiveComponent<PhysicsComponent>(physics);
  // A zero width would divide by zero, so the spin is skipped. For example, speed 5, width 1 and
  // dt 0.02 give 5 × 0.8 × 0.02 = 0.08 radians, turning clockwise while the ball moves right.
  if (place != nullptr && body != nullptr && place->Scale.x != 0.0f) {
    place->Rotation -= body->Velocity.x / place->Scale.x * kSpinRate * dt;
  }
  // This has no lower bound; a platform contact resets it to kPlatformWindow, so a second contact
  // within 0.17 s finds it at or above 0.
  platformGrace -= dt;

  // During a thrown flight the bonus grows by one per second up to kMaxBonus; after 1.5 s it is
  // 1.5, shown as x2.
  if (inFlight && lastThrower != 0) {
    ShowBonusText();
    bonus = std::min(bonus + dt, kMaxBonus);
  } else if (textTimer > 0.0f) {
    // This branch runs when the ball has no thrower or is not flying, so it no longer counts as in
    // flight.
    inFlight = false;
    textTimer -= dt;
    if (FontComponent* text = LiveComponent<FontComponent>(modifierText)) {
      text->Color.w -= kTextFadePerSecond * dt;
      // At the end the text is hidden and its colour is restored to opaque white.
      if (textTimer <= 0.0f) {
        text->IsVisible = false;
        text->Color = kWhite;
      }
    }
  }

  if (effectTimer > 0.0f) {
    effectTimer -= dt;
    // Stops the emitter once, on the frame the timer crosses 0.
    if (effectTimer <= 0.0f) {
      if (ParticleEmitter* puff = LiveComponent<ParticleEmitter>(emitter)) puff->Emitting = false;
    }
  }
}

void BallComponent::ShowBonusText() {
  // The timer restarts even without a text object, so the fade phase still follows the flight.
  textTimer = kTextTime;
  FontComponent* text = LiveComponent<FontComponent>(modifierText);
  if (text == nullptr) return;
  // Formatted in place: the text is refreshed every frame of a flight.
  char line[48];
  // The multiplier is the whole part of the bonus plus one: a bonus from 0 to 0.99 shows x1, and 3
  // shows x4.
  std::snprintf(line, sizeof line, "Player %d x%d", static_cast<int>(lastThrower),
                static_cast<int>(std::floor(bonus)) + 1);
  text->SetText(line);
  text->Color = kWhite;
  text->IsVisible = true;
}

void BallComponent::OnCollision(ColliderComponent& other) {
  const GameObject* otherObject = other.owner;
  if (otherObject == nullptr) return;
  // Scoring moves the ball out of play; the knock is heard where it happened.
  Vec2 position;
  Vec2 velocity;
  if (const TransformComponent* place = LiveComponent<TransformComponent>(transform)) position = place->Translate;
  if (const PhysicsComponent* body = LiveComponent<PhysicsComponent>(physics)) velocity = body->Velocity;

  // Scoring and banking need a recorded thrower; ending the bonus does not.
  switch (otherObject->tag) {
    case ObjectTag::Hoop:
      if (lastThrower != 0) ScoreOnHoop();
      break;
    case ObjectTag::Wall:
      if (lastThrower != 0 && inFlight) AddBankBonus();
      break;
    case ObjectTag::Platform:
      // A second platform contact inside the window ends the bonus and restarts the text timer so
      // the text fades. The first contact opens the window and counts as a bank when the ball is
      // in flight.
      if (platformGrace >= 0.0f) {
        Kill();
        textTimer = kTextTime;
      } else {
        platformGrace = kPlatformWindow;
        if (inFlight && lastThrower != 0) AddBankBonus();
      }
      break;
    case ObjectTag::Player:
      Kill();
      break;
    default:
      break;
  }
  // Players get no knock; every other tag does, including the default case.
  if (otherObject->tag != ObjectTag::Player) Impact(*otherObject, position, velocity);
}

void BallComponent::OnCollisionExit(ColliderComponent& other) {
  // Set when the ball leaves a hoop collider; ScoreOnHoop and Kill clear it.
  if (other.owner != nullptr && other.owner->tag == ObjectTag::Hoop) touchedHoop = true;
}

// Flips the sign of the wind, so two switches restore it.
void BallComponent::OnSwitch() { physicsSettings.Wind = -physicsSettings.Wind; }

// Writes nothing, so the key never appears in a saved file.
void BallComponent::WriteNoThrower(Serializer&, std::string_view, const BallComponent&) {}

void BallComponent::ReadThrower(Serializer& serializer, std::string_view key, BallComponent& ball) {
  int32_t thrower = 0;
  ReadInt(serializer, key, thrower);
  // Thrower 0 means none and changes nothing; any other number marks the ball as thrown by that
  // player and in flight.
  if (thrower == 0) return;
  ball.lastThrower = thrower;
  ball.inFlight = true;
}

void BallComponent::AddBankBonus() {
  // Each bank adds 0.5, capped at 3: from 2.8, a bank gives 3, not 3.3.
  bonus = std::min(bonus + kBankBonus, kMaxBonus);
  ShowBonusText();
}

void BallComponent::Kill() {
  bonus = 0.0f;
  inFlight = false;
  touchedHoop = false;
}

void BallComponent::ScoreOnHoop() {
  inFlight = false;
  // Added on top of the flight bonus; a flight bonus of 1.5 reaches the hoop as 2.5.
  bonus += 1.0f;
  if (HoopBehaviour* scorer = LiveComponentOn<HoopBehaviour>(hoop)) scorer->Score(lastThrower, bonus);
  // The ball left a hoop collider before this score, so the shot is shown as a lucky one.
  if (touchedHoop) {
    ShowLucky();
    touchedHoop = false;
  }
}

void BallComponent::ShowLucky() {
  // Looked up by name on each lucky shot; without that object nothing is shown or heard.
  GameObject* effect = LiveObject(FindSceneObject("LuckyEff"));
  if (effect == nullptr) return;
  if (TransformComponent* place = LiveComponent<TransformComponent>(effect->transform)) {
    if (const TransformComponent* rim = LiveComponentOn<TransformComponent>(hoop)) {
      place->Translate = rim->Translate + Vec2{0.0f, kLuckyHeight};
    }
  }
  const ComponentHandle<GraphicsComponent> pictureHandle = ComponentOf<GraphicsComponent>(effect);
  if (GraphicsComponent* picture = LiveComponent<GraphicsComponent>(pictureHandle)) {
    picture->IsVisible = true;
    picture->CurrentFrame = 0.0f;
    // Played once and put away, so the sign does not hang over a hoop that has moved on.
    picture->PlayOnce([pictureHandle] {
      if (GraphicsComponent* shown = LiveComponent<GraphicsComponent>(pictureHandle)) shown->IsVisible = false;
    });
  }
  if (AudioComponent* voice = LiveComponent<AudioComponent>(ComponentOf<AudioComponent>(effect))) {
    voice->SetAudioName("LUCKY");
    voice->Play(kLuckyVolume);
  }
}

void BallComponent::Impact(const GameObject& other, Vec2 position, Vec2 velocity) {
  const TransformComponent* surface = LiveComponent<TransformComponent>(other.transform);
  if (surface == nullptr) return;
  // Only the axes on which the ball sits outside the other's half size count: along a
  // wide platform the offset says nothing about which way the ball hit it.
  Vec2 offset = position - surface->Translate;
  // For example, with a platform 6 wide at x=0 and the ball at x=2, |2| < 3, so only the vertical
  // offset remains and a landing counts by its vertical speed.
  if (std::fabs(offset.x) < std::fabs(surface->Scale.x) * 0.5f) offset.x = 0.0f;
  if (std::fabs(offset.y) < std::fabs(surface->Scale.y) * 0.5f) offset.y = 0.0f;
  // The test uses the dot product of velocity and the remaining offset, so it also grows with
  // distance; offset (0, 1) and velocity (3, -2) give 2, above 0.5. Written as !(>), so a
  // not-a-number result stays silent.
  if (!(std::fabs(Dot(velocity, offset)) > kImpactThreshold)) return;

  if (AudioComponent* voice = LiveComponent<AudioComponent>(audio)) voice->Play(kImpactVolume);
  ParticleEmitter* puff = LiveComponent<ParticleEmitter>(emitter);
  if (puff == nullptr) return;
  // The rate and velocity range are saved here and restored after the bursts, so the emitter's own
  // settings come back afterwards.
  const int32_t savedRate = puff->Emissionrate;
  const Vec3 savedMin = puff->MinparticleVelocity;
  const Vec3 savedMax = puff->MaxparticleVelocity;
  puff->MinminparticleColor = kImpactColour;
  puff->MaxminparticleColor = kImpactColour;
  // One particle per burst, each with its own direction inside the fan.
  puff->Emissionrate = 1;
  // Points opposite the ball's motion: a velocity of (1, -1) gives atan2(1, -1) = 3π/4, which is
  // up and to the left.
  const float away = std::atan2(-velocity.y, -velocity.x);
  for (int32_t i = 0; i < kImpactParticles; ++i) {
    // Each of the 30 particles gets its own angle within ±π/4 and a speed between 2 and 4.
    const float angle = away + cosmeticRandom.Between(-kImpactSpread, kImpactSpread);
    const float speed = cosmeticRandom.Between(kImpactMinSpeed, kImpactMaxSpeed);
    const Vec3 v{std::cos(angle) * speed, std::sin(angle) * speed, 0.0f};
    puff->MinparticleVelocity = v;
    puff->MaxparticleVelocity = v;
    puff->Burst();
  }
  puff->Emissionrate = savedRate;
  puff->MinparticleVelocity = savedMin;
  puff->MaxparticleVelocity = savedMax;
}

}  // namespace TarnEngine
