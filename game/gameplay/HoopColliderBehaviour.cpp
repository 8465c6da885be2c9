/*
 * Follows the hoop at a fixed drop below it and shows floating "+N" score texts.
 * ShowScoreFeedback, called from the hoop's FinishScore, instantiates a "ScoreFeedback" object and
 * sets its text, colour and screen position; big scores also burst basket particles and shake the
 * camera. Update fades and raises each text and releases the ones that have faded out or are gone.
 * feedback holds the shown texts, capped at kFeedbackReserve, and feedbackRemovals is scratch
 * reused each frame.
 */
#include "game/gameplay/HoopColliderBehaviour.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/graphics/FontComponent.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/graphics/Matrix.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/graphics/TarnCamera.h"
#include "engine/scene/TransformComponent.h"
#include "game/gameplay/BehaviourPool.h"
#include "game/gameplay/ObjectLookup.h"

namespace TarnEngine {

TARN_BEHAVIOUR(HoopColliderBehaviour);

namespace {

constexpr float kBigScore = 2.0f;
constexpr int32_t kBasketBursts = 6;
constexpr float kShakeTime = 0.05f;
constexpr float kShakeStrength = 0.3f;
// The text starts this far left of the hoop, and is kept this far inside the screen.
constexpr float kFeedbackOffsetX = -3.5f;
constexpr float kFeedbackMinX = -14.0f;
constexpr float kFeedbackMaxX = 9.0f;
constexpr Vec2 kFeedbackScale{5.0f, 5.0f};
// Red for player 1 and cyan for player 2.
constexpr Vec4 kPlayerColours[] = {{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 1.0f, 1.0f}};

}  // namespace

void HoopColliderBehaviour::Initialize() {
  hoop = FindSceneObject("Hoop");
  camera = ComponentOf<TarnCamera>(LiveObject(FindSceneObject("MainCamera")));
  feedback.clear();
  feedbackRemovals.clear();
  // Reserving up to the cap keeps later push_back calls from allocating.
  feedback.reserve(kFeedbackReserve);
  feedbackRemovals.reserve(kFeedbackReserve);
}

void HoopColliderBehaviour::Update(float dt) {
  if (owner != nullptr) {
    const TransformComponent* rim = LiveComponentOn<TransformComponent>(hoop);
    TransformComponent* place = LiveComponent<TransformComponent>(owner->transform);
    // Following every frame keeps the collider under the hoop after each relocation.
    if (rim != nullptr && place != nullptr) place->Translate = rim->Translate - Vec2{0.0f, kDrop};
  }

  feedbackRemovals.clear();
  for (const ObjectHandle& handle : feedback) {
    FontComponent* text = LiveComponentOn<FontComponent>(handle);
    if (text == nullptr) {
      // Gone already (or never had a text): nothing to fade.
      feedbackRemovals.push_back(handle);
      continue;
    }
    // Fading and rising scale with dt, and a falling y moves the text up the screen.
    text->Color.w -= kFadePerSecond * dt;
    text->Position.y -= kRisePerSecond * dt;
    if (text->Color.w < 0.0f) feedbackRemovals.push_back(handle);
  }
  // Removal is a second pass, so feedback is never changed while it is iterated.
  for (const ObjectHandle& handle : feedbackRemovals) {
    // The object is released only if it is still alive, but its handle is erased either way.
    if (LiveObject(handle) != nullptr) Pooled<GameObject>::Release(handle);
    std::erase(feedback, handle);
  }
}

void HoopColliderBehaviour::ShowScoreFeedback(int32_t thrower, float points) {
  if (points >= kBigScore) ShowBaskets();

  // At the cap a new text is skipped, though the basket burst above still plays.
  if (currentScene == nullptr || feedback.size() >= kFeedbackReserve) return;
  const ObjectHandle handle =
      currentScene->Instantiate("ScoreFeedback", "ScoreFeedback" + std::to_string(feedback.size()));
  // A full scene pool (or a missing prefab) costs the feedback, never the score.
  if (handle.IsNull()) return;
  // Pushed before the text check, so an object without a text is released on the next Update.
  feedback.push_back(handle);
  FontComponent* text = LiveComponentOn<FontComponent>(handle);
  if (text == nullptr) return;

  // A score of 2.9 shows "+2", and a non-finite score shows "+0".
  const int32_t whole = std::isfinite(points) ? static_cast<int32_t>(std::floor(points)) : 0;
  text->SetText("+" + std::to_string(whole));
  Vec2 anchor;
  if (const TransformComponent* rim = LiveComponentOn<TransformComponent>(hoop)) anchor = rim->Translate;
  // A hoop at x = 12 anchors the text at 8.5, and one at x = -12 gives -15.5, which is clamped to
  // -14.
  anchor.x = std::clamp(anchor.x + kFeedbackOffsetX, kFeedbackMinX, kFeedbackMaxX);
  text->Position = WorldToScreen(anchor);
  text->Scale = kFeedbackScale;
  text->IsVisible = true;
  // Other throwers keep the prefab's colour.
  if (thrower == 1 || thrower == 2) text->Color = kPlayerColours[thrower - 1];
}

void HoopColliderBehaviour::ShowBaskets() {
  if (ParticleEmitter* baskets = LiveComponentOn<ParticleEmitter>(hoop)) {
    // The clip is drawn from cosmeticRandom, not the gameplayRandom the hoop uses.
    baskets->clipname = cosmeticRandom.Below(2) == 0 ? "Basket1" : "Basket2";
    baskets->SetAlive(true);
    // One burst per frame of the basket clip, so every picture of it flies out.
    const int32_t savedFrame = baskets->startFrame;
    for (int32_t frame = 0; frame < kBasketBursts; ++frame) {
      baskets->startFrame = frame;
      baskets->Burst();
    }
    // The start frame is restored so later bursts start as before.
    baskets->startFrame = savedFrame;
  }
  if (TarnCamera* view = LiveComponent<TarnCamera>(camera)) view->StartShake(kShakeTime, kShakeStrength);
}

Vec2 HoopColliderBehaviour::WorldToScreen(Vec2 world) {
  const TarnCamera& eye = GraphicsSystem::CurrentActiveCamera();
  // The renderer's own projection; only x and y are used, so the depth range does not matter.
  const Mat4 viewProjection = LookToLH(eye.Position, eye.ViewDirection, eye.UpVector) *
                              PerspectiveFovLH(GraphicsSystem::kFieldOfView, GraphicsSystem::kReferenceAspect, 1.0f,
                                               100.0f);
  const Vec3 device = TransformCoord(Vec3{world.x, world.y, 0.0f}, viewProjection);
  // Maps device coordinates to 0..1 with y pointing down: device (0, 0) gives (0.5, 0.5), and
  // device (1, 1) gives (1, 0).
  return Vec2{(device.x + 1.0f) * 0.5f, 1.0f - (device.y + 1.0f) * 0.5f};
}

}  // namespace TarnEngine
