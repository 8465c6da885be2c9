#pragma once
#include <cstdint>
#include <vector>

#include "engine/object/Fields.h"
#include "engine/object/ObjectHandle.h"
#include "engine/object/Vectors.h"
#include "game/gameplay/LogicComponent.h"
#include "game/gameplay/MatchState.h"

namespace TarnEngine {

class PlayerController;

// Runs a match (object "LevelBehaviour" of every playable level): the countdown, the
// match timer and its display, the late-match modifiers, the level's environment event,
// pausing, and the end of the match with the hand-over of the statistics.
//
// Keys: "shakeTimer" and "shakeIntensity", the camera quake of the environment event;
// with both non-zero the quake also knocks the players.
class LevelBehaviour final : public FieldComponent<LevelBehaviour, LogicComponent> {
 public:
  TARN_COMPONENT_TYPE(LevelBehaviour)

  static constexpr float kCountdownTime = 5.0f;
  static constexpr float kMatchTime = 180.0f;
  static constexpr float kEventInterval = 45.0f;

  void Activate() override;
  void Initialize() override;
  void Update(float dt) override;
  void Shutdown() override;

  // Called by a player's throw once the ball carries the thrower.
  void OnShot(PlayerController& thrower);

  // The statistics of the match so far, read from the hoop and the two players.
  MatchRecord BuildRecord() const;

  float shakeTimer = 0.0f;
  float shakeIntensity = 0.0f;

  float matchTimer = kCountdownTime;
  float countdown = kCountdownTime;
  float eventTimer = kCountdownTime;
  bool ended = false;
  bool lowestScoreModActive = false;
  bool countdownColourChanged = false;
  Vec4 lastCountdownColour;
  Vec2 textPosition;
  int32_t playerCount = 2;
  Vec2 ballStart;
  std::vector<Vec2> spawnPositions;

  ObjectHandle timerText = nullHandle;
  ObjectHandle winText = nullHandle;
  ObjectHandle hoop = nullHandle;
  ObjectHandle ball = nullHandle;
  ObjectHandle mainCamera = nullHandle;
  ObjectHandle environmentEmitter = nullHandle;
  ObjectHandle scoreText1 = nullHandle;
  ObjectHandle scoreText2 = nullHandle;
  ObjectHandle brawlEffect = nullHandle;
  ObjectHandle endStats = nullHandle;
  ObjectHandle player1 = nullHandle;
  ObjectHandle player2 = nullHandle;
  ObjectHandle quitNoButton = nullHandle;
  ObjectHandle mainMenuButton = nullHandle;
  ObjectHandle pauseMenu = nullHandle;
  ObjectHandle audio = nullHandle;

  static constexpr auto Fields() {
    using T = LevelBehaviour;
    return FieldList(Key("shakeTimer", &T::shakeTimer), Key("shakeIntensity", &T::shakeIntensity),
                     State(&T::matchTimer), State(&T::countdown), State(&T::eventTimer), State(&T::ended),
                     State(&T::lowestScoreModActive), State(&T::countdownColourChanged),
                     State(&T::lastCountdownColour), State(&T::textPosition), State(&T::playerCount),
                     State(&T::ballStart), State(&T::spawnPositions), State(&T::timerText), State(&T::winText),
                     State(&T::hoop), State(&T::ball), State(&T::mainCamera), State(&T::environmentEmitter),
                     State(&T::scoreText1), State(&T::scoreText2), State(&T::brawlEffect), State(&T::endStats),
                     State(&T::player1), State(&T::player2), State(&T::quitNoButton), State(&T::mainMenuButton),
                     State(&T::pauseMenu), State(&T::audio));
  }
};

}  // namespace TarnEngine
