// The hoop: what a score does at once and when its animation ends, the streak and
// standings comments, where the hoop goes next, and that the animation's end never
// reaches a hoop (or anything else) that is gone.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/game/gameplay/ScoringWorld.h"

namespace TarnEngine::Testing {
namespace {

// Each test gets a fresh, fully built and started level, so scores, the armed flag and the streak
// start from whatever BuildLevel gives.
class HoopTest : public ::testing::Test {
 protected:
  HoopTest() {
    world.BuildLevel();
    world.Start();
  }

  HoopBehaviour& hoop() { return *world.hoopLogic; }
  Vec2 HoopAt() { return ScoringWorld::Place(*world.hoop).Translate; }
  Vec2 BallAt() { return ScoringWorld::Place(*world.ball).Translate; }
  AudioComponent& HoopVoice() { return ScoringWorld::Get<AudioComponent>(*world.hoop); }
  AudioComponent& UnderVoice() { return ScoringWorld::Get<AudioComponent>(*world.hoopUnder); }
  // Dereferences the lookup without a check, so the name must exist in the current scene.
  GameObject& Object(const char* name) { return *currentScene->FindObject(name); }
  // A score through the hoop's own interface, played out to the animation's end.
  void ScoreAndFinish(int32_t thrower, float points) {
    hoop().Score(thrower, points);
    // RunUntilArmed runs frames until the hoop is armed again. The ASSERT stops the test if the
    // animation never gives the hoop back.
    ASSERT_TRUE(world.RunUntilArmed());
  }

