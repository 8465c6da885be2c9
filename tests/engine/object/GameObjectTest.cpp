// Game objects: activation with the transform first, adding, finding and removing
// components, deactivation.
#include <gtest/gtest.h>

#include "game/GameTypes.h"
#include "tests/engine/object/ObjectTestTypes.h"

namespace TarnEngine::Testing {
namespace {

// Each test starts with one live object, "Player1", built with its transform.
class GameObjectTest : public ::testing::Test {
 protected:
  ObjectWorld world;
  // Initialised after world because it is declared below it.
  GameObject& object = world.NewObject("Player1");
};

TEST_F(GameObjectTest, NewObjectHasItsTransformFirst) {
  ASSERT_EQ(object.components.size(), 1u);
  EXPECT_EQ(object.components[0], object.transform);
  // Transforms carry type number 1.
  EXPECT_EQ(object.transform.typeId, 1u);
  TestTransform& transform = Pooled<TestTransform>::Resolve(object.transform);
  EXPECT_EQ(transform.owner, &object);
  EXPECT_EQ(transform.name, "Transform");
  EXPECT_EQ(&object.GetComponent<TestTransform>(), &transform);
  EXPECT_TRUE(object.IsAlive());
}

TEST(GameObjectActivationTest, FullTransformPoolLeavesTheObjectWithoutComponents) {
  // Room for one transform: the second object is still alive but gets neither a transform nor a
  // list entry.
  ObjectWorld world(/*transformCapacity=*/1);
  world.NewObject("First");
  GameObject& second = world.NewObject("Second");
  EXPECT_TRUE(second.IsAlive());
  EXPECT_TRUE(second.transform.IsNull());
  EXPECT_TRUE(second.components.empty());
}

TEST_F(GameObjectTest, AddComponentAppendsInOrderAndAllowsRepeats) {
  // Both Probe adds succeed, by number and by type, taking indices 0 and 1; the list grows after
  // the transform in call order.
  const ObjectHandle byNumber = object.AddComponent(Probe::kTypeId);
  const ComponentHandle<Probe> typed = object.AddComponent<Probe>();
  const ObjectHandle tiny = object.AddComponent(Tiny::kTypeId);
  ASSERT_EQ(object.components.size(), 4u);
  EXPECT_EQ(object.components[1], byNumber);
  EXPECT_EQ(object.components[2], typed);
  EXPECT_EQ(object.components[3], tiny);
  EXPECT_EQ(byNumber, (ObjectHandle{Probe::kTypeId, 0, 0}));
  EXPECT_EQ(typed, (ObjectHandle{Probe::kTypeId, 1, 0}));

  Probe& probe = Pooled<Probe>::Resolve(typed);
  EXPECT_EQ(probe.owner, &object);
  // A component takes its owner's name.
  EXPECT_EQ(probe.name, "Player1");
  EXPECT_TRUE(probe.IsAlive());
  // The first of its type wins.
  EXPECT_EQ(&object.GetComponent<Probe>(), &Pooled<Probe>::Resolve(byNumber));
}

TEST_F(GameObjectTest, TypeNumbersWithoutACreatorGiveTheNullHandle) {
  // None of these numbers has a creator, whether it is a known type, kAbsentType, far past the
  // table or negative; each gives the null handle, and the list keeps only the transform.
  for (int32_t number : std::initializer_list<int32_t>{TypeNumber::GameObject, TypeNumber::CircleRender, TypeNumber::SpawnPoint,
                         TypeNumber::TarnCamera, kAbsentType, 1000, -1}) {
    EXPECT_TRUE(object.AddComponent(number).IsNull()) << number;
  }
  EXPECT_EQ(object.components.size(), 1u);
}

TEST_F(GameObjectTest, FullPoolAddsNothing) {
  ASSERT_FALSE(object.AddComponent<Tiny>().IsNull());
  ASSERT_FALSE(object.AddComponent(Tiny::kTypeId).IsNull());
  // The tiny pool has room for two here, and both forms of AddComponent draw on it; a failed add
  // appends nothing.
  EXPECT_TRUE(object.AddComponent<Tiny>().IsNull());
  EXPECT_TRUE(object.AddComponent(Tiny::kTypeId).IsNull());
  EXPECT_EQ(object.components.size(), 3u);
}

TEST_F(GameObjectTest, MissingComponentGivesTheDefaultInstance) {
  Probe& missing = object.GetComponent<Probe>();
  // The same default instance a null handle resolves to, while the lookup by number gives null.
  EXPECT_EQ(&missing, &Pooled<Probe>::Resolve(nullHandle));
  EXPECT_EQ(&object.GetComponent<Probe>(), &missing);
  EXPECT_TRUE(object.FindComponent(Probe::kTypeId).IsNull());
}

TEST_F(GameObjectTest, RemovalWaitsForTheOwnersNextUpdate) {
  const ObjectHandle handle = object.AddComponent<Probe>();
  Probe& probe = Pooled<Probe>::Resolve(handle);
  // Only queues the handle in the owner's pendingRemovals; nothing is released yet.
  probe.RemoveComponent();

  // Still in place and working for the rest of this frame.
  EXPECT_TRUE(probe.IsAlive());
  EXPECT_EQ(object.components.size(), 2u);
  EXPECT_EQ(object.pendingRemovals.size(), 1u);

  // The owner's update releases it: Deactivate runs once, the generation goes to 1, and the handle
  // leaves the list.
  object.Update(0.016f);
  EXPECT_FALSE(probe.IsAlive());
  EXPECT_EQ(probe.Generation(), 1u);
  EXPECT_EQ(probe.deactivations, 1);
  EXPECT_EQ(object.components, std::vector<ObjectHandle>{object.transform});
  EXPECT_TRUE(object.pendingRemovals.empty());
  EXPECT_EQ(world.probes.LiveCount(), 0u);
}

TEST_F(GameObjectTest, AComponentQueuedTwiceIsReleasedOnce) {
  const ObjectHandle handle = object.AddComponent<Probe>();
  Probe& probe = Pooled<Probe>::Resolve(handle);
  probe.RemoveComponent();
  probe.RemoveComponent();
  // Three entries for one handle; the update must deactivate the component and bump its generation
  // only once.
  object.pendingRemovals.push_back(handle);  // queued again by hand
  object.Update(0);
  EXPECT_EQ(probe.deactivations, 1);
  EXPECT_EQ(probe.Generation(), 1u);
}

TEST_F(GameObjectTest, DeactivationForgetsQueuedRemovals) {
  GameObject& other = world.NewObject("Other");
  const ObjectHandle queued = object.AddComponent<Probe>();
  Pooled<Probe>::Resolve(queued).RemoveComponent();
  // Deactivate releases the probe and must also drop the pending entry that still names its slot.
  object.Deactivate();
  EXPECT_EQ(world.probes.LiveCount(), 0u);

  // The slot goes to another object's component; reactivating the first object and
  // updating it must not release that newcomer.
  const ObjectHandle newcomer = other.AddComponent<Probe>();
  // The newcomer takes the freed index with a newer generation, which is the case where a stale
  // queued entry would hit the wrong component.
  ASSERT_EQ(newcomer.index, queued.index);
  object.Activate();
  object.Update(0);
  EXPECT_TRUE(Pooled<Probe>::Resolve(newcomer).IsAlive());
  EXPECT_EQ(world.probes.LiveCount(), 1u);
}

TEST_F(GameObjectTest, DeactivateReleasesEveryComponentAndFreesTheSlot) {
  const ObjectHandle probe = object.AddComponent<Probe>();
  const ObjectHandle tiny = object.AddComponent<Tiny>();
  const uint32_t generation = object.Generation();
  // Deactivate releases the transform and each added component, frees the object's own slot and
  // raises its generation by one.
  object.Deactivate();

  EXPECT_FALSE(object.IsAlive());
  EXPECT_FALSE(object.InUse());
  EXPECT_EQ(object.Generation(), generation + 1);
  EXPECT_TRUE(object.components.empty());
  EXPECT_TRUE(object.transform.IsNull());
  EXPECT_EQ(world.transforms.LiveCount(), 0u);
  EXPECT_EQ(world.probes.LiveCount(), 0u);
  EXPECT_EQ(world.tinies.LiveCount(), 0u);
  EXPECT_FALSE(Pooled<Probe>::Resolve(probe).IsAlive());
  EXPECT_FALSE(Pooled<Tiny>::Resolve(tiny).IsAlive());
}

TEST_F(GameObjectTest, AReusedSlotStartsClean) {
  object.tag = ObjectTag::Hoop;
  object.AddComponent<Probe>();
  object.Deactivate();
  GameObject& next = world.NewObject("Next");
  // The lowest free slot is the one just freed, so the same GameObject comes back.
  ASSERT_EQ(&next, &object);
  // Tag and name do not carry over, and the list holds only the new transform.
  EXPECT_EQ(next.tag, ObjectTag::Default);
  EXPECT_EQ(next.components.size(), 1u);
  EXPECT_EQ(next.name, "Next");
}

TEST_F(GameObjectTest, RemovingTheTransformClearsTheTransformHandle) {
  // Removing the transform like any other component also clears the object's transform handle.
  Pooled<TestTransform>::Resolve(object.transform).RemoveComponent();
  object.Update(0);
  EXPECT_TRUE(object.transform.IsNull());
  EXPECT_TRUE(object.components.empty());
}

TEST(GameObjectFactoryTest, OverflowingTheObjectPoolNeverDrainsTheTransformPool) {
  ObjectWorld world;
  // Fills the object pool to kGameObjectCapacity; each extra create after that fails.
  for (uint32_t i = 0; i < kGameObjectCapacity; ++i) ASSERT_FALSE(world.objects.Create("Filler").IsNull());
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(world.objects.Create("Extra").IsNull());
  EXPECT_EQ(world.objects.LiveCount(), kGameObjectCapacity);
  // One transform per pooled object, plus the one the placeholder holds now.
  EXPECT_EQ(world.transforms.LiveCount(), kGameObjectCapacity);
  // The transform pool has no room left after the failed creates, and the placeholder took the
  // name of the last failed one.
  EXPECT_TRUE(world.transforms.Create(world.objects.NullObject()).IsNull());
  EXPECT_EQ(world.objects.NullObject().name, "Extra");
}

TEST(GameObjectFactoryTest, ObjectsAreHandledLikeComponents) {
  ObjectWorld world;
  const ObjectHandle first = world.objects.Create("A");
  // Game objects use type number 0, and the first one's handle is not the null handle.
  EXPECT_EQ(first, (ObjectHandle{0, 0, 0}));
  EXPECT_FALSE(first.IsNull());
  EXPECT_EQ(world.objects.HandleOf(world.objects.Get(first)), first);
  world.objects.Release(first);
  // Reusing slot 0 raises the generation to 1, as it does for components.
  EXPECT_EQ(world.objects.Create("B"), (ObjectHandle{0, 0, 1}));
  EXPECT_EQ(world.objects.LiveCount(), 1u);
}

}  // namespace
}  // namespace TarnEngine::Testing
