// One logic-system frame: the dispatch over every behaviour pool in the written order,
// with nothing alive and with 300 alive behaviours of mixed types, and the heap
// allocations such frames make (there should be none).
//
// Allocations are counted by the benchmark binary's counting operator new
// (CountedAllocations.h), only while a benchmark here asks it to.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "benchmarks/CountedAllocations.h"
#include "engine/core/Core.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformSystem.h"
#include "game/frontend/UIButton.h"
#include "game/frontend/UISlider.h"
#include "game/gameplay/LogicSystem.h"

using namespace TarnEngine;

namespace {

// Behaviours with a little per-frame work of their own, numbered outside the game's.
template <int32_t Number>
class Ticker final : public LogicComponent {
 public:
  static constexpr int32_t kTypeId = Number;
  int32_t GetTypeId() const override { return kTypeId; }
  const std::string& GetTypeName() const override {
    static const std::string kName = "Ticker";
    return kName;
  }
  void Update(float dt) override { elapsed += dt; }
  float elapsed = 0.0f;
};

using TickerA = Ticker<56>;
using TickerB = Ticker<57>;
using TickerC = Ticker<58>;
using TickerD = Ticker<59>;
constexpr uint32_t kTickerCapacity = 70;

TARN_BEHAVIOUR_WITH_CAPACITY(TickerA, kTickerCapacity);
TARN_BEHAVIOUR_WITH_CAPACITY(TickerB, kTickerCapacity);
TARN_BEHAVIOUR_WITH_CAPACITY(TickerC, kTickerCapacity);
TARN_BEHAVIOUR_WITH_CAPACITY(TickerD, kTickerCapacity);

// The game's order with two ticker types among the match behaviours and two among
// the always-updated ones.
struct MixedOrder {
  MixedOrder() {
    const BehaviourOrder& game = kGameBehaviourOrder;
    creation.assign(game.creation.begin(), game.creation.end());
    // Test types get a pool only from an order that names them.
    creation.insert(creation.end(), {TickerA::kTypeId, TickerB::kTypeId, TickerC::kTypeId, TickerD::kTypeId});
    gameplay.assign(game.gameplay.begin(), game.gameplay.end());
    gameplay.insert(gameplay.end(), {TickerA::kTypeId, TickerB::kTypeId});
    paused.assign(game.paused.begin(), game.paused.end());
    always.assign(game.always.begin(), game.always.end());
    always.insert(always.end(), {TickerC::kTypeId, TickerD::kTypeId});
    order = {creation, gameplay, paused, always, game.pauseMenu, game.quitMenu};
  }
  std::vector<int32_t> creation, gameplay, paused, always;
  BehaviourOrder order;
};

// The systems a real frame's dispatch touches: transforms (owners), graphics (cursor
// mapping through the active camera) and the logic system, unhalted and not paused.
struct LogicBenchWorld {
  explicit LogicBenchWorld(const BehaviourOrder& order) {
    setenv("XDG_DOCUMENTS_DIR", "/tmp", 0);
    core = std::make_unique<Core>([&](Core& c) {
      auto graphicsSystem = std::make_unique<GraphicsSystem>(c, 1.0f, 100.0f);
      c.Add(std::make_unique<TransformSystem>(c));
      auto logicSystem = std::make_unique<LogicSystem>(c, order);
      logic = logicSystem.get();
      c.Add(std::move(logicSystem));
      c.Add(std::move(graphicsSystem));
    });
    gamePaused = false;
    logic->HandleMessage(Message(MessageType::Play));
  }
  ~LogicBenchWorld() {
    for (GameObject& object : objectPool) {
      if (object.InUse()) object.Deactivate();
    }
    core.reset();
  }

  Pool<GameObject> objectPool{kGameObjectCapacity};
  GameObjectFactory objects{objectPool};
  std::unique_ptr<Core> core;
  LogicSystem* logic = nullptr;
};

// Runs frames, reporting the allocations per frame; any at all fails the benchmark.
void RunFrames(benchmark::State& state, LogicSystem& logic) {
  Bench::StartCountingAllocations();
  for (auto _ : state) logic.Update(1.0f / 60.0f);
  const size_t allocated = Bench::StopCountingAllocations();
  const double perFrame = static_cast<double>(allocated) / static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = perFrame;
  if (allocated != 0) state.SkipWithError("the logic frame allocated");
}

void BM_LogicFrameNothingAlive(benchmark::State& state) {
  LogicBenchWorld world(kGameBehaviourOrder);
  RunFrames(state, *world.logic);
}
BENCHMARK(BM_LogicFrameNothingAlive);

// 280 tickers of four types and 20 widgets, ten behaviours per game object.
void BM_LogicFrame300Alive(benchmark::State& state) {
  MixedOrder mixed;
  LogicBenchWorld world(mixed.order);
  int made = 0;
  GameObject* owner = nullptr;
  auto add = [&](auto tag) {
    using T = typename decltype(tag)::type;
    if (made % 10 == 0) owner = &world.objects.Get(world.objects.Create("Owner"));
    if (!owner->AddComponent<T>().IsNull()) ++made;
  };
  for (uint32_t i = 0; i < kTickerCapacity; ++i) {
    add(std::type_identity<TickerA>{});
    add(std::type_identity<TickerB>{});
    add(std::type_identity<TickerC>{});
    add(std::type_identity<TickerD>{});
  }
  for (int i = 0; i < 10; ++i) {
    add(std::type_identity<UIButton>{});
    add(std::type_identity<UISlider>{});
  }
  if (made != 300) {
    state.SkipWithError("could not make 300 behaviours");
    return;
  }
  RunFrames(state, *world.logic);
  state.SetItemsProcessed(state.iterations() * made);
}
BENCHMARK(BM_LogicFrame300Alive);

}  // namespace