  ScoringWorld world;
};

TEST_F(HoopTest, AScoreTakesTheBallOutOfPlayUntilTheAnimationEnds) {
  // Player 1 holds the ball and ballHolder is 0, so the checks below can see a score clear both.
  world.player1->holdingBall = true;
  ballHolder = 0;
  const Vec2 scoredAt = HoopAt();
  FontComponent& text1 = ScoringWorld::Get<FontComponent>(Object("ScoreText1"));
  const Vec2 textScale = text1.Scale;

  // A real throw and contact with the hoop collider, rather than a direct Score call. The ball's
  // bonus of 1.5 leads to the 2.5 best multiplier expected below.
  world.Throw(1);
  world.ballLogic->bonus = 1.5f;
  world.ballLogic->OnCollision(*world.hoopCollider);

  EXPECT_EQ(hoop().scores[0], 2);
  EXPECT_FALSE(hoop().armed);
  EXPECT_EQ(hoop().maxMultiplier[0], 2.5f);
  EXPECT_EQ(HoopVoice().AudioName, "Score");
  EXPECT_FLOAT_EQ(HoopVoice().AudioVolume, 1.0f);
  EXPECT_TRUE(ScoringWorld::Get<AudioComponent>(Object("Cheer")).IsPlaying);
  // The scorer's number jumps and jitters, with a puff.
  EXPECT_GE(text1.shakeTimer, 0.0f);
  EXPECT_EQ(text1.Scale, (textScale + Vec2{0.3f, 0.3f}));
  EXPECT_GT(ScoringWorld::Get<ParticleEmitter>(Object("ScoreText1")).LiveCount(), 0u);
  // Out of play: parked, hidden, no body, held by nobody and out of reach.
  EXPECT_EQ(BallAt(), (Vec2{0, 20}));
  EXPECT_FALSE(ScoringWorld::Get<GraphicsComponent>(*world.ball).IsVisible);
  EXPECT_FALSE(ScoringWorld::Get<PhysicsComponent>(*world.ball).IsAlive());
  EXPECT_EQ(ballHolder, kNoBallHolder);
  for (PlayerController* player : {world.player1, world.player2}) {
    EXPECT_FALSE(player->holdingBall);
    EXPECT_TRUE(player->pickUpBlocked);
  }
  const GraphicsComponent& picture = ScoringWorld::Get<GraphicsComponent>(*world.hoop);
  // rfind with position 0 checks that the clip name starts with "hoop".
  EXPECT_EQ(picture.ClipName.rfind("hoop", 0), 0u) << picture.ClipName;
  EXPECT_TRUE(picture.IsPlaying);

  // A second contact while the animation runs counts nothing.
  world.Throw(1);
  world.ballLogic->bonus = 3.0f;
  world.ballLogic->OnCollision(*world.hoopCollider);
  hoop().Score(2, 4.0f);
  EXPECT_EQ(hoop().scores, (std::array<int32_t, 4>{2, 0, 0, 0}));

  ASSERT_TRUE(world.RunUntilArmed());
  EXPECT_EQ(picture.ClipName, "idle");
  // The ball comes back 1.5 below where the hoop stood when it was scored on, not where the hoop
  // moves to afterwards.
  EXPECT_EQ(BallAt(), (scoredAt - Vec2{0, 1.5f}));
  EXPECT_TRUE(ScoringWorld::Get<GraphicsComponent>(*world.ball).IsVisible);
  const PhysicsComponent& body = ScoringWorld::Get<PhysicsComponent>(*world.ball);
  EXPECT_TRUE(body.IsAlive());
  EXPECT_EQ(body.Velocity, (Vec2{}));
  const ParticleEmitter& ring = ScoringWorld::Get<ParticleEmitter>(*world.ball);
  EXPECT_EQ(ring.LiveCount(), 200u);
  EXPECT_EQ(ring.spawnMode, ParticleEmitter::kStandardSpawn);
  EXPECT_EQ(ring.Emissionrate, 1);
  for (PlayerController* player : {world.player1, world.player2}) EXPECT_FALSE(player->pickUpBlocked);
  // Exactly one feedback text, created at the animation's end and named with index 0.
  ASSERT_EQ(world.feedbackLogic->feedback.size(), 1u);
  EXPECT_EQ(Narrow(ScoringWorld::Get<FontComponent>(Object("ScoreFeedback0")).Text), "+2");
  // The hoop has moved away from the spot where it was scored on.
  EXPECT_NE(HoopAt(), scoredAt);

  // Armed again: the next contact scores, and the best single score stays.
  world.Throw(1);
  world.ballLogic->OnCollision(*world.hoopCollider);
  // This contact takes player 1 from 2 to 3. Its lower multiplier leaves the 2.5 best in place.
  EXPECT_EQ(hoop().scores[0], 3);
  EXPECT_EQ(hoop().maxMultiplier[0], 2.5f);
}

// Only a third consecutive score by the same player, and each one after it, plays "Rolling" at
// volume 0.8. For example, {1, 1, 2, 1} ends on a single score by player 1 after an interruption,
// and {2, 1, 1} is only two in a row.
TEST_F(HoopTest, TheThirdScoreInARowRolls) {
  struct Case {
    const char* name;
    std::vector<int32_t> scorers;
    bool rolling;
  };
  const Case cases[] = {
      {"three in a row", {1, 1, 1}, true},
      {"and every one after", {2, 2, 2, 2}, true},
      {"two in a row", {2, 1, 1}, false},
      {"interrupted", {1, 1, 2, 1}, false},
  };
  for (const Case& c : cases) {
    // Clearing both scorers keeps one case's streak from leaking into the next. The scores
    // themselves keep adding up, which these checks do not look at.
    hoop().lastScorer = 0;
    hoop().previousScorer = 0;
    for (int32_t scorer : c.scorers) ScoreAndFinish(scorer, 1.0f);
    EXPECT_EQ(HoopVoice().AudioName, c.rolling ? "Rolling" : "Score") << c.name;
    if (c.rolling) {
      EXPECT_FLOAT_EQ(HoopVoice().AudioVolume, 0.8f) << c.name;
    }
  }
}

// Worked tallies: one score of 4 gives 4–0 and no comment, a second 1 makes the lead 5 and gives
// "Ownage". Player 2 reaches 5 with 2 and then 3.5. Going 2–0, 2–1, 2–2 draws level from behind
// and gives "Comeback". Going 2–0, 2–1, 2–11 is also a comeback, but the lead of 9 makes it
// "Ownage".
TEST_F(HoopTest, TheMovingHoopCommentsOnABigLeadOrAComeback) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, float>> scores;
    const char* comment;
  };
  const Case cases[] = {
      {"a lead of 4", {{1, 4.0f}}, ""},
      {"a lead of 5", {{1, 4.0f}, {1, 1.0f}}, "Ownage"},
      {"a lead of 5 for the second player", {{2, 2.0f}, {2, 3.5f}}, "Ownage"},
      {"drawing level from behind", {{1, 2.0f}, {2, 1.0f}, {2, 1.0f}}, "Comeback"},
      {"overtaking from behind", {{1, 2.0f}, {2, 1.0f}, {2, 3.0f}}, "Comeback"},
      {"drawing level from nothing", {{1, 2.0f}, {2, 2.0f}}, ""},
      {"pulling further ahead", {{1, 1.0f}, {2, 2.0f}, {2, 1.0f}}, ""},
      {"still behind", {{1, 3.0f}, {2, 1.0f}, {2, 1.0f}}, ""},
      {"a comeback to a lead of 5", {{1, 2.0f}, {2, 1.0f}, {2, 10.0f}}, "Ownage"},
  };
  for (const Case& c : cases) {
    // Scores and the comeback flag are reset per case, so each case's tallies start at 0–0.
    hoop().scores = {};
    hoop().comeback = false;
    for (size_t i = 0; i < c.scores.size(); ++i) {
      // Clearing the voice only before the last score means the check sees only what the last
      // score left, not a comment from an earlier one.
      if (i + 1 == c.scores.size()) UnderVoice().AudioName.clear();
      ScoreAndFinish(c.scores[i].first, c.scores[i].second);
    }
    EXPECT_EQ(UnderVoice().AudioName, c.comment) << c.name;
    if (*c.comment != '\0') {
      EXPECT_FLOAT_EQ(UnderVoice().AudioVolume, 0.9f) << c.name;
    }
  }
}

