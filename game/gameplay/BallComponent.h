#pragma once
#include <cstdint>
#include <string_view>

#include "engine/object/Fields.h"
#include "engine/object/ObjectHandle.h"
#include "engine/object/Vectors.h"
#include "game/gameplay/LogicComponent.h"

namespace TarnEngine {

class GameObject;

// The single ball (object "Ball"). It remembers who threw it last, builds up a score
// bonus while it flies and banks off walls and platforms, shows the bonus as floating
// text, spins with its horizontal speed and hands a score to the hoop it touches.
// Holding, throwing and picking up are the players' work; the ball only carries the
// state.
//
// It writes no keys of its own. One optional key is read: "Thrower N" places a ball
// that player N has just thrown (a level or a test fixture can start with a shot in
// the air); files without it read as before, and it is never written back.
class BallComponent final : public FieldComponent<BallComponent, LogicComponent> {
 public:
  TARN_COMPONENT_TYPE(BallComponent)

  static constexpr float kMaxBonus = 3.0f;
  // Seconds the bonus text stays up after it last changed.
  static constexpr float kTextTime = 2.5f;
  // A platform contact this soon after the previous one is a slide, not a bounce.
  static constexpr float kPlatformWindow = 0.17f;
  // What a clean bank off a wall or a platform adds.
  static constexpr float kBankBonus = 0.5f;
  static constexpr int32_t kImpactParticles = 30;

  // Finds the body and emitter the owner already has.
  void Activate() override;
  // Finds the text, the hoop and the owner's parts; a ball without a body or an
  // emitter gets one.
  void Initialize() override;
  void Update(float dt) override;
  void OnCollision(ColliderComponent& other) override;
  void OnCollisionExit(ColliderComponent& other) override;
  // A switch aimed at the ball turns the wind around.
  void OnSwitch() override;

  // "Player N xM" on the modifier text, shown for kTextTime.
  void ShowBonusText();

  // 1-based player number of the last throw, 0 = none. Written by a throw.
  int32_t lastThrower = 0;
  // 0-3 while flying; a score adds 1 and the hoop counts the whole part.
  float bonus = 0.0f;
  // Set by a throw.
  bool inFlight = false;
  // The ball left a hoop collider since the last reset: the next score is a lucky one.
  bool touchedHoop = false;
  float textTimer = 0.0f;
  // Counts down every frame; at or above 0 a platform contact window is open.
  float platformGrace = 0.0f;
  // When it runs out, the ball's emitter stops emitting.
  float effectTimer = 0.0f;

  ObjectHandle transform = nullHandle;
  ObjectHandle physics = nullHandle;
  ObjectHandle graphics = nullHandle;
  ObjectHandle emitter = nullHandle;
  ObjectHandle audio = nullHandle;
  // The text component of "ModifierText".
  ObjectHandle modifierText = nullHandle;
  // The object "Hoop".
  ObjectHandle hoop = nullHandle;

  static constexpr auto Fields() {
    using T = BallComponent;
    return FieldList(Custom<T>("Thrower", &WriteNoThrower, &ReadThrower), State(&T::lastThrower), State(&T::bonus),
                     State(&T::inFlight), State(&T::touchedHoop), State(&T::textTimer), State(&T::platformGrace), State(&T::effectTimer), State(&T::transform),
                     State(&T::physics), State(&T::graphics), State(&T::emitter), State(&T::audio),
                     State(&T::modifierText), State(&T::hoop));
  }

 private:
  static void WriteNoThrower(Serializer& serializer, std::string_view key, const BallComponent& ball);
  static void ReadThrower(Serializer& serializer, std::string_view key, BallComponent& ball);

  void AddBankBonus();
  // The bonus is gone: the ball was caught, or it slid or came to rest on a platform.
  void Kill();
  void ScoreOnHoop();
  void ShowLucky();
  // The knock of the ball against `other` (sound and a puff opposite its motion), from
  // where and how fast the ball was when the contact was reported.
  void Impact(const GameObject& other, Vec2 position, Vec2 velocity);
};

}  // namespace TarnEngine
