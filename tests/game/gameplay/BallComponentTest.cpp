// The ball's bonus: how it grows in flight and on banks, what kills it, what it is
// worth at the hoop, how it is shown; and the knock of the ball against things.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameplay/ObjectLookup.h"
#include "tests/game/gameplay/ScoringWorld.h"

namespace TarnEngine::Testing {
namespace {

// What the ball can touch in these tests.
enum class Surface { kWall, kFloor, kPlayer, kHoop };

// Adds a wall at x 15, a floor at y -8 and a player-tagged box at (-10, -7) to the built level,
// then starts it; the ball, hoop and scores are reached through the world's members.
class BallTest : public ::testing::Test {
 protected:
  BallTest() {
    world.BuildLevel();
    wall = &ScoringWorld::Add<BoxCollider>(world.Make("Wall", ObjectTag::Wall, {15, 0}, {1, 20}));
    floor = &ScoringWorld::Add<BoxCollider>(world.Make("Floor", ObjectTag::Platform, {0, -8}, {30, 1}));
    defender = &ScoringWorld::Add<BoxCollider>(world.Make("Defender", ObjectTag::Player, {-10, -7}));
    world.Start();
  }

  BallComponent& ball() { return *world.ballLogic; }
  // The ball's own updates only, so the flight time is exactly what a case says.
  void Fly(int frames) {
    for (int i = 0; i < frames; ++i) ball().Update(ScoringWorld::kDt);
  }
  // kHoop falls out of the switch to the world's hoop collider, so every Surface maps to a
  // collider.
  ColliderComponent& At(Surface surface) {
    switch (surface) {
      case Surface::kWall:
        return *wall;
      case Surface::kFloor:
        return *floor;
      case Surface::kPlayer:
        return *defender;
      case Surface::kHoop:
        break;
    }
    return *world.hoopCollider;
  }
  FontComponent& modifierText() { return ScoringWorld::Get<FontComponent>(*currentScene->FindObject("ModifierText")); }