TEST_F(HoopTest, ScoreTextsCarryALeadingZeroBelowTen) {
  struct Case {
    int32_t score;
    const char* text;
  };
  for (const Case& c : {Case{0, "00"}, Case{7, "07"}, Case{10, "10"}, Case{12, "12"}, Case{105, "105"}}) {
    // Player 2 always gets 9 − score % 10, which is a single digit, so its text is "0" followed by
    // that digit. For example, 7 gives "02" and 105 gives "04".
    hoop().scores = {c.score, 9 - c.score % 10, 0, 0};
    // One Update rewrites both score texts from the scores just set.
    hoop().Update(ScoringWorld::kDt);
    EXPECT_EQ(Narrow(ScoringWorld::Get<FontComponent>(Object("ScoreText1")).Text), c.text);
    EXPECT_EQ(Narrow(ScoringWorld::Get<FontComponent>(Object("ScoreText2")).Text),
              "0" + std::to_string(9 - c.score % 10));
  }
}

TEST_F(HoopTest, ThrowersOutsideOneToFourScoreNothing) {
  // Throwers 0, 5 and −1 are rejected before anything happens: the hoop stays armed and no score
  // is counted.
  for (int32_t thrower : {0, 5, -1}) {
    hoop().Score(thrower, 2.0f);
    EXPECT_TRUE(hoop().armed) << thrower;
  }
  EXPECT_EQ(hoop().scores, (std::array<int32_t, 4>{}));
  // Players 3 and 4 count, but have no text, streak comments or best score.
  ScoreAndFinish(3, 2.0f);
  ScoreAndFinish(4, 1.0f);
  EXPECT_EQ(hoop().scores, (std::array<int32_t, 4>{0, 0, 2, 1}));
  // maxMultiplier has only two entries, and scores by players 3 and 4 leave both at zero.
  EXPECT_EQ(hoop().maxMultiplier, (std::array<float, 2>{}));
}

