#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/object/Fields.h"
#include "engine/object/ObjectHandle.h"
#include "engine/object/Vectors.h"
#include "game/gameplay/LogicComponent.h"
#include "game/gameplay/MatchState.h"

namespace TarnEngine {

class AudioComponent;
class BallComponent;
class FontComponent;
class HoopBehaviour;
class ParticleEmitter;
class PlayerController;
class TarnCamera;

// Runs a match (object "LevelBehaviour" of every playable level): the countdown, the
// match timer and its display, the late-match modifiers, the level's environment event,
// pausing, and the end of the match with the hand-over of the statistics.
//
// Keys: "shakeTimer" and "shakeIntensity", the camera quake of the environment event;
// with both non-zero the quake also knocks the players.
//
// Debug keys, while Left Alt is held: keypad 1-4 score 10 points for player 1-4,
// keypad 5 takes 30 s off the match timer, keypad 6 adds 30 s.
class LevelBehaviour final : public FieldComponent<LevelBehaviour, LogicComponent> {
 public:
  TARN_COMPONENT_TYPE(LevelBehaviour)

  static constexpr float kCountdownTime = 5.0f;
  static constexpr float kMatchTime = 180.0f;
  static constexpr float kEventInterval = 45.0f;
  // The "Lowest Score +1" modifier starts with this much time left.
  static constexpr float kModifierTime = 60.0f;
  // A tie with less than this left plays on for kExtensionTime more.
  static constexpr float kExtensionBelow = 1.0f;
  static constexpr float kExtensionTime = 31.0f;
  static constexpr float kEventKnockFactor = 1.3f;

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
  // The environment emitter shows the event's red; its own colours wait here (the
  // four colour ranges, start then end) until the camera is at rest again.
  bool emitterPainted = false;
  std::array<Vec4, 4> emitterColours{};
  // Which players the last environment event knocked: bit 0 player 1, bit 1 player 2.
  uint32_t knockedByEvent = 0;

  ComponentHandle<FontComponent> timerText;
  ComponentHandle<FontComponent> winText;
  ComponentHandle<HoopBehaviour> hoop;
  ObjectHandle ballObject = nullHandle;
  ComponentHandle<BallComponent> ball;
  ComponentHandle<TarnCamera> mainCamera;
  ComponentHandle<ParticleEmitter> environmentEmitter;
  ObjectHandle brawlEffect = nullHandle;
  // The objects "EndStats" and "PauseMenu", handed to matchScreenHooks.
  ObjectHandle endStats = nullHandle;
  ObjectHandle pauseMenu = nullHandle;
  std::array<ComponentHandle<PlayerController>, 2> players{};
  ComponentHandle<AudioComponent> audio;

  static constexpr auto Fields() {
    using T = LevelBehaviour;
    return FieldList(Key("shakeTimer", &T::shakeTimer), Key("shakeIntensity", &T::shakeIntensity),
                     State(&T::matchTimer), State(&T::countdown), State(&T::eventTimer), State(&T::ended),
                     State(&T::lowestScoreModActive), State(&T::countdownColourChanged),
                     State(&T::lastCountdownColour), State(&T::textPosition), State(&T::playerCount),
                     State(&T::ballStart), State(&T::spawnPositions), State(&T::emitterPainted),
                     State(&T::emitterColours), State(&T::knockedByEvent), State(&T::timerText),
                     State(&T::winText), State(&T::hoop), State(&T::ballObject), State(&T::ball),
                     State(&T::mainCamera), State(&T::environmentEmitter), State(&T::brawlEffect),
                     State(&T::endStats), State(&T::pauseMenu), State(&T::players), State(&T::audio));
  }

 private:
  void CheckPause();
  void RunCountdown(float dt);
  void StartPlay();
  void RunEnvironmentEvent(float dt);
  void RestoreEmitterWhenCalm();
  void EndMatch();
  void SpawnConfetti();
  void RunModifier(float dt);
  void ShowTimer();
  void RunLastSeconds();
  void RunDebugKeys();
  void PrepareBrawlEffect();
  int32_t ScoreOf(int32_t playerIndex) const;
  void PlayOwnSound(const char* sound, float volume);
};

}  // namespace TarnEngine
