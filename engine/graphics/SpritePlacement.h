#pragma once
#include <cstdint>

namespace TarnEngine {

class GraphicsComponent;

// Where a sprite's owner puts it: its transform's position, scale, rotations and ZIndex.
struct SpritePlacement {
  float x = 0.0f;
  float y = 0.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float rotation = 0.0f;
  float rotX = 0.0f;
  int32_t zIndex = 0;
};

SpritePlacement PlacementOf(const GraphicsComponent& sprite);
int32_t SpriteZIndex(const GraphicsComponent& sprite);

}  // namespace TarnEngine
