// Physics + collision step cost: a typical level and the worst pile the pools allow.
// Each benchmark times every step itself (thread CPU time) and reports the median and
// 99th percentile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/core/Core.h"
#include "game/GameSystems.h"
#include "engine/object/ObjectFactory.h"
#include "engine/physics/CollisionSystem.h"
#include "engine/physics/PhysicsComponent.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/TransformComponent.h"

using namespace TarnEngine;

namespace {

struct World {
  World() {
    app = AppState{};
    engine = std::make_unique<Core>(AddGameSystems);
    physics = engine->Find<PhysicsSystem>();
    collision = engine->Find<CollisionSystem>();
    objects = std::make_unique<Pool<GameObject>>(300);
    factory = std::make_unique<GameObjectFactory>(*objects);
  }
  ~World() {
    for (GameObject& o : *objects) {
      if (o.InUse()) o.Deactivate();
    }
  }
  GameObject& Make(Vec2 at, Vec2 scale) {
    GameObject& o = (*objects)[factory->Create("Bench").index];
    auto& t = Pooled<TransformComponent>::Resolve(o.transform);
    t.Translate = at;
    t.Scale = scale;
    return o;
  }
  template <typename Shape>
  void Body(Vec2 at, Vec2 scale, bool movable) {
    GameObject& o = Make(at, scale);
    if (movable) {
      auto& body = Pooled<PhysicsComponent>::Resolve(o.AddComponent<PhysicsComponent>());
      body.IsGravity = true;
    }
    Pooled<Shape>::Resolve(o.AddComponent<Shape>()).Restitution = movable ? 1.0f : 0.0f;
  }
  void Step() {
    physics->Step();
    collision->Step();
  }

  std::unique_ptr<Core> engine;
  PhysicsSystem* physics = nullptr;
  CollisionSystem* collision = nullptr;
  std::unique_ptr<Pool<GameObject>> objects;
  std::unique_ptr<GameObjectFactory> factory;
};

double ThreadMicros() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

void Report(benchmark::State& state, std::vector<double>& micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

template <typename F>
void TimeSteps(benchmark::State& state, World& world, F&& reset) {
  std::vector<double> micros;
  micros.reserve(100000);
  for (auto _ : state) {
    reset();
    // Thread CPU time: the figure should not depend on what else shares the machine.
    const double start = ThreadMicros();
    world.Step();
    micros.push_back(ThreadMicros() - start);
  }
  Report(state, micros);
}

}  // namespace

// Two players, a ball and twenty platforms; the players stand on platforms.
static void BM_PhysicsCollision_TypicalLevel(benchmark::State& state) {
  World world;
  for (int i = 0; i < 20; ++i) world.Body<BoxCollider>({-15.0f + 1.5f * i, -6.0f + (i % 4) * 3.0f}, {2, 0.5f}, false);
  // Each player stands on a platform (slightly sunk in, as gravity leaves them).
  world.Body<BoxCollider>({-15.0f, -4.78f}, {1, 2}, true);
  world.Body<BoxCollider>({-9.0f, -4.78f}, {1, 2}, true);
  world.Body<CircleCollider>({0, 3}, {1, 1}, true);
  TimeSteps(state, world, [] {});
  state.counters["contacts"] = world.collision->ContactCount();
}
BENCHMARK(BM_PhysicsCollision_TypicalLevel);

// 300 boxes and 300 circles, all movable, piled on one spot: every pair overlaps and
// the contact list overflows. Positions are put back before every step.
static void BM_PhysicsCollision_WorstCasePile(benchmark::State& state) {
  World world;
  for (int i = 0; i < 150; ++i) world.Body<BoxCollider>({0.001f * i, 0.0f}, {1, 1}, true);
  for (int i = 0; i < 150; ++i) world.Body<CircleCollider>({0.0f, 0.001f * i}, {1, 1}, true);
  // The scene pool holds 300 objects; the remaining colliders share objects.
  int added = 0;
  for (GameObject& o : *world.objects) {
    if (!o.InUse() || added >= 300) continue;
    o.AddComponent(added % 2 == 0 ? TypeNumber::BoxCollider : TypeNumber::CircleCollider);
    ++added;
  }
  std::vector<Vec2> start;
  for (GameObject& o : *world.objects) {
    if (o.InUse()) start.push_back(Pooled<TransformComponent>::Resolve(o.transform).Translate);
  }
  TimeSteps(state, world, [&] {
    size_t i = 0;
    for (GameObject& o : *world.objects) {
      if (!o.InUse()) continue;
      Pooled<TransformComponent>::Resolve(o.transform).Translate = start[i++];
      Pooled<PhysicsComponent>::Resolve(o.FindComponent(TypeNumber::PhysicsComponent)).Velocity = Vec2{};
    }
  });
  state.counters["contacts"] = world.collision->ContactCount();
}
BENCHMARK(BM_PhysicsCollision_WorstCasePile)->Unit(benchmark::kMillisecond)->Iterations(50);