  ScoringWorld world;
  BoxCollider* wall = nullptr;
  BoxCollider* floor = nullptr;
  BoxCollider* defender = nullptr;
};

TEST_F(BallTest, TheFlightTimeBeforeTheHoopDecidesThePoints) {
  struct Case {
    const char* name;
    int frames;
    int32_t points;
  };
  const Case cases[] = {
      {"straight in", 0, 1},
      {"1.2 s", 72, 2},
      {"2.5 s", 150, 3},
      {"3 s and a bit", 185, 4},
      // The bonus stops growing at 3: a long flight is worth no more.
      {"10 s", 600, 4},
  };
  int32_t total = 0;
  // Scores add up across cases for player 1, so each expectation is a running total: 1, 3, 6, 10,
  // then 14. Each case waits for the hoop to be armed again before the next throw.
  for (const Case& c : cases) {
    world.Throw(1);
    Fly(c.frames);
    EXPECT_LE(ball().bonus, BallComponent::kMaxBonus) << c.name;
    ball().OnCollision(*world.hoopCollider);
    total += c.points;
    EXPECT_EQ(world.hoopLogic->scores[0], total) << c.name;
    EXPECT_FALSE(ball().inFlight) << c.name;
    ASSERT_TRUE(world.RunUntilArmed()) << c.name;
  }
}

TEST_F(BallTest, BanksAddHalfAPointAndContactsKillTheBonus) {
  // A contact, or a number of frames of flight.
  struct Step {
    bool contact;
    Surface with;
    int frames;
  };
  auto touch = [](Surface with) { return Step{true, with, 0}; };
  auto wait = [](int frames) { return Step{false, Surface::kHoop, frames}; };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    float bonus;
    bool inFlight;
  };
  // The bonus is flight time plus half a point per bank. Two wall touches 10 frames apart give 0.5
  // + 10/60 + 0.5, and two floor bounces 11 frames apart both count. A player touch, or floor
  // touches one frame apart, zero the bonus and end the flight. Flying 170 frames and then banking
  // twice would pass 3, so the bonus is held at 3.
  const Case cases[] = {
      {"two wall touches", {touch(Surface::kWall), wait(10), touch(Surface::kWall)}, 1.0f + 10 / 60.0f, true},
      {"a player touch", {touch(Surface::kWall), wait(5), touch(Surface::kPlayer)}, 0.0f, false},
      {"a clean platform bounce", {wait(20), touch(Surface::kFloor)}, 0.5f + 20 / 60.0f, true},
      {"two bounces apart", {wait(20), touch(Surface::kFloor), wait(11), touch(Surface::kFloor)},
       1.0f + 31 / 60.0f, true},
      {"sliding on a platform", {wait(20), touch(Surface::kFloor), wait(1), touch(Surface::kFloor)}, 0.0f, false},
      {"banks stop at the cap", {wait(170), touch(Surface::kWall), touch(Surface::kWall)}, 3.0f, true},
  };
  for (const Case& c : cases) {
    world.Throw(2);
    // Grace is pushed below zero before the steps, so every case starts with none left.
    ball().platformGrace = -1.0f;
    for (const Step& step : c.steps) {
      if (step.contact) {
        ball().OnCollision(At(step.with));
      } else {
        Fly(step.frames);
      }
    }
    EXPECT_NEAR(ball().bonus, c.bonus, 1e-4f) << c.name;
    EXPECT_EQ(ball().inFlight, c.inFlight) << c.name;
  }
}

TEST_F(BallTest, ABallNobodyThrewGainsNothing) {
  // With lastThrower at 0, neither flight, banks nor the hoop give anything: the bonus stays 0, no
  // score is added and the hoop stays armed.
  ball().lastThrower = 0;
  ball().inFlight = true;
  ball().platformGrace = -1.0f;
  Fly(30);
  ball().OnCollision(*wall);
  ball().OnCollision(*floor);
  ball().OnCollision(*world.hoopCollider);
  EXPECT_EQ(ball().bonus, 0.0f);
  EXPECT_EQ(world.hoopLogic->scores, (std::array<int32_t, 4>{}));
  EXPECT_TRUE(world.hoopLogic->armed);
}

TEST_F(BallTest, TheBonusTextShowsTheWholeMultiplierThenFadesAway) {
  struct Case {
    int32_t thrower;
    float bonus;
    const char* text;
  };
  // The multiplier shown is the whole part of the bonus plus one: 0 shows x1, 1.6 shows x2, 2.99
  // shows x3 and 3.0 shows x4.
  for (const Case& c : {Case{1, 0.0f, "Player 1 x1"}, Case{2, 1.6f, "Player 2 x2"}, Case{2, 2.99f, "Player 2 x3"},
                        Case{1, 3.0f, "Player 1 x4"}}) {
    world.Throw(c.thrower);
    ball().bonus = c.bonus;
    // A zero-length update refreshes the text and restarts its timer without adding flight time.
    ball().Update(0.0f);
    EXPECT_EQ(Narrow(modifierText().Text), c.text);
    EXPECT_TRUE(modifierText().IsVisible);
    EXPECT_EQ(modifierText().Color, (Vec4{1, 1, 1, 1}));
    EXPECT_EQ(ball().textTimer, BallComponent::kTextTime);
  }
  // Caught: the text fades for 2.5 s, then goes.
  ball().OnCollision(*defender);
  // After 60 frames the text is half faded. After 91 more (151 in all) it is hidden, and its
  // colour is back to opaque white for the next time it is shown.
  Fly(60);
  EXPECT_TRUE(modifierText().IsVisible);
  EXPECT_NEAR(modifierText().Color.w, 0.5f, 1e-4f);
  Fly(91);
  EXPECT_FALSE(modifierText().IsVisible);
  EXPECT_EQ(modifierText().Color, (Vec4{1, 1, 1, 1}));
}

TEST_F(BallTest, ALuckyScoreFollowsLeavingTheHoopCollider) {
  GameObject& lucky = *currentScene->FindObject("LuckyEff");
  struct Case {
    const char* name;
    bool leftTheRim;
    bool lucky;
  };
  for (const Case& c : {Case{"straight in", false, false}, Case{"off the rim and in", true, true}}) {
    world.Throw(1);
    ScoringWorld::Get<GraphicsComponent>(lucky).IsVisible = false;
    ScoringWorld::Get<AudioComponent>(lucky).AudioName.clear();
    // Leaving the hoop collider sets touchedHoop, which makes the next hoop hit count as lucky.
    // Scoring clears the flag in both cases.
    if (c.leftTheRim) ball().OnCollisionExit(*world.hoopCollider);
    ball().OnCollision(*world.hoopCollider);
    EXPECT_EQ(ScoringWorld::Get<GraphicsComponent>(lucky).IsVisible, c.lucky) << c.name;
    EXPECT_EQ(ScoringWorld::Get<AudioComponent>(lucky).AudioName, c.lucky ? "LUCKY" : "") << c.name;
    EXPECT_FALSE(ball().touchedHoop) << c.name;
    if (c.lucky) {
      const Vec2 rim = ScoringWorld::Place(*world.hoop).Translate;
      // The lucky effect is placed 2 units above the hoop.
      EXPECT_EQ(ScoringWorld::Place(lucky).Translate, (rim + Vec2{0, 2})) << c.name;
      EXPECT_FLOAT_EQ(ScoringWorld::Get<AudioComponent>(lucky).AudioVolume, 0.8f) << c.name;
    }
    ASSERT_TRUE(world.RunUntilArmed()) << c.name;
  }
  // Touching a player forgets the rim.
  ball().OnCollisionExit(*world.hoopCollider);
  ball().OnCollision(*defender);
  EXPECT_FALSE(ball().touchedHoop);
}

TEST_F(BallTest, AKnockIsHeardAndSeenOnlyWhenTheBallMovesIntoWhatItHits) {
  struct Case {
    const char* name;
    Surface with;
    Vec2 at;
    Vec2 velocity;
    bool knock;
  };
  // Only motion into the surface counts. Against the wall that is x speed, so 8 knocks, while 0.3
  // with a fast upward 4 does not. On the floor only downward speed counts. A player is never
  // knocked against.
  const Case cases[] = {
      // The wall stands at x 15, one unit wide.
      {"into a wall", Surface::kWall, {14, 0}, {8, 0}, true},
      {"grazing a wall", Surface::kWall, {14, 0}, {0.3f, 4}, false},
      // The floor is 30 wide at y -8: only the height above it counts.
      {"dropping onto the floor", Surface::kFloor, {5, -7}, {0, -3}, true},
      {"rolling along the floor", Surface::kFloor, {5, -7}, {6, 0}, false},
      {"into a player", Surface::kPlayer, {-9, -7}, {-8, 0}, false},
  };
  ParticleEmitter& puff = ScoringWorld::Get<ParticleEmitter>(*world.ball);
  AudioComponent& voice = ScoringWorld::Get<AudioComponent>(*world.ball);
  const int32_t rate = puff.Emissionrate;
  for (const Case& c : cases) {
    // Clears the emitter and the voice so each case sees only its own knock.
    puff.Reset();
    voice.IsPlaying = false;
    ScoringWorld::Place(*world.ball).Translate = c.at;
    ScoringWorld::Get<PhysicsComponent>(*world.ball).Velocity = c.velocity;
    ball().OnCollision(At(c.with));
    EXPECT_EQ(voice.IsPlaying, c.knock) << c.name;
    // A knock emits a burst of 30 particles and leaves the emission rate unchanged.
    EXPECT_EQ(puff.LiveCount(), c.knock ? 30u : 0u) << c.name;
    EXPECT_EQ(puff.Emissionrate, rate) << c.name;
    if (!c.knock) continue;
    EXPECT_EQ(voice.AudioName, "BallBounce") << c.name;
    EXPECT_FLOAT_EQ(voice.AudioVolume, 1.0f) << c.name;
    // Every particle flies back within 45 degrees of where the ball came from.
    const Vec2 back = c.velocity * (-1.0f / Length(c.velocity));
    for (uint32_t i = 0; i < puff.LiveCount(); ++i) {
      const Particle& p = puff.LiveParticle(i);
      const Vec2 direction{p.velocity.x, p.velocity.y};
      EXPECT_GE(Dot(direction, back) / Length(direction), 0.7071f - 1e-4f) << c.name;
      EXPECT_EQ(p.startColor, (Vec4{0.86f, 0.64f, 0.8f, 1.0f})) << c.name;
    }
  }
}

TEST_F(BallTest, ItSpinsWithItsSpeedAndASwitchTurnsTheWind) {
  ScoringWorld::Get<PhysicsComponent>(*world.ball).Velocity = {3, 0};
  ScoringWorld::Place(*world.ball).Rotation = 0.0f;
  ball().Update(0.5f);
  // 3 / 0.5 (its width) × 8 × 0.5 s × 0.1, turning clockwise.
  EXPECT_NEAR(ScoringWorld::Place(*world.ball).Rotation, -2.4f, 1e-5f);

  // Each OnSwitch flips the sign of the shared wind.
  physicsSettings.Wind = 1.5f;
  ball().OnSwitch();
  EXPECT_EQ(physicsSettings.Wind, -1.5f);
  ball().OnSwitch();
  EXPECT_EQ(physicsSettings.Wind, 1.5f);
}

TEST_F(BallTest, ABallWithoutBodyOrEmitterGetsThemWhenTheSceneStarts) {
  GameObject& bare = world.Make("Bare", ObjectTag::Ball);
  BallComponent& logic = ScoringWorld::Add<BallComponent>(bare);
  EXPECT_TRUE(logic.physics.IsNull());
  logic.Initialize();
  EXPECT_NE(LiveComponent<PhysicsComponent>(logic.physics), nullptr);
  EXPECT_NE(LiveComponent<ParticleEmitter>(logic.emitter), nullptr);
  // Initialize adds a body and an emitter, bringing the bare object to four components.
  EXPECT_EQ(bare.components.size(), 4u);
  // Without a text, a hoop or a picture it still flies, banks and knocks.
  logic.lastThrower = 1;
  logic.inFlight = true;
  logic.Update(0.1f);
  logic.OnCollision(*wall);
  logic.OnCollision(*world.hoopCollider);
}

}  // namespace
}  // namespace TarnEngine::Testing
