// The object model's hot operations: pool create/release, handle resolution, and the
// delivery of component and collision messages inside one game object; plus the memory
// every pool takes at start-up.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

#include "engine/core/Core.h"
#include "game/GameSystems.h"
#include "engine/object/ComponentMessage.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFactory.h"

using namespace TarnEngine;

namespace {

class BenchTransform : public Component {
 public:
  static constexpr int32_t kTypeId = TypeNumber::TransformComponent;
  int32_t GetTypeId() const override { return kTypeId; }
  const std::string& GetTypeName() const override { return ComponentTypeName(kTypeId); }
  float x = 0, y = 0;
};

class BenchProbe : public Component {
 public:
  static constexpr int32_t kTypeId = kFirstTestType;
  int32_t GetTypeId() const override { return kTypeId; }
  const std::string& GetTypeName() const override { return ComponentTypeName(kTypeId); }
  void HandleComponentMessage(const ComponentMessage& message) override { received += message.id; }
  void OnCollision(ColliderComponent& other) override {
    (void)other;
    ++received;
  }
  uint64_t received = 0;
};

ColliderComponent& ColliderStandIn(const ObjectHandle&) {
  alignas(std::max_align_t) static std::byte storage[64];
  return *reinterpret_cast<ColliderComponent*>(storage);
}

// 300 transforms, 300 probes and 300 game objects, registered for the benchmark's run.
struct BenchWorld {
  BenchWorld() {
    RegisterComponentFactory(transforms);
    RegisterComponentFactory(probes);
    colliderResolvers[TypeNumber::BoxCollider] = &ColliderStandIn;
    colliderResolvers[TypeNumber::CircleCollider] = &ColliderStandIn;
  }
  ~BenchWorld() {
    colliderResolvers[TypeNumber::BoxCollider] = nullptr;
    colliderResolvers[TypeNumber::CircleCollider] = nullptr;
  }
  Pool<BenchTransform> transformPool{300};
  ComponentFactory<BenchTransform> transforms{transformPool};
  Pool<BenchProbe> probePool{300};
  ComponentFactory<BenchProbe> probes{probePool};
  Pool<GameObject> objectPool{300};
  GameObjectFactory objects{objectPool};
};

// Create and release one component with `range(0)` slots below it already in use, so
// the lowest-free scan walks that far.
void BM_CreateRelease(benchmark::State& state) {
  BenchWorld world;
  GameObject& owner = world.objects.Get(world.objects.Create("Owner"));
  const auto occupied = static_cast<int>(state.range(0));
  for (int i = 0; i < occupied; ++i) world.probes.Create(owner);
  for (auto _ : state) {
    const ObjectHandle handle = world.probes.Create(owner);
    benchmark::DoNotOptimize(handle);
    world.probes.Release(handle);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CreateRelease)->Arg(0)->Arg(150)->Arg(299);

// AddComponent by type number and the removal flush: the path the scene loader and the
// inspector's remove button take.
void BM_AddAndRemoveThroughTables(benchmark::State& state) {
  BenchWorld world;
  GameObject& owner = world.objects.Get(world.objects.Create("Owner"));
  for (auto _ : state) {
    const ObjectHandle handle = owner.AddComponent(TypeNumber::PhysicsComponent);
    componentResolvers[handle.typeId](handle).RemoveComponent();
    owner.Update(0);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AddAndRemoveThroughTables);

template <bool kThroughTable>
void BM_Resolve(benchmark::State& state) {
  BenchWorld world;
  GameObject& owner = world.objects.Get(world.objects.Create("Owner"));
  ObjectHandle handles[256];
  for (ObjectHandle& handle : handles) handle = world.probes.Create(owner);
  size_t i = 0;
  for (auto _ : state) {
    const ObjectHandle& handle = handles[i++ & 255];
    if constexpr (kThroughTable) {
      benchmark::DoNotOptimize(&componentResolvers[handle.typeId](handle));
    } else {
      benchmark::DoNotOptimize(&Pooled<BenchProbe>::Resolve(handle));
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Resolve<false>)->Name("BM_ResolveTyped");
BENCHMARK(BM_Resolve<true>)->Name("BM_ResolveThroughTable");

void BM_GetComponent(benchmark::State& state) {
  BenchWorld world;
  GameObject& owner = world.objects.Get(world.objects.Create("Owner"));
  for (int i = 0; i < 5; ++i) owner.AddComponent<BenchProbe>();
  for (auto _ : state) benchmark::DoNotOptimize(&owner.GetComponent<BenchProbe>());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetComponent);

// One message sent by a component to an object holding the transform plus range(0)
// probes; items are the components reached.
template <bool kCollision>
void BM_Delivery(benchmark::State& state) {
  BenchWorld world;
  GameObject& owner = world.objects.Get(world.objects.Create("Owner"));
  const auto probes = static_cast<int>(state.range(0));
  for (int i = 0; i < probes; ++i) owner.AddComponent<BenchProbe>();
  BenchProbe& sender = owner.GetComponent<BenchProbe>();
  const ComponentMessage created(MessageType::Created, sender.GetHandle());
  const CollisionMessage collision(MessageType::OnCollision, ObjectHandle{TypeNumber::BoxCollider, 0, 0});
  for (auto _ : state) {
    if constexpr (kCollision) {
      sender.SendCollisionMessage(collision);
    } else {
      sender.SendComponentMessage(created);
    }
  }
  benchmark::DoNotOptimize(sender.received);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(owner.components.size()));
}
BENCHMARK(BM_Delivery<false>)->Name("BM_ComponentMessageDelivery")->Arg(1)->Arg(4)->Arg(8);
BENCHMARK(BM_Delivery<true>)->Name("BM_CollisionMessageDelivery")->Arg(1)->Arg(4)->Arg(8);

size_t ResidentBytes() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// The memory the engine's pools hold once the Core is built: pool storage as counted by
// the pools themselves, and the growth of the resident set over the construction (which
// also holds whatever else the systems build at start-up). Add one scene's 300 game
// objects, which the scene system builds on its first frame.
void BM_StartupPoolMemory(benchmark::State& state) {
  for (auto _ : state) {
    const size_t residentBefore = ResidentBytes();
    const size_t poolBefore = poolBytesInUse;
    auto engine = std::make_unique<Core>(AddGameSystems);
    Pool<GameObject> sceneObjects(kGameObjectCapacity);
    state.counters["pool_KiB"] = static_cast<double>(poolBytesInUse - poolBefore) / 1024.0;
    state.counters["rss_growth_KiB"] = static_cast<double>(ResidentBytes() - residentBefore) / 1024.0;
    state.counters["game_object_bytes"] = static_cast<double>(sizeof(GameObject));
    // Each game object reserves its component list and removal queue up front.
    state.counters["handle_lists_KiB"] =
        static_cast<double>(kGameObjectCapacity * (GameObject::kComponentReserve + GameObject::kRemovalReserve) *
                            sizeof(ObjectHandle)) /
        1024.0;
  }
}
BENCHMARK(BM_StartupPoolMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
