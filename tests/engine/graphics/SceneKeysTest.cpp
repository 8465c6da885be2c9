// Sprites, cameras and line renders in scene files: their keys read and write back
// unchanged, and a line render draws nothing.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/graphics/LineRender.h"
#include "engine/physics/CollisionSystem.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/Serializer.h"
#include "tests/support/ScriptedWindow.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace TarnEngine {
namespace {

using namespace GraphicsTest;

// The same text is read in and then expected back, byte for byte, from Write, so its key order,
// number spelling ("12.5", "0.2") and layout must match what the writer emits. That includes the
// leading newline and the missing trailing one; editing a value here changes both the input and
// the expected output.
const char* const kScene = R"(
GameObject Hero
Tag 1
Component TransformComponent
Scale
x 2
y 3
Translate
x -4
y 1.5
Rotation 0
ZIndex 7
Component GraphicsComponent
IsVisible 1
Texture AuntieAni
BoxCollider 0
CircleCollider 1
ClipName jump
AnimateSpeed 12.5
IsPlaying 1
Alpha 0.75
Component LineRender
GameObject MainCamera
Tag 0
Component TransformComponent
Scale
x 1
y 1
Translate
x 0
y 0
Rotation 0
ZIndex 0
Component TarnCamera
Position
x 1
y 2
z -30
Radius 4
UpVector
x 0
y 1
z 0
ViewDirection
x 0
y 0
z 1
RightVector
x 1
y 0
z 0
IsSpherical 0
Movespeed 0.2
Rotatespeed 2
Focuspoint
x 0
y 0
z 5
RTangentTheta 0.01)";

TEST(SceneKeysTest, SpriteCameraAndLineRenderKeysRoundTrip) {
  ResetAppState();
  Platform::ScriptedWindow window;
  app.window = &window;
  GraphicsOnlyCore engine;
  engine.graphics->Initialize();
  Scene scene;
  scene.BindHandles();
  std::istringstream in(kScene);
  Serializer reader(in);
  scene.Read(reader);

  GameObject* hero = scene.FindObject("Hero");
  ASSERT_NE(hero, nullptr);
  const GraphicsComponent& sprite = hero->GetComponent<GraphicsComponent>();
  EXPECT_EQ(sprite.TextureName, "AuntieAni");
  EXPECT_EQ(sprite.ClipName, "jump");
  EXPECT_TRUE(sprite.CircleCollider);
  EXPECT_FALSE(sprite.BoxCollider);
  EXPECT_FLOAT_EQ(sprite.AnimateSpeed, 12.5f);
  EXPECT_TRUE(sprite.IsPlaying);
  EXPECT_FLOAT_EQ(sprite.Alpha, 0.75f);
  // Reading ClipName also resolves it to clipIndex, the position of "jump" among the clip names
  // listed for the AuntieAni texture.
  EXPECT_EQ(sprite.clipIndex,
            static_cast<int32_t>(AssetIndex(ClipNames(GraphicsSystem::LoadedTextureInfo(), "AuntieAni"), "jump")));
  // Above zero, so a clipIndex left at a default of 0 cannot pass by accident.
  EXPECT_GT(sprite.clipIndex, 0);
  // The LineRender has no keys of its own and is found by its type id alone.
  EXPECT_NE(hero->FindComponent(LineRender::kTypeId), nullHandle);

  const TarnCamera& camera = scene.FindObject("MainCamera")->GetComponent<TarnCamera>();
  EXPECT_EQ(camera.Position, (Vec3{1.0f, 2.0f, -30.0f}));
  EXPECT_FLOAT_EQ(camera.Radius, 4.0f);
  EXPECT_FLOAT_EQ(camera.Movespeed, 0.2f);
  EXPECT_EQ(camera.Focuspoint, (Vec3{0.0f, 0.0f, 5.0f}));
  // debugControls has no key in the text and must read as false.
  EXPECT_FALSE(camera.debugControls);

  std::ostringstream out;
  Serializer writer(out);
  scene.Write(writer);
  // An exact string comparison: any added, dropped or reordered key on write fails here.
  EXPECT_EQ(out.str(), kScene);

  // The line render adds nothing to the frame: one sprite, one draw.
  engine.graphics->Update(1.0f / 60.0f);
  // The scene holds one sprite, so exactly one draw call is expected.
  EXPECT_EQ(engine.graphics->lastFrame.drawCalls, 1u);
}

// Built on a Core with transform, collision and graphics systems; only a CircleCollider may set
// the flag on its owner's sprite.
TEST(SceneKeysTest, CircleColliderMarksItsOwnersSprite) {
  ResetAppState();
  Core engine([](Core& c) {
    c.Add(std::make_unique<TransformSystem>(c));
    c.Add(std::make_unique<CollisionSystem>(c));
    c.Add(std::make_unique<GraphicsSystem>(c, 1.0f, 100.0f));
  });
  Scene scene;
  scene.BindHandles();
  GameObject& withSprite = scene.Objects()[scene.Factory().Create("A").index];
  // The sprite is read through this reference after each collider is added, so it must keep its
  // place while the owner gains components.
  const GraphicsComponent& sprite = Pooled<GraphicsComponent>::Resolve(withSprite.AddComponent<GraphicsComponent>());
  EXPECT_FALSE(sprite.CircleCollider);
  withSprite.AddComponent<BoxCollider>();
  EXPECT_FALSE(sprite.CircleCollider);
  withSprite.AddComponent<CircleCollider>();
  EXPECT_TRUE(sprite.CircleCollider);
  // An owner without a sprite is left alone.
  GameObject& bare = scene.Objects()[scene.Factory().Create("B").index];
  // With no sprite to mark, adding the collider must still succeed and return a non-null handle.
  EXPECT_FALSE(bare.AddComponent<CircleCollider>().IsNull());
}

}  // namespace
}  // namespace TarnEngine
