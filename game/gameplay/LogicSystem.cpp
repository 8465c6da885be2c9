#include "game/gameplay/LogicSystem.h"

#include <algorithm>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/graphics/Matrix.h"
#include "engine/scene/Scene.h"

namespace TarnEngine {

TypeTable<BehaviourPoolMaker> behaviourPoolMakers{};
LogicSystem* logicSystem = nullptr;

LogicSystem::LogicSystem(Core& core, const BehaviourOrder& order)
    : System(core), pauseMenu_(order.pauseMenu), quitMenu_(order.quitMenu) {
  logicSystem = this;
  auto build = [this](int32_t type) {
    if (type < 0 || type >= kTypeNumberLimit) return;
    const auto t = static_cast<size_t>(type);
    if (!pools_[t] && behaviourPoolMakers[t]) pools_[t] = behaviourPoolMakers[t]();
  };
  for (int32_t type : order.creation) build(type);
  // Registered game types the order does not name (types only code creates) come last.
  // Test types get a pool only from an order that names them.
  for (int32_t type = 0; type < kFirstTestType; ++type) build(type);

  auto resolve = [this](std::span<const int32_t> types, std::vector<BehaviourPoolBase*>& list) {
    list.reserve(types.size());
    for (int32_t type : types) {
      BehaviourPoolBase* pool = PoolOf(type);
      if (pool != nullptr && std::find(list.begin(), list.end(), pool) == list.end()) list.push_back(pool);
    }
  };
  resolve(order.gameplay, gameplay_);
  resolve(order.paused, paused_);
  resolve(order.always, always_);
}

LogicSystem::~LogicSystem() {
  if (logicSystem == this) logicSystem = nullptr;
}

BehaviourPoolBase* LogicSystem::PoolOf(int32_t typeNumber) {
  if (typeNumber < 0 || typeNumber >= kTypeNumberLimit) return nullptr;
  return pools_[static_cast<size_t>(typeNumber)].get();
}

void LogicSystem::HandleMessage(const Message& message) {
  switch (static_cast<MessageType>(message.id)) {
    case MessageType::Play:
      halted = false;
      PassToLastOf(pauseMenu_, message);
      break;
    case MessageType::Pause:
      PassToLastOf(pauseMenu_, message);
      break;
    case MessageType::Stop:
      halted = true;
      break;
    case MessageType::Window_Close:
      // Closing the window asks the quit prompt; a screen without one (splash, credits,
      // character select) has nobody to ask, and the game ends as its quit button would.
      if (!PassToLastOf(quitMenu_, message)) Core::Quit(0);
      break;
    default:
      break;
  }
}

bool LogicSystem::PassToLastOf(int32_t typeNumber, const Message& message) {
  BehaviourPoolBase* pool = PoolOf(typeNumber);
  if (pool == nullptr) return false;
  LogicComponent& last = pool->LastSlot();
  if (!last.IsAlive()) return false;
  last.HandleMessage(message);
  return true;
}

void LogicSystem::Initialize() {}

void LogicSystem::Shutdown() {}

void LogicSystem::Update(float dt) {
  if (halted) return;
  MapCursor();
  // Decided once per frame: a behaviour that pauses or resumes the game takes effect
  // from the next frame on.
  UpdateList(gamePaused ? paused_ : gameplay_, dt);
  UpdateList(always_, dt);
}

void LogicSystem::UpdateList(const std::vector<BehaviourPoolBase*>& pools, float dt) {
  for (BehaviourPoolBase* pool : pools) {
    // A behaviour may stop the scene from inside its update; what is left of the frame
    // then belongs to a scene that is no longer playing.
    if (halted) return;
    pool->UpdateAlive(dt);
  }
}

void LogicSystem::MapCursor() {
  const GraphicsSystem* graphics = core_.Find<GraphicsSystem>();
  if (graphics == nullptr) return;
  const auto x = static_cast<float>(input.mouseX);
  const auto y = static_cast<float>(input.mouseY);
  Vec3 world;
  if (graphics->ScreenToWorld(x, y, world)) cursorWorld = {world.x, world.y};

  const float ndcX = 2.0f * x / static_cast<float>(std::max(1, graphics->width)) - 1.0f;
  const float ndcY = 1.0f - 2.0f * y / static_cast<float>(std::max(1, graphics->height));
  const Vec3 view = TransformCoord({ndcX, ndcY, -graphics->nearPlane}, graphics->inverseProjection);
  const float s = TarnCamera::kViewScale;
  const float a = GraphicsSystem::CurrentActiveCamera().Aspect;
  cursorView = {view.x / (a * s), view.y / s};
}

}  // namespace TarnEngine
