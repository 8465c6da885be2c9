// The score feedback under the hoop: the "+N" text from the prefab, its colour,
// placement, rise, fade and removal; the basket show and shake of big scores; and a
// flood of scores that outruns the object pool.
#include <gtest/gtest.h>

#include <string>

#include "game/gameplay/ObjectLookup.h"
#include "tests/game/gameplay/ScoringWorld.h"

namespace TarnEngine::Testing {
namespace {

class FeedbackTest : public ::testing::Test {
 protected:
  FeedbackTest() {
    world.BuildLevel();
    world.Start();
  }

  HoopColliderBehaviour& under() { return *world.feedbackLogic; }
  FontComponent& Newest() { return *LiveComponentOn<FontComponent>(under().feedback.back()); }
  ParticleEmitter& Baskets() { return ScoringWorld::Get<ParticleEmitter>(*world.hoop); }

  ScoringWorld world;
};

TEST_F(FeedbackTest, OnlyScoresWorthTwoOrMoreGetBasketsAndAShake) {
  struct Case {
    float points;
    const char* text;
    bool show;
  };
  for (const Case& c : {Case{1.0f, "+1", false}, Case{1.9f, "+1", false}, Case{2.0f, "+2", true},
                        Case{3.7f, "+3", true}, Case{4.0f, "+4", true}}) {
    Baskets().Reset();
    Baskets().SetAlive(false);
    world.camera->shakeTimer = -1.0f;
    under().ShowScoreFeedback(1, c.points);
    EXPECT_EQ(Narrow(Newest().Text), c.text) << c.points;
    EXPECT_EQ(Baskets().IsAlive(), c.show) << c.points;
    // Six bursts, one per frame of the basket clip.
    EXPECT_EQ(Baskets().LiveCount(), c.show ? 6u : 0u) << c.points;
    EXPECT_EQ(world.camera->shakeTimer, c.show ? 0.05f : -1.0f) << c.points;
    if (!c.show) continue;
    EXPECT_TRUE(Baskets().clipname == "Basket1" || Baskets().clipname == "Basket2") << Baskets().clipname;
    for (uint32_t i = 0; i < 6; ++i) EXPECT_EQ(Baskets().LiveParticle(i).frame, static_cast<float>(i)) << c.points;
    // Strength 0.3 at the default shake setting of 0.5.
    EXPECT_FLOAT_EQ(world.camera->shakeMagnitude, 0.3f) << c.points;
  }
}

TEST_F(FeedbackTest, TheTextTakesTheScorersColourAndStandsOverTheHoop) {
  struct Case {
    int32_t thrower;
    Vec2 hoopAt;
    Vec4 colour;
    // Where the text starts, in the world.
    float startX;
  };
  const Case cases[] = {
      {1, {0, 3}, {1, 0, 0, 1}, -3.5f},
      {2, {4, -2}, {0, 1, 1, 1}, 0.5f},
      // Kept on the screen at both sides.
      {1, {-13, 0}, {1, 0, 0, 1}, -14.0f},
      {2, {14, 5}, {0, 1, 1, 1}, 9.0f},
      // Players 3 and 4 keep the prefab's colour.
      {3, {0, 0}, {1, 1, 1, 1}, -3.5f},
  };
  for (const Case& c : cases) {
    ScoringWorld::Place(*world.hoop).Translate = c.hoopAt;
    under().ShowScoreFeedback(c.thrower, 1.0f);
    FontComponent& text = Newest();
    EXPECT_EQ(text.Color, c.colour) << c.thrower;
    EXPECT_TRUE(text.IsVisible);
    EXPECT_EQ(text.Scale, (Vec2{5, 5}));
    // Back through the camera, the screen position lands where the text starts.
    const Vec3 world = GraphicsSystem::CurrentActiveCamera().ViewportToWorld(text.Position.x, text.Position.y);
    EXPECT_NEAR(world.x, c.startX, 1e-3f) << c.thrower;
    EXPECT_NEAR(world.y, c.hoopAt.y, 1e-3f) << c.thrower;
  }
}

TEST_F(FeedbackTest, TheTextRisesFadesAndIsDestroyed) {
  const uint32_t before = world.scene->LiveCount();
  under().ShowScoreFeedback(2, 1.0f);
  under().ShowScoreFeedback(1, 3.0f);
  ASSERT_EQ(under().feedback.size(), 2u);
  EXPECT_NE(currentScene->FindObject("ScoreFeedback0"), nullptr);
  EXPECT_NE(currentScene->FindObject("ScoreFeedback1"), nullptr);
  EXPECT_EQ(world.scene->LiveCount(), before + 2);
  const float startY = Newest().Position.y;

  world.Frames(60);
  ASSERT_EQ(under().feedback.size(), 2u);
  EXPECT_NEAR(Newest().Color.w, 0.5f, 1e-4f);
  EXPECT_NEAR(Newest().Position.y, startY - 0.1f, 1e-4f);

  world.Frames(61);
  EXPECT_TRUE(under().feedback.empty());
  EXPECT_EQ(currentScene->FindObject("ScoreFeedback0"), nullptr);
  EXPECT_EQ(currentScene->FindObject("ScoreFeedback1"), nullptr);
  EXPECT_EQ(world.scene->LiveCount(), before);
}

TEST_F(FeedbackTest, ItRidesUnderTheHoop) {
  ScoringWorld::Place(*world.hoop).Translate = {3, 2};
  world.Frame();
  EXPECT_EQ(ScoringWorld::Place(*world.hoopUnder).Translate, (Vec2{3, 1.6f}));
}

// A flood of scores (the debug shortcut can score every frame) fills the scene's
// object pool: from then on the feedback is skipped, never the score.
TEST_F(FeedbackTest, AFullObjectPoolCostsTheFeedbackNotTheScore) {
  const size_t room = Scene::kCapacity - world.scene->LiveCount();
  for (int i = 0; i < 400; ++i) under().ShowScoreFeedback(1, 1.0f);
  EXPECT_EQ(world.scene->LiveCount(), Scene::kCapacity);
  EXPECT_EQ(under().feedback.size(), room);
  EXPECT_EQ(under().feedback.capacity(), HoopColliderBehaviour::kFeedbackReserve);

  // A hoop whose animation cannot end finishes each score at once, feedback included.
  ScoringWorld::Get<GraphicsComponent>(*world.hoop).AnimateSpeed = 0.0f;
  for (int i = 0; i < 5; ++i) world.hoopLogic->Score(1, 2.0f);
  EXPECT_EQ(world.hoopLogic->scores[0], 10);
  EXPECT_EQ(under().feedback.size(), room);

  // Once the texts fade out the pool has room again.
  world.Frames(130);
  EXPECT_TRUE(under().feedback.empty());
  world.hoopLogic->Score(2, 1.0f);
  EXPECT_EQ(under().feedback.size(), 1u);
}

}  // namespace
}  // namespace TarnEngine::Testing
