#pragma once
#include <cstdint>

#include "engine/object/Fields.h"
#include "engine/object/ObjectHandle.h"
#include "game/gameplay/LogicComponent.h"

namespace TarnEngine {

// The single ball (object "Ball"). It remembers who threw it last, builds up a score
// bonus while it flies and banks off walls and platforms, shows the bonus as floating
// text, spins with its horizontal speed and hands a score to the hoop it touches.
// Holding, throwing and picking up are the players' work; the ball only carries the
// state. No keys of its own.
class BallComponent final : public FieldComponent<BallComponent, LogicComponent> {
 public:
  TARN_COMPONENT_TYPE(BallComponent)

  static constexpr float kMaxBonus = 3.0f;

  void Activate() override;
  void Initialize() override;
  void Update(float dt) override;
  void OnCollision(ColliderComponent& other) override;
  void OnCollisionExit(ColliderComponent& other) override;
  // A switch aimed at the ball turns the wind around.
  void OnSwitch() override;

  // 1-based player number of the last throw, 0 = none. Written by a throw.
  int32_t lastThrower = 0;
  // 0-3 while flying; a score adds 1 and the hoop counts the whole part.
  float bonus = 0.0f;
  // Set by a throw.
  bool inFlight = false;
  // The ball left a hoop collider since the last reset: the next score is a lucky one.
  bool touchedHoop = false;
  float textTimer = 0.0f;
  float platformGrace = 0.0f;
  float effectTimer = 0.0f;

  ObjectHandle transform = nullHandle;
  ObjectHandle physics = nullHandle;
  ObjectHandle graphics = nullHandle;
  ObjectHandle emitter = nullHandle;
  ObjectHandle audio = nullHandle;
  ObjectHandle modifierText = nullHandle;
  ObjectHandle hoop = nullHandle;

  static constexpr auto Fields() {
    using T = BallComponent;
    return FieldList(State(&T::lastThrower), State(&T::bonus), State(&T::inFlight), State(&T::touchedHoop),
                     State(&T::textTimer), State(&T::platformGrace), State(&T::effectTimer), State(&T::transform),
                     State(&T::physics), State(&T::graphics), State(&T::emitter), State(&T::audio),
                     State(&T::modifierText), State(&T::hoop));
  }
};

}  // namespace TarnEngine
