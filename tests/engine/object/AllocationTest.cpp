// No heap allocation after start-up: a few hundred frames of creating, messaging and
// removing components and game objects, with every allocation in the process counted.
//
// The global operator new of the test binary is replaced here (CountingAllocator.h);
// under AddressSanitizer it is not, and the tests are skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/Core.h"
#include "game/GameSystems.h"
#include "tests/engine/object/ObjectTestTypes.h"
#include "tests/fixtures/CountingAllocator.h"
#include "tests/game/gameplay/ScoringWorld.h"

namespace TarnEngine::Testing {
namespace {

constexpr int kFrames = 400;
constexpr int kSpawnsPerFrame = 3;
constexpr int kSpawnLifetime = 20;  // frames

// One frame of a busy scene: spawn objects with components, message them, queue
// removals, flush them in the objects' updates, and retire the oldest spawns.
struct BusyScene {
  ObjectWorld world;
  ObjectHandle spawned[kSpawnLifetime][kSpawnsPerFrame];

  BusyScene() {
    for (auto& row : spawned) {
      for (auto& handle : row) handle = nullHandle;
    }
    // The fixed part of the scene, built at start-up.
    for (int i = 0; i < 40; ++i) {
      GameObject& object = world.NewObject("Fixed");
      object.AddComponent<Probe>();
    }
  }

