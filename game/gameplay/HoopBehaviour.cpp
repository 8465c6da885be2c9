/*
 * Runs the hoop's scoring cycle. Score accepts a throw only while armed. It disarms, parks the
 * ball and blocks both players' pick-up, adds the points and starts a score animation whose end
 * calls FinishScore. FinishScore brings the ball back under the hoop, shows the feedback on
 * "HoopUnder", lifts the block, relocates the hoop and re-arms. Initialize gathers the scene
 * objects and spawn points, Shutdown shows the spawn markers again, and Update redraws both score
 * texts every frame. Scene objects are held as handles and checked for life at each use.
 */
#include "game/gameplay/HoopBehaviour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/audio/AudioComponent.h"
#include "engine/core/Core.h"
#include "engine/core/Random.h"
#include "engine/graphics/FontComponent.h"
#include "engine/graphics/GraphicsComponent.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/physics/PhysicsComponent.h"
#include "engine/scene/TransformComponent.h"
#include "game/gameplay/BehaviourPool.h"
#include "game/gameplay/HoopColliderBehaviour.h"
#include "game/gameplay/MatchState.h"
#include "game/gameplay/ObjectLookup.h"
#include "game/gameplay/PlayerController.h"

namespace TarnEngine {

TARN_BEHAVIOUR(HoopBehaviour);

namespace {

constexpr float kScoreVolume = 1.0f;
constexpr float kCheerVolume = 1.0f;
constexpr float kRollingVolume = 0.8f;
constexpr float kCommentVolume = 0.9f;
// The scorer's number jumps and jitters for a second.
constexpr Vec2 kScoreTextGrowth{0.3f, 0.3f};
constexpr float kScoreTextShakeMagnitude = 0.1f;
constexpr float kScoreTextShakeTime = 1.0f;
// Only these two players have their pick-up blocked and lifted.
constexpr const char* kPlayerObjects[] = {"Player1", "Player2"};

// The whole points of a score; a value that is not a number counts nothing.
int32_t WholePoints(float points) {
  if (!std::isfinite(points)) return 0;
  // 2.7 gives 2, a negative score gives 0 and 5000 gives 1000.
  return static_cast<int32_t>(std::floor(std::clamp(points, 0.0f, 1000.0f)));
}

void ShowScore(const ObjectHandle& textObject, int32_t score) {
  FontComponent* text = LiveComponentOn<FontComponent>(textObject);
  if (text == nullptr) return;
  // Formatted in place: this runs every frame.
  char digits[16];
  // Pads to two digits: 7 shows "07", while 123 shows "123".
  std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(score));
  text->SetText(digits);
}

void PlayOn(const ObjectHandle& voice, const char* sound, float volume) {
  AudioComponent* speaker = LiveComponent<AudioComponent>(voice);
  if (speaker == nullptr) return;
  // The speaker's sound name is replaced before it plays.
  speaker->SetAudioName(sound);
  speaker->Play(volume);
}

}  // namespace

void HoopBehaviour::Activate() { FieldComponent::Activate(); }

void HoopBehaviour::Initialize() {
  scoreText1 = FindSceneObject("ScoreText1");
  scoreText2 = FindSceneObject("ScoreText2");
  ball = FindSceneObject("Ball");
  if (owner != nullptr) {
    transform = owner->transform;
    graphics = owner->FindComponent(TypeNumber::GraphicsComponent);
    audio = owner->FindComponent(TypeNumber::AudioComponent);
    emitter = owner->FindComponent(TypeNumber::ParticleEmitter);
  }

  // Clearing keeps a second Initialize from listing the spawn points twice.
  spawnPositions.clear();
  if (currentScene != nullptr) {
    for (const ObjectHandle& handle : currentScene->FindAllObjectHandles("SpawnPoint")) {
      GameObject* spawn = LiveObject(handle);
      if (spawn == nullptr) continue;
      // The spawn markers stay hidden while the hoop uses their points; Shutdown shows them again.
      if (GraphicsComponent* marker = LiveComponent<GraphicsComponent>(ComponentOf<GraphicsComponent>(spawn))) {
        marker->IsVisible = false;
      }
      if (const TransformComponent* place = LiveComponent<TransformComponent>(spawn->transform)) {
        spawnPositions.push_back(place->Translate);
      }
    }
  }
  // The scorer history and best scores restart here; scores, armed and comeback keep their values.
  lastScorer = 0;
  previousScorer = 0;
  maxMultiplier = {};
  if (!spawnPositions.empty()) {
    // The hoop starts on the first spawn point found.
    if (TransformComponent* place = LiveComponent<TransformComponent>(transform)) place->Translate = spawnPositions[0];
  }
}

