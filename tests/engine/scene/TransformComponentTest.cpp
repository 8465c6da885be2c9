/*
 * Checks the transform component's defaults, its text block, its reading and its copy. Objects
 * read from scene text already carry a transform. Write emits a header and then Scale, Translate,
 * Rotation and ZIndex. Read tolerates missing lines, and RotX is neither written nor copied. Each
 * test builds its own SceneTestWorld, whose transform system owns the pool that NewTransform draws
 * from.
 */
#include "engine/scene/TransformComponent.h"

#include <gtest/gtest.h>

#include "tests/engine/scene/SceneTestWorld.h"

namespace TarnEngine::Testing {
namespace {

// Every item starts with a line break and the block ends without one; there is no RotX line.
constexpr const char* kDefaultBlock =
    "\nComponent TransformComponent\nScale\nx 1\ny 1\nTranslate\nx 0\ny 0\nRotation 0\nZIndex 0";

// Creates a transform for owner in the transform system's pool and resolves the returned handle,
// so the reference lives in the world's pool and needs the world to outlive it.
TransformComponent& NewTransform(SceneTestWorld& world, GameObject& owner) {
  return Pooled<TransformComponent>::Resolve(world.transforms->Transforms().Create(owner));
}

TEST(TransformComponentTest, ANewObjectStartsAtTheDefaults) {
  SceneTestWorld world;
  Scene scene;
  // Reading only an object header still gives the object a transform, named Transform, with unit
  // scale and zeros elsewhere.
  GameObject& object = ReadSceneText(scene, "GameObject Box");
  auto& t = Pooled<TransformComponent>::Resolve(object.transform);
  EXPECT_EQ(t.name, "Transform");
  EXPECT_EQ(t.Translate, (Vec2{0, 0}));
  EXPECT_EQ(t.Scale, (Vec2{1, 1}));
  EXPECT_EQ(t.Rotation, 0.0f);
  EXPECT_EQ(t.ZIndex, 0);
  EXPECT_EQ(t.RotX, 0.0f);
}

TEST(TransformComponentTest, WritesItsHeaderAndFourKeys) {
  SceneTestWorld world;
  GameObject owner;
  TransformComponent& t = NewTransform(world, owner);
  std::ostringstream out;
  Serializer s(out);
  t.Write(s);
  EXPECT_EQ(out.str(), kDefaultBlock);
}

// A missing scalar line reads as zero while a missing vector block keeps its default; the last
// case shows that Read passes over the two header words without checking them.
TEST(TransformComponentTest, ReadsWithMissingLines) {
  const struct {
    const char* name;
    const char* text;
    Vec2 scale;
    Vec2 translate;
    float rotation;
    int32_t zIndex;
  } cases[] = {
      {"complete", "Component TransformComponent\nScale\nx 2\ny 3\nTranslate\nx 4\ny -5\nRotation 0.5\nZIndex 7",
       {2, 3}, {4, -5}, 0.5f, 7},
      {"no Scale block keeps (1, 1)", "Component TransformComponent\nTranslate\nx 4\ny 5\nRotation 0.5\nZIndex 7",
       {1, 1}, {4, 5}, 0.5f, 7},
      {"no Rotation line reads 0", "Component TransformComponent\nScale\nx 2\ny 2\nTranslate\nx 1\ny 1\nZIndex 3",
       {2, 2}, {1, 1}, 0.0f, 3},
      {"header words are not compared", "Anything Else\nRotation 1\nZIndex 2", {1, 1}, {0, 0}, 1.0f, 2},
  };
  // Each case gets a fresh world and transform, so a value read in one case cannot carry into the
  // next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SceneTestWorld world;
    GameObject owner;
    TransformComponent& t = NewTransform(world, owner);
    std::istringstream in(c.text);
    Serializer s(in);
    t.Read(s);
    EXPECT_EQ(t.Scale, c.scale);
    EXPECT_EQ(t.Translate, c.translate);
    EXPECT_EQ(t.Rotation, c.rotation);
    EXPECT_EQ(t.ZIndex, c.zIndex);
  }
}

TEST(TransformComponentTest, WriteThenReadKeepsEverythingButRotX) {
  SceneTestWorld world;
  GameObject owner;
  TransformComponent& a = NewTransform(world, owner);
  a.Translate = {1.5f, -2.25f};
  a.Scale = {0.5f, 4.0f};
  a.Rotation = 3.14159f;
  a.ZIndex = -12;
  a.RotX = 1.0f;
  std::ostringstream out;
  Serializer writer(out);
  a.Write(writer);
  // b shares a's owner; its RotX starts at zero and stays there because the written text has no
  // RotX line.
  TransformComponent& b = NewTransform(world, owner);
  std::istringstream in(out.str());
  Serializer reader(in);
  b.Read(reader);
  EXPECT_EQ(b.Translate, a.Translate);
  EXPECT_EQ(b.Scale, a.Scale);
  EXPECT_EQ(b.Rotation, a.Rotation);
  EXPECT_EQ(b.ZIndex, a.ZIndex);
  EXPECT_EQ(b.RotX, 0.0f);
}

TEST(TransformComponentTest, CopyFromTakesTheSerializedSettingsOnly) {
  SceneTestWorld world;
  GameObject owner;
  TransformComponent& a = NewTransform(world, owner);
  a.Translate = {1, 2};
  a.Scale = {3, 4};
  a.Rotation = 5;
  a.ZIndex = 6;
  a.RotX = 7;
  TransformComponent& b = NewTransform(world, owner);
  b.CopyFrom(a);
  EXPECT_EQ(b.Translate, a.Translate);
  EXPECT_EQ(b.Scale, a.Scale);
  EXPECT_EQ(b.Rotation, 5.0f);
  EXPECT_EQ(b.ZIndex, 6);
  EXPECT_EQ(b.RotX, 0.0f);
}

}  // namespace
}  // namespace TarnEngine::Testing