  void Frame(int frame) {
    const int slot = frame % kSpawnLifetime;
    for (ObjectHandle& old : spawned[slot]) {
      if (!old.IsNull()) world.objects.Release(old);
      old = nullHandle;
    }
    for (ObjectHandle& handle : spawned[slot]) {
      handle = world.objects.Create("Spawn");
      GameObject& object = world.objects.Get(handle);
      object.AddComponent(Probe::kTypeId);
      object.AddComponent<Probe>();
      object.AddComponent<Tiny>();  // the tiny pool is full most of the time
    }

    for (GameObject& object : world.objectPool) {
      if (!object.IsAlive()) continue;
      Probe& probe = object.GetComponent<Probe>();
      probe.SendComponentMessage(ComponentMessage(MessageType::Created, probe.GetHandle()));
      const uint32_t id = ToId(MessageType::OnCollisionEnter) + static_cast<uint32_t>(frame % 6);
      object.SendCollisionMessage(CollisionMessage(id, ObjectHandle{TypeNumber::BoxCollider, 1, 0}));
      object.SendMessage(Message(MessageType::Play));
      // Every few frames a component leaves and another takes its place.
      if (frame % 4 == 0) {
        probe.RemoveComponent();
        object.AddComponent<Probe>();
      }
    }
    // The scene's per-frame object step carries out the removals.
    for (GameObject& object : world.objectPool) {
      if (object.IsAlive()) object.Update(1.0f / 60.0f);
    }
  }
};

TEST(AllocationTest, FramesThatCreateRemoveAndMessageComponentsDoNotAllocate) {
#if !TARN_COUNT_ALLOCATIONS
  GTEST_SKIP() << "allocation counting is left out under AddressSanitizer";
#else
  BusyScene scene;
  // A warm-up frame is not needed: everything the frames use exists already.
  allocations = 0;
  counting = true;
  for (int frame = 0; frame < kFrames; ++frame) scene.Frame(frame);
  counting = false;
  EXPECT_EQ(allocations.load(), 0u);

  // The frames did real work.
  EXPECT_GT(scene.world.probes.LiveCount(), 40u);
  EXPECT_EQ(scene.world.objects.LiveCount(), 40u + kSpawnLifetime * kSpawnsPerFrame);
  EXPECT_EQ(scene.world.tinies.LiveCount(), 2u);

  // The counter itself works.
  counting = true;
  // Called directly, not through a new-expression, so the compiler may not elide it.
  void* block = ::operator new(sizeof(int));
  counting = false;
  ::operator delete(block);
  EXPECT_EQ(allocations.load(), 1u);
#endif
}

// The same with every component type the real systems register, created and released
// by type number through the tables, so each class's Activate, Deactivate and message
// handlers are covered too.
//
// Known exception: a sprite's Activate builds the list of its texture's clip names for
// the debug inspector, one allocation per activation; it is counted apart so the test
// still guards every other type.
TEST(AllocationTest, FramesWithTheRealComponentTypesDoNotAllocate) {
#if !TARN_COUNT_ALLOCATIONS
  GTEST_SKIP() << "allocation counting is left out under AddressSanitizer";
#else
  Core engine(AddGameSystems);
  Pool<GameObject> objectPool(kGameObjectCapacity);
  GameObjectFactory objects(objectPool);
  std::vector<int32_t> types;
  for (int32_t t = 1; t < kTypeNumberLimit; ++t) {
    if (HasCreator(t)) types.push_back(t);
  }
  ASSERT_FALSE(types.empty());
  ObjectHandle spawned[kSpawnLifetime];
  for (ObjectHandle& handle : spawned) handle = nullHandle;
  size_t spriteAllocations = 0;

  auto frame = [&](int number) {
    ObjectHandle& slot = spawned[number % kSpawnLifetime];
    if (!slot.IsNull()) objects.Release(slot);
    slot = objects.Create("Spawn");
    GameObject& object = objects.Get(slot);
    // One of every type is more than the room the engine keeps for a real object's list
    // (GameObject::kComponentReserve); the warm-up frames give each reused slot room for
    // all of them, so the counted frames measure the components, not this test's lists.
    object.components.reserve(types.size() + 1);
    for (int32_t t : types) {
      const size_t before = allocations;
      object.AddComponent(t);
      if (t == TypeNumber::GraphicsComponent) spriteAllocations += allocations - before;
    }
    const ObjectHandle other = object.FindComponent(types[static_cast<size_t>(number) % types.size()]);
    const uint32_t id = ToId(MessageType::OnCollisionEnter) + static_cast<uint32_t>(number % 6);
    object.SendCollisionMessage(CollisionMessage(id, other));
    object.SendComponentMessage(ComponentMessage(MessageType::Created, other));
    // Behaviour pools hold ten or fewer, so with twenty objects alive some types have no
    // component on this object.
    if (number % 3 == 0 && !other.IsNull()) componentResolvers[other.typeId](other).RemoveComponent();
    object.Update(1.0f / 60.0f);
  };

  // The first frames build the one-time lookups some types keep (texture lists).
  for (int number = 0; number < kSpawnLifetime; ++number) frame(number);
  allocations = 0;
  spriteAllocations = 0;
  counting = true;
  for (int number = kSpawnLifetime; number < kFrames; ++number) frame(number);
  counting = false;
  EXPECT_EQ(allocations.load() - spriteAllocations, 0u);
  for (ObjectHandle& handle : spawned) objects.Release(handle);
#endif
}

// A match in play: the ball flies with its bonus text refreshed every frame, it knocks
// against a wall, the score texts are rewritten, the camera chases, and a score's
// feedback rises, fades and is destroyed. Scoring itself may allocate (it is an event,
// not a frame); the frames around it may not.
TEST(AllocationTest, MatchFramesDoNotAllocate) {
#if !TARN_COUNT_ALLOCATIONS
  GTEST_SKIP() << "allocation counting is left out under AddressSanitizer";
#else
  ScoringWorld world;
  world.BuildLevel();
  GameObject& wall = world.Make("Wall", ObjectTag::Wall, {3, 5}, {1, 10});
  ScoringWorld::Add<BoxCollider>(wall);
  world.cameraLogic->IsChasing = true;
  world.Start();
  world.feedbackLogic->ShowScoreFeedback(1, 3.0f);
  world.Throw(1);
  ScoringWorld::Get<PhysicsComponent>(*world.ball).Velocity = {4, 0};
  // Warm-up: the first bonus text grows its string once.
  world.Frames(5);
  allocations = 0;
  counting = true;
  world.Frames(130);
  counting = false;
  EXPECT_EQ(allocations.load(), 0u);

  // The frames did the work: a bank off the wall, and the feedback came and went.
  EXPECT_GE(world.ballLogic->bonus, 0.5f + 130 / 60.0f - 1e-3f);
  EXPECT_LT(ScoringWorld::Get<PhysicsComponent>(*world.ball).Velocity.x, 0.0f);
  EXPECT_TRUE(world.feedbackLogic->feedback.empty());
#endif
}

}  // namespace
}  // namespace TarnEngine::Testing
