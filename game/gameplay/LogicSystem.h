#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/object/TypeTables.h"
#include "engine/object/Vectors.h"
#include "game/gameplay/BehaviourOrder.h"
#include "game/gameplay/BehaviourPool.h"

namespace TarnEngine {

// Owns every behaviour pool and gives behaviours their only per-frame update. Pools are
// built at construction for every registered behaviour type (BehaviourPool.h) and
// updated in the behaviour order (BehaviourOrder.h): the gameplay list while the game
// is not paused, the paused list while it is, then the always list.
//
// Halted from construction until the first "Play" and again from every "Stop": a scene
// being torn down or read in never sees a behaviour update.
class LogicSystem : public System {
 public:
  explicit LogicSystem(Core& core, const BehaviourOrder& order = kGameBehaviourOrder);
  ~LogicSystem() override;

  // "Play" clears `halted`, "Stop" sets it; "Play" and "Pause" go on to the pause menu
  // and Window_Close to the quit menu (the last slot of their pools, when alive). A
  // Window_Close that finds no quit menu ends the game.
  void HandleMessage(const Message& message) override;
  void Initialize() override;
  void Update(float dt) override;
  void Shutdown() override;

  // The pool of a behaviour type, or nullptr when no class registered that number.
  BehaviourPoolBase* PoolOf(int32_t typeNumber);

  bool halted = true;
  // The cursor on the plane z = 0 through the active camera; kept when the ray through
  // the cursor does not meet the plane in front of the camera.
  Vec2 cursorWorld{0.0f, 0.0f};
  // The cursor in the screen camera's view plane units (x scaled by its aspect).
  Vec2 cursorView{0.0f, 0.0f};

 private:
  void MapCursor();
  // False when the pool's last slot is not alive (or there is no such pool).
  bool PassToLastOf(int32_t typeNumber, const Message& message);
  void UpdateList(const std::vector<BehaviourPoolBase*>& pools, float dt);

  std::array<std::unique_ptr<BehaviourPoolBase>, kTypeNumberLimit> pools_;
  // The update lists resolved to pools once, skipping types without a class.
  std::vector<BehaviourPoolBase*> gameplay_;
  std::vector<BehaviourPoolBase*> paused_;
  std::vector<BehaviourPoolBase*> always_;
  int32_t pauseMenu_;
  int32_t quitMenu_;
};

// The one logic system; null while none exists. Behaviours reach the pools through it.
extern LogicSystem* logicSystem;

}  // namespace TarnEngine
