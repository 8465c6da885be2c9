// The type-number table, the object tags and the per-type function tables, including
// their registration by the real systems across several Core lifetimes.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <vector>

#include "engine/core/Core.h"
#include "game/GameSystems.h"
#include "engine/object/PoolCapacities.h"
#include "game/GameTypes.h"
#include "game/gameplay/BehaviourTables.h"
#include "tests/engine/object/ObjectTestTypes.h"

namespace TarnEngine::Testing {
namespace {

// Every type of the engine's and the game's lists, in number order.
std::vector<TypeDeclaration> DeclaredTypes() {
  std::vector<TypeDeclaration> types(std::begin(kEngineTypes), std::end(kEngineTypes));
  types.insert(types.end(), std::begin(kGameTypes), std::end(kGameTypes));
  return types;
}

TEST(TypeTableTest, NamesAndNumbersRoundTrip) {
  const std::vector<TypeDeclaration> declared = DeclaredTypes();
  EXPECT_EQ(componentTypeIds.Count(), static_cast<int32_t>(declared.size()));
  for (const TypeDeclaration& type : declared) {
    const std::string& name = componentTypeIds.Name(type.number);
    EXPECT_EQ(name, type.name) << type.number;
    EXPECT_EQ(componentTypeIds.Lookup(name), type.number) << name;
  }
  struct Case {
    const char* name;
    int32_t number;
  };
  for (const Case& c : {Case{"GameObject", 0}, Case{"TransformComponent", 1}, Case{"BoxCollider", 6},
                        Case{"SpawnPoint", 19}, Case{"CreditsScreen", 35}, Case{"transformcomponent", 36},
                        Case{"Transform", 36}, Case{"", 36}, Case{"TransformComponent ", 36}}) {
    EXPECT_EQ(componentTypeIds.Lookup(c.name), c.number) << '"' << c.name << '"';
  }
  EXPECT_EQ(componentTypeIds.Name(36), "");
  EXPECT_EQ(componentTypeIds.Name(-1), "");
}

TEST(TypeTableTest, ATypeListMustRiseWithinItsRangeAndSkipTheAbsentNumber) {
  struct Case {
    const char* what;
    std::vector<TypeDeclaration> list;
    bool wellFormed;
  };
  const Case cases[] = {
      {"rising", {{13, "A", 1}, {14, "B", 0}, {37, "C", 2}}, true},
      {"empty", {}, true},
      {"repeated number", {{13, "A", 1}, {13, "B", 1}}, false},
      {"falling", {{14, "A", 1}, {13, "B", 1}}, false},
      {"below the range", {{12, "A", 1}}, false},
      {"above the range", {{48, "A", 1}}, false},
      {"the absent number", {{35, "A", 1}, {36, "B", 1}}, false},
      {"empty name", {{13, "", 1}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsWellFormedTypeList(c.list, 13, kFirstTestType - 1), c.wellFormed) << c.what;
}

// The name table only ever grows by whole, consistent lists: a list with one bad line
// adds nothing, so a half-registered layer cannot leave names without their neighbours.
TEST(TypeTableTest, RegisteringAListIsAllOrNothing) {
  const int32_t countBefore = componentTypeIds.Count();
  // Every start-up path registers the game's list; doing it again is harmless.
  EXPECT_TRUE(componentTypeIds.Register(kGameTypes));
  struct Case {
    const char* what;
    std::vector<TypeDeclaration> list;
  };
  const Case refused[] = {
      {"the absent number", {{kFirstTestType + 10, "TestFirst", 1}, {kAbsentType, "TestAbsent", 1}}},
      {"beyond the tables", {{kTypeNumberLimit, "TestBeyond", 1}}},
      {"negative", {{-1, "TestNegative", 1}}},
      {"a name another number has", {{kFirstTestType + 10, "TransformComponent", 1}}},
      {"a number another name has", {{TypeNumber::LevelBehaviour, "TestLevel", 1}}},
      {"a known type with another capacity", {{TypeNumber::LevelBehaviour, "LevelBehaviour", 5}}},
      {"one number twice", {{kFirstTestType + 10, "TestA", 1}, {kFirstTestType + 10, "TestB", 1}}},
      {"one name twice", {{kFirstTestType + 10, "TestA", 1}, {kFirstTestType + 11, "TestA", 1}}},
      {"no name", {{kFirstTestType + 10, "", 1}}},
  };
  for (const Case& c : refused) {
    EXPECT_FALSE(componentTypeIds.Register(c.list)) << c.what;
    EXPECT_EQ(componentTypeIds.Name(kFirstTestType + 10), "") << c.what;
    EXPECT_EQ(componentTypeIds.Lookup("TestFirst"), kAbsentType) << c.what;
  }
  EXPECT_EQ(componentTypeIds.Name(TypeNumber::LevelBehaviour), "LevelBehaviour");
  EXPECT_EQ(PoolCapacity(TypeNumber::LevelBehaviour), 1u);
  EXPECT_EQ(componentTypeIds.Name(kAbsentType), "");

  // A test's own type can be named, and then read from scene text, without counting
  // as one of the game's types.
  const TypeDeclaration testType[] = {{kTypeNumberLimit - 1, "TestOnlyType", 4}};
  EXPECT_TRUE(componentTypeIds.Register(testType));
  EXPECT_EQ(componentTypeIds.Lookup("TestOnlyType"), kTypeNumberLimit - 1);
  EXPECT_EQ(PoolCapacity(kTypeNumberLimit - 1), 4u);
  EXPECT_EQ(componentTypeIds.Count(), countBefore);
}

TEST(TypeTableTest, ObjectTags) {
  const char* expected[] = {"Default", "Player", "Ball", "Hoop", "Platform", "Switches", "Wall", "UI", "Diaper"};
  for (int32_t tag = 0; tag < kObjectTagCount; ++tag) EXPECT_EQ(ObjectTagName(tag), expected[tag]);
  EXPECT_EQ(ObjectTagName(ObjectTag::Diaper), "Diaper");
  EXPECT_EQ(ObjectTagName(9), "");
  EXPECT_EQ(ObjectTagName(-1), "");
}

TEST(TypeTableTest, PoolCapacities) {
  EXPECT_EQ(PoolCapacity(TypeNumber::TransformComponent), 300u);
  EXPECT_EQ(PoolCapacity(TypeNumber::ParticleEmitter), 100u);
  EXPECT_EQ(PoolCapacity(TypeNumber::PlayerController), 10u);
  EXPECT_EQ(PoolCapacity(TypeNumber::BallIndicator), 2u);
  EXPECT_EQ(PoolCapacity(TypeNumber::CreditsScreen), 1u);
  // The types without a factory have no pool of their own.
  for (int32_t number : {0, 5, 19}) EXPECT_EQ(PoolCapacity(number), 0u) << number;
  EXPECT_EQ(PoolCapacityOf<GameObject>(), 300u);
}

bool AllTablesEmptyFor(int32_t number) {
  const auto t = static_cast<size_t>(number);
  return !creators[t] && !componentResolvers[t] && !releasers[t] && !logicResolvers[t] && !widgetResolvers[t] &&
         !menuResolvers[t] && !colliderResolvers[t] && !handleFinders[t];
}

TEST(TypeTableTest, AFactoryUnregistersWhenItIsDestroyed) {
  for (int round = 0; round < 3; ++round) {
    {
      ObjectWorld world;
      EXPECT_TRUE(HasCreator(TestTransform::kTypeId));
      EXPECT_EQ(Pooled<Probe>::Factory(), &world.probes);
      GameObject& object = world.NewObject("Round");
      EXPECT_EQ(object.components.size(), 1u);
    }
    for (int32_t number : {TestTransform::kTypeId, Probe::kTypeId, Tiny::kTypeId}) {
      EXPECT_TRUE(AllTablesEmptyFor(number)) << number;
    }
    EXPECT_EQ(Pooled<Probe>::Factory(), nullptr);
    // Typed entry points of an unregistered type degrade to null handles and defaults.
    EXPECT_TRUE(Pooled<Probe>::Create(DefaultInstance<GameObject>()).IsNull());
    EXPECT_EQ(&Pooled<Probe>::Resolve(ObjectHandle{Probe::kTypeId, 0, 0}), &DefaultInstance<Probe>());
  }
}

// Stands in for one of the game's base classes, which these tests do not need whole.
template <typename Base>
Base& StandIn(const ObjectHandle&) {
  alignas(std::max_align_t) static std::byte storage[64];
  return *reinterpret_cast<Base*>(storage);
}

// The game's tables live outside the engine, yet a destroyed factory must empty them
// too, or the next Core would find entries that resolve through a dead factory.
TEST(TypeTableTest, TheGamesTablesEmptyWithTheFactory) {
  const auto t = static_cast<size_t>(Probe::kTypeId);
  {
    ObjectWorld world;
    logicResolvers[t] = &StandIn<LogicComponent>;
    widgetResolvers[t] = &StandIn<UIBase>;
    menuResolvers[t] = &StandIn<BaseMenu>;
  }
  EXPECT_TRUE(AllTablesEmptyFor(Probe::kTypeId));
}

TEST(TypeTableTest, AReplacedRegistrationEndsWithItsFactory) {
  ObjectWorld world;
  {
    Pool<Probe> pool(4);
    ComponentFactory<Probe> replacement(pool);
    RegisterComponentFactory(replacement);
    EXPECT_EQ(Pooled<Probe>::Factory(), &replacement);
  }
  // The replacement unregistered itself; the world's factory was not re-bound, so the
  // type reads as unregistered rather than pointing at a destroyed factory.
  EXPECT_EQ(Pooled<Probe>::Factory(), nullptr);
  EXPECT_TRUE(AllTablesEmptyFor(Probe::kTypeId));
  RegisterComponentFactory(world.probes);
  EXPECT_FALSE(world.NewObject("Again").AddComponent<Probe>().IsNull());
}

// Every type a real system registers is created, resolved and released through the
// tables by its number, reports its own name and number, and is unregistered when its
// Core goes away; this holds across several Cores in one process.
TEST(TypeTableTest, TheRealSystemsRegisterEveryPooledTypeOncePerCore) {
  for (int round = 0; round < 3; ++round) {
    {
      Core engine(AddGameSystems);
      Pool<GameObject> objectPool(1);
      GameObjectFactory objects(objectPool);
      GameObject& holder = objects.Get(objects.Create("Holder"));
      for (int32_t number = 1; number < kTypeNumberLimit; ++number) {
        const auto t = static_cast<size_t>(number);
        if (!creators[t]) {
          EXPECT_TRUE(AllTablesEmptyFor(number)) << number;
          continue;
        }
        ASSERT_TRUE(componentResolvers[t] && releasers[t] && handleFinders[t]) << number;
        EXPECT_GT(PoolCapacity(number), 0u) << number;
        const ObjectHandle handle = holder.AddComponent(number);
        ASSERT_FALSE(handle.IsNull()) << number;
        Component& component = componentResolvers[t](handle);
        EXPECT_EQ(component.GetTypeId(), number);
        EXPECT_EQ(component.GetTypeName(), componentTypeIds.Name(number));
        EXPECT_EQ(component.GetHandle(), handle);
        EXPECT_EQ(component.owner, &holder);
      }
      objects.Release(objects.HandleOf(holder));
    }
    for (int32_t number = 0; number < kTypeNumberLimit; ++number) {
      EXPECT_TRUE(AllTablesEmptyFor(number)) << "round " << round << " type " << number;
    }
  }
}

}  // namespace
}  // namespace TarnEngine::Testing
