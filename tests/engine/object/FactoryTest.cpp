// Pool slot rules, handles and generations of ObjectFactory / ComponentFactory.
#include <gtest/gtest.h>

#include "tests/engine/object/ObjectTestTypes.h"

namespace TarnEngine::Testing {
namespace {

// Each test gets a fresh ObjectWorld, so every pool starts empty and handles begin at slot zero,
// generation zero; every probe made here belongs to the one object "Owner".
class FactoryTest : public ::testing::Test {
 protected:
  ObjectWorld world;
  // Initialised after world only because it is declared after it; moving this member above world
  // would call NewObject on a world not yet built.
  GameObject& owner = world.NewObject("Owner");

  // Returns the null handle once the probe pool is full, as the full-pool test shows.
  ObjectHandle NewProbe() { return world.probes.Create(owner); }
};

TEST_F(FactoryTest, FirstCreateIsSlotZeroAndReuseAdvancesTheGeneration) {
  const ObjectHandle first = NewProbe();
  EXPECT_EQ(first, (ObjectHandle{Probe::kTypeId, 0, 0}));
  world.probes.Release(first);
  EXPECT_EQ(NewProbe(), (ObjectHandle{Probe::kTypeId, 0, 1}));
}

TEST_F(FactoryTest, CreateTakesTheLowestFreeSlot) {
  const ObjectHandle a = NewProbe();
  const ObjectHandle b = NewProbe();
  const ObjectHandle c = NewProbe();
  ASSERT_EQ(c.index, 2u);
  world.probes.Release(b);
  EXPECT_EQ(NewProbe().index, 1u);
  world.probes.Release(a);
  EXPECT_EQ(NewProbe().index, 0u);
}

TEST_F(FactoryTest, FullPoolGivesTheNullHandleAndOwnsThePlaceholder) {
  // The probe pool holds 300 here; the streamed counter names the first create that failed.
  for (uint32_t i = 0; i < 300; ++i) ASSERT_FALSE(NewProbe().IsNull()) << i;
  EXPECT_EQ(world.probes.LiveCount(), 300u);

  EXPECT_TRUE(NewProbe().IsNull());
  EXPECT_EQ(world.probes.LiveCount(), 300u);
  // The failed create still set up the factory's placeholder as if it were a new probe for Owner,
  // with the owner's name, yet the placeholder has no handle of its own.
  Probe& placeholder = world.probes.NullObject();
  EXPECT_TRUE(placeholder.IsAlive());
  EXPECT_EQ(placeholder.owner, &owner);
  EXPECT_EQ(placeholder.name, "Owner");
  EXPECT_TRUE(world.probes.HandleOf(placeholder).IsNull());
}

TEST_F(FactoryTest, GetIgnoresTheGenerationOfAStaleHandle) {
  const ObjectHandle stale = NewProbe();
  world.probes.Release(stale);
  // Get checks neither the generation nor liveness: the released slot 0 comes back, dead.
  Probe& dead = world.probes.Get(stale);
  EXPECT_EQ(&dead, &world.probePool[0]);
  EXPECT_FALSE(dead.IsAlive());

  const ObjectHandle successor = NewProbe();
  ASSERT_NE(successor, stale);
  EXPECT_EQ(&world.probes.Get(stale), &world.probes.Get(successor));
}

// The checked resolve: a handle finds its object only while that object is still the one
// it was made for.
TEST_F(FactoryTest, FindResolvesAHandleOnlyWhileItStillNamesItsObject) {
  // Trace: released takes index 0, live 1, switchedOff 2; releasing index 0 raises its generation
  // to 1, successor reuses it as {0, 1}, and reusedThenFreed takes index 3 and is released at
  // once.
  const ObjectHandle released = NewProbe();
  const ObjectHandle live = NewProbe();
  const ObjectHandle switchedOff = NewProbe();
  // Only switched off, the slot stays in use, so successor reuses index 0 rather than 2.
  world.probes.Get(switchedOff).SetAlive(false);
  world.probes.Release(released);
  const ObjectHandle successor = NewProbe();
  ASSERT_EQ(successor.index, released.index);
  const ObjectHandle reusedThenFreed = NewProbe();
  world.probes.Release(reusedThenFreed);

  struct Case {
    const char* what;
    ObjectHandle handle;
    Probe* expected;
  };
  const Case cases[] = {
      {"live", live, &world.probePool[live.index]},
      {"switched off by gameplay", switchedOff, &world.probePool[switchedOff.index]},
      {"successor in a reused slot", successor, &world.probePool[successor.index]},
      {"earlier occupant of a reused slot", released, nullptr},
      {"released slot", reusedThenFreed, nullptr},
      {"null handle", nullHandle, nullptr},
      {"another type's number", ObjectHandle{Tiny::kTypeId, live.index, live.generation}, nullptr},
      {"index beyond the pool", ObjectHandle{Probe::kTypeId, 300, 0}, nullptr},
      {"generation from the future", ObjectHandle{Probe::kTypeId, live.index, live.generation + 1}, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(world.probes.Find(c.handle), c.expected) << c.what;
    // The static resolve through Pooled must agree with the factory's Find on every case.
    EXPECT_EQ(Pooled<Probe>::TryResolve(c.handle), c.expected) << c.what;
  }
  // The unchecked path still reaches the slot of an earlier occupant.
  EXPECT_EQ(&world.probes.Get(released), &world.probePool[released.index]);
}

TEST_F(FactoryTest, NullHandleResolvesToOneDefaultInstance) {
  Probe& first = world.probes.Get(nullHandle);
  EXPECT_EQ(&world.probes.Get(nullHandle), &first);
  EXPECT_EQ(&Pooled<Probe>::Resolve(nullHandle), &first);
  EXPECT_FALSE(first.IsAlive());
  EXPECT_NE(&first, &world.probes.NullObject());
  // The default instance lies outside the pool's storage, unlike the placeholder.
  EXPECT_FALSE(world.probePool.Holds(first));
  EXPECT_TRUE(world.probes.HandleOf(first).IsNull());
  // An index beyond the pool is not a slot either.
  EXPECT_EQ(&world.probes.Get(ObjectHandle{Probe::kTypeId, 300, 0}), &first);
}

TEST_F(FactoryTest, HandleOfAndGetAreInverse) {
  NewProbe();
  const ObjectHandle handle = NewProbe();
  Probe& probe = world.probes.Get(handle);
  EXPECT_EQ(&probe, &world.probePool[1]);
  EXPECT_EQ(world.probes.HandleOf(probe), handle);
  EXPECT_EQ(probe.GetHandle(), handle);
  EXPECT_EQ(Pooled<Probe>::HandleOf(probe), handle);
}

// The generation lives in the top 16 bits of flags; writing flags on a free slot sets the
// generation the next Create hands out. For 0xFFFF0000 the generation is 65535, and release wraps
// it to 0.
TEST_F(FactoryTest, EachReleaseAddsOneToTheGenerationAndWrapsAt65535) {
  struct Case {
    uint32_t startFlags;
    uint32_t generationAfterRelease;
  };
  for (const Case& c : {Case{0x00000000u, 1}, Case{0x00050000u, 6}, Case{0xFFFF0000u, 0}}) {
    world.probePool[0].flags = c.startFlags;
    const ObjectHandle handle = NewProbe();
    ASSERT_EQ(handle.index, 0u);
    EXPECT_EQ(handle.generation, c.startFlags >> 16);
    world.probes.Release(handle);
    // After release only the generation bits remain, so the alive bit is clear.
    EXPECT_EQ(world.probePool[0].flags, c.generationAfterRelease << 16) << std::hex << c.startFlags;
  }

  // Two releases of one slot add two.
  world.probePool[0].flags = 0;
  // Each Create takes slot 0 again, so both releases land on the same slot.
  world.probes.Release(NewProbe());
  world.probes.Release(NewProbe());
  EXPECT_EQ(world.probePool[0].Generation(), 2u);
}

TEST(ObjectFlagsTest, ReleaseClearsOnlyTheAliveBitAndCarriesIntoTheGeneration) {
  // Bit 0 is cleared and one is added at bit 16: 0x0003FFFF keeps bits 1 to 15 as 0xFFFE, and its
  // generation 3 becomes 4.
  EXPECT_EQ(ReleasedFlags(0x00000001u), 0x00010000u);
  EXPECT_EQ(ReleasedFlags(0x0003FFFFu), 0x0004FFFEu);
  // Generation 65535 plus one carries out of the 32 bits, leaving zero.
  EXPECT_EQ(ReleasedFlags(0xFFFF0001u), 0x00000000u);
}

TEST_F(FactoryTest, ASwitchedOffComponentKeepsItsSlot) {
  const ObjectHandle off = NewProbe();
  world.probes.Get(off).SetAlive(false);
  // SetAlive(false) does not release: the generation stays 0 and the next create skips this slot.
  EXPECT_EQ(world.probes.Get(off).Generation(), 0u);

  EXPECT_EQ(NewProbe().index, 1u);
  // Switching it back on and releasing it frees the slot as usual.
  world.probes.Get(off).SetAlive(true);
  world.probes.Release(off);
  EXPECT_EQ(NewProbe(), (ObjectHandle{Probe::kTypeId, 0, 1}));
}

TEST_F(FactoryTest, ReleasingAFreeOrReusedSlotIsRefused) {
  const ObjectHandle handle = NewProbe();
  world.probes.Release(handle);
  ASSERT_EQ(world.probes.LiveCount(), 0u);

  // Debug builds stop at the assertion; release builds ignore the call.
  EXPECT_DEBUG_DEATH(world.probes.Release(handle), "already free");
  EXPECT_EQ(world.probes.LiveCount(), 0u);
  EXPECT_EQ(world.probePool[0].Generation(), 1u);

  const ObjectHandle successor = NewProbe();
  // The stale handle names generation 0 while slot 0 is now at generation 1 with successor in it;
  // the call must leave successor alive.
  EXPECT_DEBUG_DEATH(world.probes.Release(handle), "already free");
  EXPECT_TRUE(world.probes.Get(successor).IsAlive());
  EXPECT_EQ(world.probes.LiveCount(), 1u);

  EXPECT_DEBUG_DEATH(world.probes.Release(nullHandle), "null handle");
  EXPECT_EQ(world.probes.LiveCount(), 1u);
}

TEST(PoolTest, ObjectsAreBuiltFreeAndPoolMemoryIsAccounted) {
  const size_t before = poolBytesInUse;
  {
    Pool<Probe> pool(10);
    // Building a pool adds capacity times element size to the global counter, and destroying it at
    // the end of the block takes the same amount back.
    EXPECT_EQ(poolBytesInUse - before, 10 * sizeof(Probe));
    for (const Probe& probe : pool) {
      EXPECT_EQ(probe.flags, 0u);
      EXPECT_FALSE(probe.InUse());
    }
  }
  EXPECT_EQ(poolBytesInUse, before);
}

}  // namespace
}  // namespace TarnEngine::Testing
