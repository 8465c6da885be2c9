#include "app/Core.h"

#include <cassert>
#include <cstdlib>

#include "app/AppState.h"
#include "engine/audio/AudioSystem.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/object/NamedActions.h"
#include "engine/physics/CollisionSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/TransformSystem.h"
#include "game/frontend/UserFolders.h"
#include "game/gameplay/LogicSystem.h"

namespace TarnEngine {

Core* core = nullptr;

void System::SendMessage(const Message& message) { core_.Broadcast(message); }

namespace {
constexpr float kNearPlane = 1.0f;
constexpr float kFarPlane = 100.0f;
}  // namespace

Core::Core() {
  assert(core == nullptr && "only one Core may exist");
  systems.clear();
  updatesEnabled = true;
  // The graphics system is built first (others may look at it while they construct)
  // but listed last, so it renders what every other system produced this frame.
  auto graphicsSystem = std::make_unique<GraphicsSystem>(*this, kNearPlane, kFarPlane);
  graphics = graphicsSystem.get();
  systems.push_back(std::make_unique<SceneSystem>(*this));
  systems.push_back(std::make_unique<TransformSystem>(*this));
  systems.push_back(std::make_unique<PhysicsSystem>(*this));
  systems.push_back(std::make_unique<CollisionSystem>(*this));
  systems.push_back(std::make_unique<AudioSystem>(*this));
  systems.push_back(std::make_unique<LogicSystem>(*this));
  systems.push_back(std::move(graphicsSystem));
  FinishConstruction();
}

Core::Core(const std::function<void(Core&)>& populate) {
  assert(core == nullptr && "only one Core may exist");
  populate(*this);
  FinishConstruction();
}

void Core::FinishConstruction() {
  core = this;
  PrepareUserFolders();
  RegisterAction("QuitGame", [] { app.running = false; });
  if (app.cursorVisible) {
    // The window does not exist yet; the application applies this once it opens.
    app.cursorVisible = false;
  }
}

Core::~Core() {
  for (auto& system : systems) system.reset();
  systems.clear();
  if (core == this) core = nullptr;
}

void Core::Broadcast(const Message& message) {
  // A handler may not add systems, but iterate by index over the count at the start
  // so a broadcast never walks past what existed when it began.
  const size_t count = systems.size();
  for (size_t i = 0; i < count; ++i) {
    if (systems[i]) systems[i]->HandleMessage(message);
  }
}

}  // namespace TarnEngine