// The animation-end callback outlives what it refers to.
TEST_F(HoopTest, AHoopReleasedMidAnimationIsNeverCalledBack) {
  // Starts a score animation, then removes the HoopBehaviour while the animation runs. The object
  // Update lets that removal take effect.
  hoop().Score(1, 2.0f);
  world.hoopLogic->RemoveComponent();
  world.hoop->Update(0.0f);
  // Another hoop takes the freed slot before the old animation ends.
  HoopBehaviour& next = ScoringWorld::Add<HoopBehaviour>(world.Make("OtherHoop"));
  // The new hoop sits in slot 0, the slot the removed hoop held. This makes sure the old
  // animation's end cannot reach the new hoop by slot alone.
  ASSERT_EQ(Pooled<HoopBehaviour>::HandleOf(next).index, 0u);
  world.Frames(60);
  // The old clip is still the score clip but has stopped. The ball stays parked, no feedback
  // appears, and the new hoop keeps its fresh state.
  EXPECT_EQ(ScoringWorld::Get<GraphicsComponent>(*world.hoop).ClipName.rfind("hoop", 0), 0u);
  EXPECT_FALSE(ScoringWorld::Get<GraphicsComponent>(*world.hoop).IsPlaying);
  EXPECT_EQ(BallAt(), (Vec2{0, 20}));
  EXPECT_TRUE(world.feedbackLogic->feedback.empty());
  EXPECT_TRUE(next.armed);
  EXPECT_EQ(next.scores, (std::array<int32_t, 4>{}));
}

TEST_F(HoopTest, ALevelTornDownMidAnimationLeavesTheNextLevelAlone) {
  // The level is stopped, deactivated and rebuilt while a score animation runs. After 60 frames
  // the new level's hoop is armed with zero scores, its ball is at its start of {0, 5}, and no
  // feedback appears.
  hoop().Score(1, 2.0f);
  world.scene->Stop();
  world.scene->DeactivateAll();
  world.BuildLevel();
  world.Start();
  world.Frames(60);
  EXPECT_TRUE(hoop().armed);
  EXPECT_EQ(hoop().scores, (std::array<int32_t, 4>{}));
  EXPECT_EQ(BallAt(), (Vec2{0, 5}));
  EXPECT_TRUE(world.feedbackLogic->feedback.empty());
}

TEST_F(HoopTest, WhatTheHoopReachesMayBeGoneWhenItsAnimationEnds) {
  hoop().Score(2, 3.0f);
  // Releases every other object the hoop acts on when its animation ends. The hoop must still
  // relocate and keep scoring: 3 for player 2, then 4 for player 1.
  for (const char* name : {"Ball", "HoopUnder", "Player1", "Player2", "MainCamera"}) {
    Pooled<GameObject>::Release(currentScene->FindObjectHandle(name));
  }
  const Vec2 scoredAt = HoopAt();
  ASSERT_TRUE(world.RunUntilArmed());
  EXPECT_NE(HoopAt(), scoredAt);
  ScoreAndFinish(1, 4.0f);
  EXPECT_EQ(hoop().scores, (std::array<int32_t, 4>{4, 3, 0, 0}));
}

