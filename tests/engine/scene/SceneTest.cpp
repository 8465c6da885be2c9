#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include "engine/scene/TransformComponent.h"
#include "tests/engine/scene/SceneTestWorld.h"
#include "tests/fixtures/TempFolder.h"

namespace TarnEngine::Testing {
namespace {

// The worked example of the text format, exactly as a scene writes it.
const std::string kBallExample =
    "\nGameObject Ball\nTag 0\nComponent TransformComponent\nScale\nx 0.5\ny 0.5\nTranslate\nx 0\ny 3\n"
    "Rotation 0\nZIndex 1\nComponent CircleCollider\nIsTrigger 0\nRestitution 0.8\nFriction 0.2\nRadius 0.25";

std::string ObjectBlock(const std::string& name, float x = 0.0f) {
  return "\nGameObject " + name + "\nTag 0\nComponent TransformComponent\nScale\nx 1\ny 1\nTranslate\nx " +
         FormatFloat(x) + "\ny 0\nRotation 0\nZIndex 0";
}

std::vector<std::string> ComponentTypes(const GameObject& object) {
  std::vector<std::string> types;
  for (const ObjectHandle& h : object.components) types.push_back(ComponentTypeName(static_cast<int32_t>(h.typeId)));
  return types;
}

std::vector<std::string> LiveNames(Scene& scene) {
  std::vector<std::string> names;
  for (GameObject& object : scene.Objects()) {
    if (object.IsAlive()) names.push_back(object.name);
  }
  return names;
}

using Types = std::vector<std::string>;

TEST(SceneTest, TheWorkedExampleReadsToItsFieldsAndWritesBackToItsText) {
  SceneTestWorld world;
  Scene scene;
  GameObject& ball = ReadSceneText(scene, kBallExample);
  EXPECT_EQ(ball.name, "Ball");
  EXPECT_EQ(ball.tag, 0);
  ASSERT_EQ(ComponentTypes(ball), (Types{"TransformComponent", "CircleCollider"}));
  const auto& t = Pooled<TransformComponent>::Resolve(ball.transform);
  EXPECT_EQ(t.Scale, (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(t.Translate, (Vec2{0.0f, 3.0f}));
  EXPECT_EQ(t.Rotation, 0.0f);
  EXPECT_EQ(t.ZIndex, 1);
  const auto& c = Pooled<StandInCircleCollider>::Resolve(ball.components[1]);
  EXPECT_FALSE(c.IsTrigger);
  EXPECT_EQ(c.Restitution, 0.8f);
  EXPECT_EQ(c.Friction, 0.2f);
  EXPECT_EQ(c.Radius, 0.25f);
  EXPECT_EQ(WriteSceneText(scene), kBallExample);
}

TEST(SceneTest, ObjectsTakePoolEntriesInFileOrderWithComponentsAfterTheTransform) {
  SceneTestWorld world;
  Scene scene;
  ReadSceneText(scene, ObjectBlock("Player1") + ObjectBlock("Ball") +
                           "\nComponent PhysicsComponent\nComponent BoxCollider\nSize\nx 2\ny 3");
  EXPECT_EQ(scene.LiveCount(), 2u);
  EXPECT_EQ(scene.Objects()[0].name, "Player1");
  EXPECT_EQ(scene.Objects()[1].name, "Ball");
  EXPECT_EQ(ComponentTypes(scene.Objects()[0]), Types{"TransformComponent"});
  EXPECT_EQ(ComponentTypes(scene.Objects()[1]), (Types{"TransformComponent", "PhysicsComponent", "BoxCollider"}));
  EXPECT_EQ(Pooled<StandInBoxCollider>::Resolve(scene.Objects()[1].components[2]).Size, (Vec2{2, 3}));
}

TEST(SceneTest, UnreadableBlocksAreSkippedAndTheNextOneStillReads) {
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> objects;
    Types lastTypes;
  } cases[] = {
      {"unregistered type with one-value keys",
       ObjectBlock("A") + "\nComponent Sparkles\nRate 5\nColour 3\nComponent PhysicsComponent", {"A"},
       {"TransformComponent", "PhysicsComponent"}},
      {"unregistered type before the next object",
       ObjectBlock("A") + "\nComponent Sparkles\nRate 5" + ObjectBlock("B"), {"A", "B"}, {"TransformComponent"}},
      {"unregistered type with an odd number of words before a component",
       ObjectBlock("A") + "\nComponent Sparkles\nOffset\nx 1\ny 1\nComponent PhysicsComponent", {"A"},
       {"TransformComponent", "PhysicsComponent"}},
      {"unregistered type with an odd number of words before an object",
       ObjectBlock("A") + "\nComponent Sparkles\nOffset\nx 1\ny 1" + ObjectBlock("B") + "\nComponent PhysicsComponent",
       {"A", "B"}, {"TransformComponent", "PhysicsComponent"}},
      {"component block before the first object",
       "\nComponent PhysicsComponent\nComponent BoxCollider\nSize\nx 1\ny 1" + ObjectBlock("A"), {"A"},
       {"TransformComponent"}},
      {"registered type without a factory", ObjectBlock("A") + "\nComponent SpawnPoint\nIndex 3\nComponent PhysicsComponent",
       {"A"}, {"TransformComponent", "PhysicsComponent"}},
      {"component pool full",
       ObjectBlock("A") +
           "\nComponent BoxCollider\nSize\nx 1\ny 1\nComponent BoxCollider\nSize\nx 1\ny 1"
           "\nComponent BoxCollider\nSize\nx 9\ny 9\nComponent PhysicsComponent",
       {"A"}, {"TransformComponent", "BoxCollider", "BoxCollider", "PhysicsComponent"}},
      {"a second transform block", ObjectBlock("A") + ObjectBlock("B").substr(ObjectBlock("B").find("\nComponent")) +
           "\nComponent PhysicsComponent",
       {"A"}, {"TransformComponent", "PhysicsComponent"}},
      {"a type name alone at the end", ObjectBlock("A") + "\nComponent", {"A"}, {"TransformComponent"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SceneTestWorld world;
    Scene scene;
    GameObject& last = ReadSceneText(scene, c.text);
    EXPECT_EQ(LiveNames(scene), c.objects);
    EXPECT_EQ(ComponentTypes(last), c.lastTypes);
  }
}

TEST(SceneTest, ObjectsBeyondThePoolAreSkippedWithTheirComponents) {
  SceneTestWorld world;
  Scene scene;
  std::string text;
  for (int i = 0; i < 305; ++i) text += ObjectBlock("O" + std::to_string(i), static_cast<float>(i)) + "\nComponent PhysicsComponent";
  GameObject& last = ReadSceneText(scene, text);
  EXPECT_EQ(scene.LiveCount(), Scene::kCapacity);
  EXPECT_EQ(last.name, "O299");
  EXPECT_EQ(world.physics.LiveCount(), Scene::kCapacity);
  EXPECT_EQ(world.transforms->Transforms().LiveCount(), Scene::kCapacity);
  // The placeholder of the full pool never took part.
  EXPECT_FALSE(scene.Factory().NullObject().InUse());
}

TEST(SceneTest, ReadingReplacesTheContentsAndReturnsTheDefaultObjectForNone) {
  SceneTestWorld world;
  Scene scene;
  ReadSceneText(scene, ObjectBlock("A") + "\nComponent PhysicsComponent");
  GameObject& none = ReadSceneText(scene, "");
  EXPECT_EQ(&none, &scene.Factory().Get(nullHandle));
  EXPECT_EQ(scene.LiveCount(), 0u);
  EXPECT_EQ(world.physics.LiveCount(), 0u);
  EXPECT_EQ(world.transforms->Transforms().LiveCount(), 0u);
}

TEST(SceneTest, SameNamedObjectsAreFoundInPoolOrder) {
  SceneTestWorld world;
  Scene scene;
  ReadSceneText(scene, ObjectBlock("Spawn") + ObjectBlock("Hoop") + ObjectBlock("Spawn"));
  EXPECT_EQ(scene.FindObject("Spawn"), &scene.Objects()[0]);
  EXPECT_EQ(scene.FindObjectHandle("Spawn"), (ObjectHandle{0, 0, 0}));
  EXPECT_EQ(scene.FindAllObjectHandles("Spawn"), (std::vector<ObjectHandle>{{0, 0, 0}, {0, 2, 0}}));
  EXPECT_EQ(scene.FindObject("spawn"), nullptr);
  EXPECT_EQ(scene.FindObject("Spawn2"), nullptr);
  EXPECT_EQ(scene.FindObjectHandle("Missing"), nullHandle);
  EXPECT_TRUE(scene.FindAllObjectHandles("Missing").empty());
}

TEST(SceneTest, ReloadingGivesTheSameEntriesAHigherGeneration) {
  TempFolder folder(/*enter=*/true);
  folder.Write("Assets/Scenes/Level1.scn", ObjectBlock("Player1") + ObjectBlock("Ball"));
  SceneTestWorld world;
  Scene scene;
  scene.BindHandles();
  scene.Load("Level1");
  const ObjectHandle before = scene.FindObjectHandle("Ball");
  scene.Load("Level1");
  const ObjectHandle after = scene.FindObjectHandle("Ball");
  EXPECT_EQ(after.index, before.index);
  EXPECT_EQ(after.generation, before.generation + 1);
  EXPECT_NE(after, before);
  EXPECT_EQ(LiveNames(scene), (std::vector<std::string>{"Player1", "Ball"}));
}

TEST(SceneTest, LoadStopsStartsAndAlwaysEndsUnpaused) {
  TempFolder folder(/*enter=*/true);
  folder.Write("Assets/Scenes/Level1.scn", kBallExample);
  SceneTestWorld world;
  Scene scene;
  scene.Load("Level1");
  auto& collider = Pooled<StandInCircleCollider>::Resolve(scene.FindObject("Ball")->components[1]);
  EXPECT_EQ(collider.initializeCalls, 1);
  gamePaused = true;
  scene.Stop();
  EXPECT_FALSE(scenePlaying);
  EXPECT_FALSE(gamePaused);
  EXPECT_EQ(collider.shutdownCalls, 1);
  gamePaused = true;
  scene.Load("Level1");
  EXPECT_TRUE(scenePlaying);
  EXPECT_FALSE(gamePaused);
}

TEST(SceneTest, AMissingFileLeavesTheSceneEmpty) {
  TempFolder folder(/*enter=*/true);
  folder.Write("Assets/Scenes/Level1.scn", ObjectBlock("A"));
  SceneTestWorld world;
  Scene scene;
  scene.Load("Level1");
  scene.Load("NoSuchLevel");
  EXPECT_EQ(scene.LiveCount(), 0u);
  EXPECT_TRUE(scenePlaying);
}

TEST(SceneTest, HostileInputLoadsWhatItCan) {
  std::string garbage;
  for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>((i * 7919 + 13) & 0xFF));
  std::string manyObjects;
  for (int i = 0; i < 10000; ++i) manyObjects += ObjectBlock("O" + std::to_string(i));
  std::string onlyHeaders;
  for (int i = 0; i < 1000; ++i) onlyHeaders += "GameObject H" + std::to_string(i) + "\n";
  const struct {
    const char* name;
    std::string text;
    uint32_t minObjects;
  } cases[] = {
      {"binary garbage", garbage, 0},
      {"a 10 MB line", ObjectBlock("A") + "\nComponent " + std::string(10u << 20, 'x') + ObjectBlock("B"), 2},
      {"a 10 MB number", ObjectBlock("A") + "\nComponent BoxCollider\nSize\nx " + std::string(10u << 20, '7'), 1},
      {"10,000 object blocks", manyObjects, Scene::kCapacity},
      {"only headers", onlyHeaders, 1},
      {"nothing but whitespace", std::string(1000, '\n'), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SceneTestWorld world;
    Scene scene;
    ReadSceneText(scene, c.text);
    EXPECT_GE(scene.LiveCount(), c.minObjects);
    EXPECT_LE(scene.LiveCount(), Scene::kCapacity);
    // The game goes on: the scene can be written and read again.
    const std::string written = WriteSceneText(scene);
    ReadSceneText(scene, written);
    EXPECT_EQ(WriteSceneText(scene), written);
  }
}

}  // namespace
}  // namespace TarnEngine::Testing
