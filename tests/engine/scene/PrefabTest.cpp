// Objects made from prefab files during play: read with the scene reader under a new
// name, cached as text, and all or nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/TransformComponent.h"
#include "tests/engine/scene/SceneTestWorld.h"
#include "tests/fixtures/TempFolder.h"

namespace TarnEngine::Testing {
namespace {

const std::string kBallPrefab =
    "\nGameObject Ball\nTag 2\nComponent TransformComponent\nScale\nx 0.5\ny 0.5\nTranslate\nx 1\ny 3\n"
    "Rotation 0\nZIndex 4\nComponent CircleCollider\nIsTrigger 1\nRestitution 0.8\nFriction 0.2\nRadius 0.25";

std::string Block(const std::string& name, const std::string& components = "") {
  return "\nGameObject " + name +
         "\nTag 0\nComponent TransformComponent\nScale\nx 1\ny 1\nTranslate\nx 0\ny 0\nRotation 0\nZIndex 0" +
         components;
}

const std::string kBox = "\nComponent BoxCollider\nSize\nx 1\ny 1";
const std::string kCircle = "\nComponent CircleCollider\nIsTrigger 0\nRestitution 0\nFriction 0\nRadius 1";

class PrefabTest : public ::testing::Test {
 protected:
  PrefabTest() { scene.BindHandles(); }
  ~PrefabTest() override {
    scenePlaying = false;
    gamePaused = false;
  }

  // Everything a failed instantiation must leave as it was.
  struct Snapshot {
    std::string text;
    uint32_t objects, transforms, circles, boxes;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take() {
    return {WriteSceneText(scene), scene.LiveCount(), world.transforms->Transforms().LiveCount(),
            world.circles.LiveCount(), world.boxes.LiveCount()};
  }