// Without an animation that ends, the ball would never come back.
TEST(HoopAnimationTest, AHoopWithoutAFinishingAnimationGivesTheBallBackAtOnce) {
  struct Case {
    const char* name;
    void (*spoil)(GameObject& hoop);
  };
  const Case cases[] = {
      {"no picture",
       [](GameObject& hoop) {
         ScoringWorld::Get<GraphicsComponent>(hoop).RemoveComponent();
         hoop.Update(0.0f);
       }},
      {"unknown clips", [](GameObject& hoop) { ScoringWorld::Get<GraphicsComponent>(hoop).TextureName = "Nothing"; }},
      {"a frozen clip", [](GameObject& hoop) { ScoringWorld::Get<GraphicsComponent>(hoop).AnimateSpeed = 0.0f; }},
      {"a hidden hoop", [](GameObject& hoop) { ScoringWorld::Get<GraphicsComponent>(hoop).IsVisible = false; }},
  };
  // Each case spoils the hoop's picture between BuildLevel and Start. The score then completes
  // inside Score itself: the hoop is armed, the ball is back and visible 1.5 below the hoop, and
  // one feedback text exists, all without running a frame.
  for (const Case& c : cases) {
    ScoringWorld fresh;
    fresh.BuildLevel();
    c.spoil(*fresh.hoop);
    fresh.Start();
    const Vec2 scoredAt = ScoringWorld::Place(*fresh.hoop).Translate;
    fresh.hoopLogic->Score(1, 2.0f);
    EXPECT_EQ(fresh.hoopLogic->scores[0], 2) << c.name;
    EXPECT_TRUE(fresh.hoopLogic->armed) << c.name;
    EXPECT_EQ(ScoringWorld::Place(*fresh.ball).Translate, (scoredAt - Vec2{0, 1.5f})) << c.name;
    EXPECT_TRUE(ScoringWorld::Get<GraphicsComponent>(*fresh.ball).IsVisible) << c.name;
    EXPECT_EQ(fresh.feedbackLogic->feedback.size(), 1u) << c.name;
  }
}

// The hoop keeps to the spawn points: never the one it stands on, and with none to
// go to it stays.
TEST(HoopSpawnTest, TheHoopMovesOnlyToAnotherSpawnPoint) {
  struct Case {
    const char* name;
    std::vector<Vec2> spawns;
  };
  const Case cases[] = {
      {"no spawn point", {}},
      {"one spawn point", {{5, 1}}},
      {"two spawn points", {{5, 1}, {-5, 1}}},
      {"four spawn points", {{5, 1}, {-5, 1}, {0, 6}, {8, -2}}},
  };
  const Vec2 filePosition{2, 2};
  for (const Case& c : cases) {
    ScoringWorld world;
    // The hoop starts at {2, 2}. After Start it is expected on the first spawn point if there is
    // one, and otherwise left where it was.
    GameObject& hoopObject = world.Make("Hoop", ObjectTag::Default, filePosition);
    HoopBehaviour& hoop = ScoringWorld::Add<HoopBehaviour>(hoopObject);
    std::vector<GraphicsComponent*> markers;
    for (Vec2 at : c.spawns) markers.push_back(&ScoringWorld::Add<GraphicsComponent>(world.Make("SpawnPoint", 0, at)));
    world.Start();

    // Spawn point markers are hidden while the level runs and shown again on Stop, after which the
    // hoop's spawn list is empty.
    for (const GraphicsComponent* marker : markers) EXPECT_FALSE(marker->IsVisible) << c.name;
    Vec2 at = ScoringWorld::Place(hoopObject).Translate;
    EXPECT_EQ(at, c.spawns.empty() ? filePosition : c.spawns[0]) << c.name;
    std::vector<int> visits(c.spawns.size());
    // Each of the 200 relocations must move to a different spot when there are two or more spawn
    // points. With one or none, the hoop stays put. With exactly two, this forces strict
    // alternation.
    for (int i = 0; i < 200; ++i) {
      hoop.Relocate();
      const Vec2 next = ScoringWorld::Place(hoopObject).Translate;
      if (c.spawns.size() > 1) {
        EXPECT_NE(next, at) << c.name;
      } else {
        EXPECT_EQ(next, at) << c.name;
      }
      // Adds 1 to a spawn point's count when the hoop lands exactly on it, because the comparison
      // converts to 0 or 1.
      for (size_t s = 0; s < c.spawns.size(); ++s) visits[s] += next == c.spawns[s];
      at = next;
    }
    // Over many moves every spawn point is used.
    if (c.spawns.size() > 1) {
      for (size_t s = 0; s < c.spawns.size(); ++s) EXPECT_GT(visits[s], 0) << c.name << " spawn " << s;
    }
    world.scene->Stop();
    for (const GraphicsComponent* marker : markers) EXPECT_TRUE(marker->IsVisible) << c.name;
    EXPECT_TRUE(hoop.spawnPositions.empty()) << c.name;
  }
}

}  // namespace
}  // namespace TarnEngine::Testing
