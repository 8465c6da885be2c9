#include "engine/graphics/SpritePlacement.h"

#include "engine/graphics/GraphicsComponent.h"
#include "engine/object/GameObject.h"
#include "engine/scene/TransformComponent.h"

namespace TarnEngine {

namespace {
// A sprite without an owner (or whose owner has no transform) sits at the origin at unit
// size: resolving the null handle gives the transform's default instance.
const TransformComponent& TransformOf(const GraphicsComponent& sprite) {
  const ObjectHandle handle = sprite.owner != nullptr ? sprite.owner->transform : nullHandle;
  return Pooled<TransformComponent>::Resolve(handle);
}
}  // namespace

SpritePlacement PlacementOf(const GraphicsComponent& sprite) {
  const TransformComponent& t = TransformOf(sprite);
  return SpritePlacement{t.Translate.x, t.Translate.y, t.Scale.x, t.Scale.y, t.Rotation, t.RotX, t.ZIndex};
}

int32_t SpriteZIndex(const GraphicsComponent& sprite) { return TransformOf(sprite).ZIndex; }

}  // namespace TarnEngine