  TempFolder folder{/*enter=*/true};
  SceneTestWorld world;
  Scene scene;
};

TEST_F(PrefabTest, AnInstanceTakesThePrefabsKeysUnderItsOwnName) {
  folder.Write("Assets/Prefabs/Ball.prefab", kBallPrefab);
  ReadSceneText(scene, Block("Floor"));
  const ObjectHandle handle = scene.Instantiate("Ball", "Ball7");
  ASSERT_FALSE(handle.IsNull());
  EXPECT_EQ(scene.FindObjectHandle("Ball7"), handle);
  EXPECT_EQ(scene.FindObject("Ball"), nullptr);
  GameObject& ball = *scene.FindObject("Ball7");
  EXPECT_EQ(ball.tag, ObjectTag::Ball);
  const auto& t = Pooled<TransformComponent>::Resolve(ball.transform);
  EXPECT_EQ(t.Translate, (Vec2{1.0f, 3.0f}));
  EXPECT_EQ(t.Scale, (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(t.ZIndex, 4);
  ASSERT_EQ(ball.components.size(), 2u);
  const auto& c = Pooled<StandInCircleCollider>::Resolve(ball.components[1]);
  EXPECT_TRUE(c.IsTrigger);
  EXPECT_EQ(c.Restitution, 0.8f);
  EXPECT_EQ(c.Radius, 0.25f);
  // The scene is not playing: its Start initialises the object with everyone else.
  EXPECT_EQ(c.initializeCalls, 0);

  scene.Start();
  EXPECT_EQ(c.initializeCalls, 1);
  // While it plays, a new instance is initialised at once, and only that one.
  GameObject& second = scene.Objects()[scene.Instantiate("Ball", "Ball8").index];
  EXPECT_EQ(Pooled<StandInCircleCollider>::Resolve(second.components[1]).initializeCalls, 1);
  EXPECT_EQ(c.initializeCalls, 1);
}

TEST_F(PrefabTest, APrefabIsReadOnceAndKeptAsText) {
  folder.Write("Assets/Prefabs/Ball.prefab", kBallPrefab);
  ASSERT_FALSE(scene.Instantiate("Ball", "A").IsNull());
  std::filesystem::remove(folder.Path() / "Assets/Prefabs/Ball.prefab");
  folder.Write("Assets/Prefabs/Late.prefab", kBallPrefab);
  const ObjectHandle again = scene.Instantiate("Ball", "B");
  ASSERT_FALSE(again.IsNull());
  EXPECT_EQ(Pooled<TransformComponent>::Resolve(scene.Objects()[again.index].transform).ZIndex, 4);
  // Not finding a prefab is remembered too.
  EXPECT_TRUE(scene.Instantiate("Missing", "C").IsNull());
  folder.Write("Assets/Prefabs/Missing.prefab", kBallPrefab);
  EXPECT_TRUE(scene.Instantiate("Missing", "C").IsNull());
}

TEST_F(PrefabTest, BlocksTheSceneReaderDropsAreDroppedHereToo) {
  struct Case {
    const char* name;
    std::string prefab;
    std::vector<int32_t> types;
  };
  const Case cases[] = {
      {"an unregistered type", Block("P", "\nComponent Sparkles\nRate 3" + kCircle), {1, 7}},
      {"a type without a factory", Block("P", "\nComponent SpawnPoint" + kCircle), {1, 7}},
      {"a second transform", Block("P", "\nComponent TransformComponent\nScale\nx 2\ny 2" + kCircle), {1, 7}},
      {"only the first object", Block("P", kCircle) + Block("Q", kCircle), {1, 7}},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string prefab = "Case" + std::to_string(n++);
    folder.Write("Assets/Prefabs/" + prefab + ".prefab", c.prefab);
    const ObjectHandle handle = scene.Instantiate(prefab, prefab);
    ASSERT_FALSE(handle.IsNull()) << c.name;
    std::vector<int32_t> types;
    for (const ObjectHandle& h : scene.Objects()[handle.index].components) types.push_back(static_cast<int32_t>(h.typeId));
    EXPECT_EQ(types, c.types) << c.name;
    EXPECT_EQ(scene.FindObject("Q"), nullptr) << c.name;
  }
}

TEST_F(PrefabTest, AFailedInstanceGivesTheNullHandleAndLeavesTheSceneAsItWas) {
  struct Case {
    const char* name;
    const char* prefabName;
    std::string prefab;  // empty: no file
    std::string scene;
  };
  std::string fullScene;
  for (int i = 0; i < static_cast<int>(Scene::kCapacity); ++i) fullScene += Block("O" + std::to_string(i));
  const Case cases[] = {
      {"a missing prefab", "Nowhere", "", Block("Floor")},
      {"an empty prefab", "Empty", "\n", Block("Floor")},
      {"no object header", "Headless", kCircle, Block("Floor")},
      {"a number that is not one", "BadNumber",
       Block("P", "\nComponent CircleCollider\nIsTrigger 0\nRestitution abc\nFriction 0\nRadius 1"), Block("Floor")},
      {"a bool that is not one", "BadBool", Block("P", kCircle + "\nComponent CircleCollider\nIsTrigger 2"),
       Block("Floor")},
      // The circle is made before the box pool turns out full: it must go again.
      {"a full component pool", "NeedsBox", Block("P", kCircle + kBox), Block("Floor", kBox + kBox)},
      {"a full object pool", "Ball", kBallPrefab, fullScene},
      {"a path instead of a name", "../Scenes/Level", Block("P"), Block("Floor")},
  };
  folder.Write("Assets/Scenes/Level.prefab", Block("P"));
  for (const Case& c : cases) {
    if (!c.prefab.empty()) folder.Write(std::string("Assets/Prefabs/") + c.prefabName + ".prefab", c.prefab);
    ReadSceneText(scene, c.scene);
    const Snapshot before = Take();
    EXPECT_TRUE(scene.Instantiate(c.prefabName, "Spawned").IsNull()) << c.name;
    EXPECT_EQ(Take(), before) << c.name;
    EXPECT_EQ(scene.FindObject("Spawned"), nullptr) << c.name;
  }
}

}  // namespace
}  // namespace TarnEngine::Testing
