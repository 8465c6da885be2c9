#include "engine/graphics/SpritePlacement.h"

#include "engine/graphics/GraphicsComponent.h"

namespace TarnEngine {

SpritePlacement PlacementOf(const GraphicsComponent& sprite) {
  (void)sprite;
  return SpritePlacement{};
}

int32_t SpriteZIndex(const GraphicsComponent& sprite) { return PlacementOf(sprite).zIndex; }

}  // namespace TarnEngine
