#include "game/GameSystems.h"

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/physics/CollisionSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/TransformSystem.h"
#include "game/gameplay/LogicSystem.h"

namespace TarnEngine {

namespace {
constexpr float kNearPlane = 1.0f;
constexpr float kFarPlane = 100.0f;
}  // namespace

void AddGameSystems(Core& core) {
  // The graphics system is built first (its pools and named settings exist before any
  // other system's) but listed last, so it renders what every other system produced
  // this frame.
  auto graphics = std::make_unique<GraphicsSystem>(core, kNearPlane, kFarPlane);
  core.Add(std::make_unique<SceneSystem>(core));
  core.Add(std::make_unique<TransformSystem>(core));
  core.Add(std::make_unique<PhysicsSystem>(core));
  core.Add(std::make_unique<CollisionSystem>(core));
  core.Add(std::make_unique<AudioSystem>(core));
  core.Add(std::make_unique<LogicSystem>(core));
  core.Add(std::move(graphics));
}

}  // namespace TarnEngine
