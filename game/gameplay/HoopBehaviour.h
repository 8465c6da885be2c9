#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/object/Fields.h"
#include "engine/object/ObjectHandle.h"
#include "engine/object/Vectors.h"
#include "game/gameplay/LogicComponent.h"

namespace TarnEngine {

// The hoop (object "Hoop"): keeps the scores, takes a score from the ball, plays the
// score animation and sounds, gives the ball back under itself when the animation ends
// and then moves to another of the level's spawn points. No keys of its own.
class HoopBehaviour final : public FieldComponent<HoopBehaviour, LogicComponent> {
 public:
  TARN_COMPONENT_TYPE(HoopBehaviour)

  // Where the ball waits while the score animation runs, and how far under the hoop it
  // comes back.
  static constexpr Vec2 kBallParking{0.0f, 20.0f};
  static constexpr float kRespawnDrop = 1.5f;
  static constexpr int32_t kRespawnParticles = 200;
  // A lead this large is commented on when the hoop moves.
  static constexpr int32_t kOwnageLead = 5;

  void Activate() override;
  // Finds the score texts, the ball and the spawn points (hiding their markers) and
  // stands on the first spawn point.
  void Initialize() override;
  // Shows the spawn markers again and forgets the spawn points.
  void Shutdown() override;
  // Writes both players' scores into "ScoreText1" and "ScoreText2".
  void Update(float dt) override;
  // A switch aimed at the hoop moves it.
  void OnSwitch() override;

  // Player `thrower` (1-4) scores ⌊points⌋; ignored while a score animation runs.
  void Score(int32_t thrower, float points);
  // The end of the score animation: the ball comes back under the hoop, the score
  // feedback shows, the hoop moves on and takes scores again.
  void FinishScore(int32_t thrower, float points);
  // Moves the hoop to another spawn point and lets "HoopUnder" comment on the standings.
  void Relocate();

  // Score animations "hoop0" .. "hoop2".
  int32_t hoopAnimationCount = 3;
  // Players 1 to 4.
  std::array<int32_t, 4> scores{};
  // Biggest single score of players 1 and 2.
  std::array<float, 2> maxMultiplier{};
  int32_t lastScorer = 0;
  int32_t previousScorer = 0;
  bool comeback = false;
  // A score is accepted; cleared while the score animation runs.
  bool armed = true;
  std::vector<Vec2> spawnPositions;

  ObjectHandle transform = nullHandle;
  ObjectHandle graphics = nullHandle;
  ObjectHandle audio = nullHandle;
  ObjectHandle emitter = nullHandle;
  // The objects "ScoreText1", "ScoreText2" and "Ball".
  ObjectHandle scoreText1 = nullHandle;
  ObjectHandle scoreText2 = nullHandle;
  ObjectHandle ball = nullHandle;

  static constexpr auto Fields() {
    using T = HoopBehaviour;
    return FieldList(State(&T::hoopAnimationCount), State(&T::scores), State(&T::maxMultiplier),
                     State(&T::lastScorer), State(&T::previousScorer), State(&T::comeback), State(&T::armed),
                     State(&T::spawnPositions), State(&T::transform), State(&T::graphics), State(&T::audio),
                     State(&T::emitter), State(&T::scoreText1), State(&T::scoreText2), State(&T::ball));
  }

 private:
  void TakeBallOutOfPlay();
  void GiveBallBack();
  // Blocks or lifts the pick-up of both players.
  void BlockPickUp(bool blocked);
  // Starts a score animation that calls FinishScore when it ends. False when the hoop
  // has no animation that can end (no picture, an unknown clip, a frozen clip).
  bool PlayScoreAnimation(int32_t thrower, float points);
  // Bursts and shakes the scorer's number.
  void CheerScoreText(int32_t thrower);
};

}  // namespace TarnEngine
