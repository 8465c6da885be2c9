// Textures load from Assets/Textures when first used, and a starting scene keeps only
// the ones its sprites name (plus the particle texture).
#include <gtest/gtest.h>

#include "engine/graphics/GraphicsComponent.h"
#include "engine/object/ObjectFactory.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace TarnEngine {
namespace {

using namespace GraphicsTest;

TEST(TextureLoadingTest, TexturesLoadOnFirstUseAndAStartingSceneKeepsOnlyItsOwn) {
  ResetAppState(160, 96);
  OffscreenWindow window(160, 96);
  ASSERT_TRUE(window.ok) << window.reason;
  GraphicsOnlyCore engine;
  engine.graphics->Initialize();
  ASSERT_TRUE(engine.errors.empty()) << engine.errors.front();
  EXPECT_TRUE(engine.graphics->textureTable.empty());  // nothing decoded at start-up

  const LoadedTexture* ball = engine.graphics->FindTexture("Ball");
  ASSERT_NE(ball, nullptr);
  EXPECT_GT(ball->width, 0);
  EXPECT_EQ(engine.graphics->FindTexture("NoSuchTexture"), nullptr);
  EXPECT_EQ(engine.graphics->FindTexture("NoSuchTexture"), nullptr);  // not retried

  Pool<GameObject> objects(4);
  GameObjectFactory factory(objects);
  GameObject& hoop = objects[factory.Create("Hoop").index];
  Pooled<GraphicsComponent>::Resolve(hoop.AddComponent<GraphicsComponent>()).TextureName = "Hoop";
  engine.core->Broadcast(Message(MessageType::Play));
  EXPECT_NE(engine.graphics->textureTable.find("Hoop"), engine.graphics->textureTable.end());
  EXPECT_NE(engine.graphics->textureTable.find(kParticleTextureName), engine.graphics->textureTable.end());
  EXPECT_EQ(engine.graphics->textureTable.find("Ball"), engine.graphics->textureTable.end());
  hoop.Deactivate();
}

}  // namespace
}  // namespace TarnEngine
