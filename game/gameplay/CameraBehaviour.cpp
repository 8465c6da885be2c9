/*
 * Moves the owner's camera toward the centre of a box around the tracked transforms, a fixed step
 * per frame, while IsChasing is set. Initialize tracks only "Player1" and finds the owner's
 * camera; Update rebuilds the box each frame from the transforms still alive.
 */
#include "game/gameplay/CameraBehaviour.h"

#include <algorithm>

#include "engine/graphics/Matrix.h"
#include "engine/graphics/TarnCamera.h"
#include "engine/scene/TransformComponent.h"
#include "game/gameplay/BehaviourPool.h"
#include "game/gameplay/ObjectLookup.h"

namespace TarnEngine {

TARN_BEHAVIOUR(CameraBehaviour);

void CameraBehaviour::Initialize() {
  // Clearing first keeps a second Initialize from tracking the player twice.
  tracked.clear();
  if (const GameObject* player = LiveObject(FindSceneObject("Player1"))) tracked.push_back(player->transform);
  camera = ComponentOf<TarnCamera>(owner);
}

void CameraBehaviour::Update(float) {
  if (!IsChasing) return;
  TarnCamera* eye = LiveComponent<TarnCamera>(camera);
  if (eye == nullptr) return;

  // The box around every tracked object, each counted with its scale as a margin.
  Vec2 low{999.0f, 999.0f};
  // Any real position replaces these start values: one transform at (2, 0) with scale (1, 1) gives
  // the box (1, -1) to (3, 1).
  Vec2 high{-999.0f, -999.0f};
  bool any = false;
  for (const ObjectHandle& handle : tracked) {
    const TransformComponent* place = LiveComponent<TransformComponent>(handle);
    if (place == nullptr) continue;
    any = true;
    high.x = std::max(high.x, place->Translate.x + place->Scale.x);
    high.y = std::max(high.y, place->Translate.y + place->Scale.y);
    low.x = std::min(low.x, place->Translate.x - place->Scale.x);
    low.y = std::min(low.y, place->Translate.y - place->Scale.y);
  }
  // With nothing to follow the empty box would send the camera to the origin.
  if (!any) return;

  // A spherical camera is not moved, though it is still marked dirty.
  if (!eye->IsSpherical) {
    const Vec3 target{(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, kChaseDepth};
    const Vec3 gap = target - eye->Position;
    const float distance = Length3(gap);
    // A gap of length 0.5 moves the camera 0.1 along it; within 0.1 it snaps to the target, so it
    // never overshoots.
    if (distance > kChaseStep) {
      eye->Position += gap * (kChaseStep / distance);
    } else {
      eye->Position = target;
    }
  }
  eye->dirty = true;
}

}  // namespace TarnEngine