void HoopBehaviour::Shutdown() {
  if (currentScene != nullptr) {
    for (const ObjectHandle& handle : currentScene->FindAllObjectHandles("SpawnPoint")) {
      if (GraphicsComponent* marker = LiveComponentOn<GraphicsComponent>(handle)) marker->IsVisible = true;
    }
  }
  spawnPositions.clear();
}

void HoopBehaviour::Update(float) {
  ShowScore(scoreText1, scores[0]);
  ShowScore(scoreText2, scores[1]);
}

void HoopBehaviour::OnSwitch() { Relocate(); }

void HoopBehaviour::Score(int32_t thrower, float points) {
  // The thrower must be 1 to 4. An out-of-range thrower, or any throw while disarmed, does
  // nothing, not even a sound.
  if (!armed || thrower < 1 || thrower > static_cast<int32_t>(scores.size())) return;
  // Disarming first makes every further hit during the animation a no-op until FinishScore
  // re-arms.
  armed = false;
  PlayOn(audio, "Score", kScoreVolume);
  if (AudioComponent* cheer = LiveComponentOn<AudioComponent>(FindSceneObject("Cheer"))) {
    // Rewinding restarts the cheer even if it is still playing.
    cheer->Rewind();
    cheer->Play(kCheerVolume);
  }
  // The ball is parked before the animation, so it cannot be picked up or score again meanwhile.
  TakeBallOutOfPlay();
  const bool animated = PlayScoreAnimation(thrower, points);

  int32_t& score = scores[static_cast<size_t>(thrower - 1)];
  // Only players 1 and 2 have a rival, a cheer and a best score; players 3 and 4 only add points.
  if (thrower == 1 || thrower == 2) {
    const int32_t other = scores[thrower == 1 ? 1 : 0];
    // Judged on the old score and the raw points: at 3 against 5, scoring 2.5 makes 5.5 ≥ 5, a
    // comeback. A player on 0 never counts.
    comeback = score <= other && static_cast<float>(score) + points >= static_cast<float>(other) && score != 0;
    CheerScoreText(thrower);
    float& best = maxMultiplier[static_cast<size_t>(thrower - 1)];
    best = std::max(best, points);
  }
  // The floored points are added only after the comeback and the best score used the raw value.
  score += WholePoints(points);

  // Both the last and the previous scorer equal to the thrower means this is the third score in a
  // row by one player, which plays "Rolling".
  if (lastScorer == thrower && previousScorer == thrower) PlayOn(audio, "Rolling", kRollingVolume);
  previousScorer = lastScorer;
  lastScorer = thrower;

  // Without an animation that ends, nothing would ever give the ball back.
  if (!animated) FinishScore(thrower, points);
}

bool HoopBehaviour::PlayScoreAnimation(int32_t thrower, float points) {
  GraphicsComponent* picture = LiveComponent<GraphicsComponent>(graphics);
  if (picture == nullptr) return false;
  // A negative animation count is clamped to 0 before it is passed to Below.
  const uint32_t k = gameplayRandom.Below(static_cast<uint32_t>(std::max(hoopAnimationCount, 0)));
  picture->SetClip("hoop" + std::to_string(k));
  picture->CurrentFrame = 0.0f;

  // A clip ends only when it is drawn, has more than one frame and moves.
  const GraphicsSystem* renderer = FindSystem<GraphicsSystem>();
  // The clip is set even when it cannot end; returning false makes Score finish at once.
  if (renderer == nullptr || !picture->IsAlive() || !picture->IsVisible ||
      picture->Alpha < GraphicsComponent::kMinVisibleAlpha || !(picture->AnimateSpeed > 0.0f)) {
    return false;
  }
  const ClipRange clip = renderer->FindClip(picture->TextureName, picture->ClipName);
  // An unknown clip or a one-frame clip (last ≤ first) never ends.
  if (clip.last <= clip.first) return false;

  // The clip may end after this hoop is gone (a level change mid-animation): the
  // callback holds a checked handle, never the hoop itself.
  const ComponentHandle<HoopBehaviour> self(Pooled<HoopBehaviour>::HandleOf(*this));
  // Thrower and points are copied into the callback, so FinishScore later gets the values of this
  // throw.
  picture->PlayOnce([self, thrower, points] {
    if (HoopBehaviour* hoop = LiveComponent<HoopBehaviour>(self)) hoop->FinishScore(thrower, points);
  });
  return true;
}

void HoopBehaviour::FinishScore(int32_t thrower, float points) {
  GiveBallBack();
  if (GraphicsComponent* picture = LiveComponent<GraphicsComponent>(graphics)) {
    picture->SetClip("idle");
    picture->CurrentFrame = 0.0f;
    picture->Play();
  }
  if (ParticleEmitter* burst = LiveComponentOn<ParticleEmitter>(ball)) {
    // Mode and rate are saved and restored, so the ball's usual emission is unchanged after the
    // one radial burst of kRespawnParticles.
    const int32_t savedMode = burst->spawnMode;
    const int32_t savedRate = burst->Emissionrate;
    burst->SetSpawnMode(ParticleEmitter::kRadialSpawn);
    burst->Emissionrate = kRespawnParticles;
    burst->Burst();
    burst->SetSpawnMode(savedMode);
    burst->Emissionrate = savedRate;
  }
  if (HoopColliderBehaviour* under = LiveComponentOn<HoopColliderBehaviour>(FindSceneObject("HoopUnder"))) {
    under->ShowScoreFeedback(thrower, points);
  }
  // Pick-up is lifted before the hoop moves, and re-arming comes last.
  BlockPickUp(false);
  Relocate();
  armed = true;
}

void HoopBehaviour::Relocate() {
  TransformComponent* place = LiveComponent<TransformComponent>(transform);
  if (place != nullptr && !spawnPositions.empty()) {
    // The k-th of the spawn points the hoop is not standing on. With a single spawn
    // point under the hoop there is none, and it stays.
    const uint32_t k = gameplayRandom.Below(static_cast<uint32_t>(spawnPositions.size() - 1));
    uint32_t seen = 0;
    for (const Vec2& spawn : spawnPositions) {
      // Exact comparison works because the hoop's position was copied straight from this list.
      if (spawn == place->Translate) continue;
      if (seen++ == k) {
        place->Translate = spawn;
        break;
      }
    }
  }

  const ObjectHandle under = FindSceneObject("HoopUnder");
  if (under.IsNull()) return;
  const ObjectHandle voice = ComponentOf<AudioComponent>(LiveObject(under));
  // A lead of 8 to 3 reaches kOwnageLead and plays "Ownage". Ownage wins over Comeback, and only
  // players 1 and 2 are compared.
  if (std::abs(scores[0] - scores[1]) >= kOwnageLead) {
    PlayOn(voice, "Ownage", kCommentVolume);
  } else if (comeback) {
    // The comeback flag comes from the last score by player 1 or 2.
    PlayOn(voice, "Comeback", kCommentVolume);
  }
}

void HoopBehaviour::TakeBallOutOfPlay() {
  if (GameObject* object = LiveObject(ball)) {
    if (PhysicsComponent* body = LiveComponent<PhysicsComponent>(ComponentOf<PhysicsComponent>(object))) {
      body->SetAlive(false);
    }
    if (GraphicsComponent* picture = LiveComponent<GraphicsComponent>(ComponentOf<GraphicsComponent>(object))) {
      picture->IsVisible = false;
    }
    if (TransformComponent* place = LiveComponent<TransformComponent>(object->transform)) {
      place->Translate = kBallParking;
    }
  }
  // No one holds the ball while it is parked.
  ballHolder = kNoBallHolder;
  // Blocking also clears each player's holdingBall, which hides the BallIndicator marker.
  BlockPickUp(true);
}

void HoopBehaviour::GiveBallBack() {
  GameObject* object = LiveObject(ball);
  if (object == nullptr) return;
  if (TransformComponent* place = LiveComponent<TransformComponent>(object->transform)) {
    if (const TransformComponent* rim = LiveComponent<TransformComponent>(transform)) {
      // A hoop at (4, 2) brings the ball back at (4, 0.5).
      place->Translate = rim->Translate - Vec2{0.0f, kRespawnDrop};
    }
  }
  if (GraphicsComponent* picture = LiveComponent<GraphicsComponent>(ComponentOf<GraphicsComponent>(object))) {
    picture->IsVisible = true;
  }
  if (PhysicsComponent* body = LiveComponent<PhysicsComponent>(ComponentOf<PhysicsComponent>(object))) {
    body->SetAlive(true);
    // Zeroing the velocity makes the ball drop from rest.
    body->Velocity = Vec2{};
  }
}

void HoopBehaviour::BlockPickUp(bool blocked) {
  for (const char* name : kPlayerObjects) {
    PlayerController* player = LiveComponentOn<PlayerController>(FindSceneObject(name));
    if (player == nullptr) continue;
    player->pickUpBlocked = blocked;
    // Only blocking clears holdingBall; lifting the block leaves it false until a player picks the
    // ball up again.
    if (blocked) player->holdingBall = false;
  }
}

void HoopBehaviour::CheerScoreText(int32_t thrower) {
  const ObjectHandle textObject = thrower == 1 ? scoreText1 : scoreText2;
  if (ParticleEmitter* burst = LiveComponentOn<ParticleEmitter>(textObject)) burst->Burst();
  if (FontComponent* text = LiveComponentOn<FontComponent>(textObject)) {
    // The text grows by 0.3 from its current scale while it shakes.
    text->Shake(text->Scale + kScoreTextGrowth, kScoreTextShakeMagnitude, kScoreTextShakeTime);
  }
}

}  // namespace TarnEngine
