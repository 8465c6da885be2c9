// The small match components on real objects: the switch and what it sets off, the
// ball indicator and the name tag following their player, and the punch glove's
// flight. Player flags are set directly: the controller is another behaviour's work.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/audio/AudioComponent.h"
#include "engine/graphics/GraphicsComponent.h"
#include "engine/graphics/ParticleEmitter.h"
#include "game/gameplay/BallIndicator.h"
#include "game/gameplay/PlayerName.h"
#include "game/gameplay/PunchIndicator.h"
#include "game/gameplay/SceneLookups.h"
#include "game/gameplay/Switch.h"
#include "tests/game/gameplay/MatchTestWorld.h"

namespace TarnEngine::Testing {
namespace {

// One frame of the match-component tests. 1/64 is exact in binary, so sums of frames carry no
// rounding and the glove's 0.2 s flight ends on a fixed frame.
constexpr float kFrame = 1.0f / 64.0f;

// A behaviour that counts what switches set off.
class SwitchTarget final : public LogicComponent {
 public:
  // The id kOrderWithTarget appends to the creation list. SwitchTarget gets a pool only in worlds
  // built with that order.
  static constexpr int32_t kTypeId = 59;
  int32_t GetTypeId() const override { return kTypeId; }
  const std::string& GetTypeName() const override {
    static const std::string kName = "SwitchTarget";
    return kName;
  }
  // Counts each time a switch sets this behaviour off, so a case can tell which of the gate's two
  // behaviours was reached.
  void OnSwitch() override { ++switched; }
  int switched = 0;
};
TARN_BEHAVIOUR_WITH_CAPACITY(SwitchTarget, 4);

// The game's creation list plus SwitchTarget, with the game's gameplay, paused and always lists
// unchanged.
constexpr BehaviourOrder kOrderWithTarget{kCreationWith<SwitchTarget::kTypeId>, GameBehaviourOrder::kGameplay,
                                          GameBehaviourOrder::kPaused, GameBehaviourOrder::kAlways};

// Each object passed here was given a GraphicsComponent before the world started, so the lookup
// has something to resolve.
GraphicsComponent& SpriteOf(const GameObject& object) {
  return Pooled<GraphicsComponent>::Resolve(object.FindComponent(TypeNumber::GraphicsComponent));
}

// Each case builds a gate with a sprite and two SwitchTargets, and a wall with only a sprite. It
// aims a lever by name and fires. Only the first behaviour of a live target counts.
TEST(SwitchTest, FiringSetsOffTheFirstLiveBehaviourOfItsTargetOnly) {
  enum class After { Nothing, TargetReleased, TargetSwitchedOff };
  struct Case {
    const char* name;
    const char* aimedAt;
    After after;
    int firstSwitched;
    int secondSwitched;
  };
  const Case cases[] = {
      {"the first behaviour of the target", "Gate", After::Nothing, 1, 0},
      {"a target name no object has", "Nowhere", After::Nothing, 0, 0},
      {"an object with no behaviour", "Wall", After::Nothing, 0, 0},
      {"a target released since the start", "Gate", After::TargetReleased, 0, 0},
      {"a target switched off", "Gate", After::TargetSwitchedOff, 0, 0},
  };
  // A fresh world per case, so counters, bindings and match state never carry over from the case
  // before.
  for (const Case& c : cases) {
    MatchTestWorld w(kOrderWithTarget);
    GameObject& gate = w.Make("Gate");
    MatchTestWorld::Add<GraphicsComponent>(gate);
    SwitchTarget& first = MatchTestWorld::Add<SwitchTarget>(gate);
    SwitchTarget& second = MatchTestWorld::Add<SwitchTarget>(gate);
    MatchTestWorld::Add<GraphicsComponent>(w.Make("Wall"));
    Switch& lever = MatchTestWorld::Add<Switch>(w.Make("Lever"));
    // The name is set before Start because the lever binds its target when the scene starts, not
    // when it fires.
    lever.SwitchTarget = c.aimedAt;
    w.Start();
    // Releasing the first behaviour after Start does not make the lever fall back to the second
    // one, which stays live and still counts zero.
    if (c.after == After::TargetReleased) {
      first.RemoveComponent();
      gate.Update(0.0f);
    }
    // Switched off but still attached: the lever skips it, and the second behaviour is not tried
    // instead.
    if (c.after == After::TargetSwitchedOff) first.SetAlive(false);

    lever.Fire();
    EXPECT_EQ(first.switched, c.firstSwitched) << c.name;
    EXPECT_EQ(second.switched, c.secondSwitched) << c.name;
  }
}

// A lever aimed at the ball or the hoop binds the handle of that object's game behaviour, under
// the game's default order.
TEST(SwitchTest, ALeverAimedAtTheBallOrTheHoopFindsTheirBehaviour) {
  MatchTestWorld w;
  GameObject& ball = w.Make("Ball");
  MatchTestWorld::Add<GraphicsComponent>(ball);
  // The handles are kept so they can be compared with what each lever stored at Start.
  const ObjectHandle ballBehaviour = ball.AddComponent<BallComponent>();
  const ObjectHandle hoopBehaviour = w.Make("Hoop").AddComponent<HoopBehaviour>();
  Switch& toBall = MatchTestWorld::Add<Switch>(w.Make("Lever1"));
  toBall.SwitchTarget = "Ball";
  Switch& toHoop = MatchTestWorld::Add<Switch>(w.Make("Lever2"));
  toHoop.SwitchTarget = "Hoop";
  w.Start();
  EXPECT_EQ(toBall.target, ballBehaviour);
  EXPECT_EQ(toHoop.target, hoopBehaviour);
}

// Two of each small component, the way a level holds them, and the players they follow.
struct Followers {
  // Player i stands at x = -3 + 6i, y = -2, so Player1 is at (-3, -2) and Player2 at (3, -2).
  // Followers start at (50, 50), so any move they make shows.
  explicit Followers(bool withPlayer2) {
    for (int i = 0; i < (withPlayer2 ? 2 : 1); ++i) {
      GameObject& body = w.Make("Player" + std::to_string(i + 1), {-3.0f + 6.0f * static_cast<float>(i), -2.0f});
      players[i] = &MatchTestWorld::Add<PlayerController>(body);
      bodies[i] = &body;
    }
    // Two of each follower are made whatever the player count. With one player, the second set has
    // no player to bind to.
    for (int i = 0; i < 2; ++i) {
      GameObject& marker = w.Make("BallIndicator", {50, 50});
      // Sprites start visible so the checks show that binding at Start hides the indicator and the
      // glove.
      MatchTestWorld::Add<GraphicsComponent>(marker).IsVisible = true;
      indicators[i] = &MatchTestWorld::Add<BallIndicator>(marker);
      GameObject& glove = w.Make("Glove", {50, 50});
      MatchTestWorld::Add<GraphicsComponent>(glove).IsVisible = true;
      // The glove's sound, which the punch test expects to be playing once a punch starts.
      MatchTestWorld::Add<AudioComponent>(glove).AudioName = "PunchWhoosh";
      gloves[i] = &MatchTestWorld::Add<PunchIndicator>(glove);
      GameObject& tag = w.Make("PlayerTag", {50, 50});
      MatchTestWorld::Add<GraphicsComponent>(tag);
      tags[i] = &MatchTestWorld::Add<PlayerName>(tag);
    }
    w.Start();
  }
  // The follower's place is its owner's translation, read straight from the transform pool.
  static Vec2 At(const Component& component) { return OwnerTransform(component).Translate; }

  MatchTestWorld w;
  GameObject* bodies[2] = {nullptr, nullptr};
  PlayerController* players[2] = {nullptr, nullptr};
  BallIndicator* indicators[2] = {nullptr, nullptr};
  PunchIndicator* gloves[2] = {nullptr, nullptr};
  PlayerName* tags[2] = {nullptr, nullptr};
};

// Each indicator binds the player of its own index. It shows only while that player holds the
// ball, and it follows the player whether shown or not.
TEST(BallIndicatorTest, EachIndicatorFloatsOverItsPlayerAndShowsWhileThatPlayerHoldsTheBall) {
  Followers f(/*withPlayer2=*/true);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(f.indicators[i]->player, f.players[i]->GetHandle()) << i;
    EXPECT_FALSE(SpriteOf(*f.indicators[i]->owner).IsVisible) << "hidden from the start " << i;
  }
  struct Case {
    bool oneHolds;
    bool twoHolds;
  };
  for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
    f.players[0]->holdingBall = c.oneHolds;
    f.players[1]->holdingBall = c.twoHolds;
    // Player2 is moved before every update, so the indicator's place must come from the current
    // position. (4.5, 1.0) gives (4.5, 1.8), and Player1's (-3, -2) gives (-3, -1.2): always 0.8
    // above.
    MatchTestWorld::TransformOf(*f.bodies[1]).Translate = {4.5f, 1.0f};
    for (BallIndicator* indicator : f.indicators) indicator->Update(kFrame);
    EXPECT_EQ(SpriteOf(*f.indicators[0]->owner).IsVisible, c.oneHolds);
    EXPECT_EQ(SpriteOf(*f.indicators[1]->owner).IsVisible, c.twoHolds);
    EXPECT_EQ(Followers::At(*f.indicators[0]), (Vec2{-3.0f, -1.2f}));
    EXPECT_EQ(Followers::At(*f.indicators[1]), (Vec2{4.5f, 1.8f}));
  }
}

// Player1's flags are all set, so a follower wrongly bound to Player1 would have something to
// react to.
TEST(BallIndicatorTest, WithOnlyPlayer1TheSecondIndicatorGlovesAndTagBindToNothing) {
  Followers f(/*withPlayer2=*/false);
  f.players[0]->holdingBall = true;
  f.players[0]->punchRequested = true;
  f.players[0]->touchingSide = true;
  EXPECT_EQ(f.indicators[1]->player, nullHandle);
  EXPECT_EQ(f.gloves[1]->player, nullHandle);
  EXPECT_EQ(f.tags[1]->player, nullHandle);
  // The second ones do nothing at all: they stay where the level put them.
  f.indicators[1]->Update(kFrame);
  f.gloves[1]->Update(kFrame);
  f.tags[1]->Update(kFrame);
  EXPECT_EQ(Followers::At(*f.indicators[1]), (Vec2{50, 50}));
  EXPECT_EQ(Followers::At(*f.gloves[1]), (Vec2{50, 50}));
  EXPECT_EQ(Followers::At(*f.tags[1]), (Vec2{50, 50}));
  EXPECT_FALSE(SpriteOf(*f.indicators[1]->owner).IsVisible);
  // Only a bound glove clears its player's punch request, as the punch test shows. The unbound one
  // leaves it set.
  EXPECT_TRUE(f.players[0]->punchRequested) << "the unbound glove took player 1's punch";

  // A scene started again counts from Player1 again.
  f.w.scene.Stop();
  f.w.Start();
  EXPECT_EQ(f.indicators[0]->player, f.players[0]->GetHandle());
  EXPECT_EQ(f.indicators[1]->player, nullHandle);
}

// Scale.x is the facing: +1 gives punchDirection 0 and -1 gives 1. The glove copies that scale.
TEST(PunchIndicatorTest, TheGloveFliesTheWayItsPlayerFacesForAFifthOfASecond) {
  struct Case {
    const char* name;
    float facing;
    int32_t direction;
  };
  for (const Case& c : {Case{"facing right", 1.0f, 0}, Case{"facing left", -1.0f, 1}}) {
    Followers f(/*withPlayer2=*/true);
    // Glove 0 wears the red texture and glove 1 the blue one, by index, once the scene has
    // started.
    EXPECT_EQ(SpriteOf(*f.gloves[0]->owner).TextureName, "RedGlove");
    EXPECT_EQ(SpriteOf(*f.gloves[1]->owner).TextureName, "BlueGlove");
    PunchIndicator& glove = *f.gloves[0];
    GraphicsComponent& sprite = SpriteOf(*glove.owner);
    EXPECT_FALSE(sprite.IsVisible) << c.name;
    MatchTestWorld::TransformOf(*f.bodies[0]).Scale.x = c.facing;
    auto& whoosh = Pooled<AudioComponent>::Resolve(glove.owner->FindComponent(TypeNumber::AudioComponent));

    f.players[0]->punchRequested = true;
    // The first update after the request consumes it. It shows the glove, sets the timer and
    // starts the whoosh at half volume.
    glove.Update(kFrame);
    EXPECT_FALSE(f.players[0]->punchRequested) << c.name;
    EXPECT_TRUE(sprite.IsVisible) << c.name;
    EXPECT_EQ(glove.punchDirection, c.direction) << c.name;
    // Exactly 0.2: the update that starts the punch does not also count its own frame off the
    // timer.
    EXPECT_EQ(glove.punchTimer, 0.2f) << c.name;
    EXPECT_EQ(MatchTestWorld::TransformOf(*glove.owner).Scale.x, c.facing) << c.name;
    EXPECT_TRUE(whoosh.IsPlaying) << c.name;
    EXPECT_FLOAT_EQ(whoosh.AudioVolume, 0.5f) << c.name;

    // 0.02 further out every frame while the flight lasts, on the side the player
    // faces; the glove stands where the last frame's step took it.
    int frames = 1;
    // The cap of 100 frames ends the loop even if the glove never hides.
    while (sprite.IsVisible && frames < 100) {
      const float steps = static_cast<float>(frames - 1);
      // The offset after n updates is facing × 0.02 × (n - 1). At frame 3 that is 0.04 toward the
      // facing side.
      EXPECT_NEAR(glove.punchOffset.x, c.facing * 0.02f * steps, 1e-5f) << c.name << " frame " << frames;
      // The glove is placed from the offset before that frame's growth, so it lags one step. At
      // frame 3 it stands at -3 + 0.02 = -2.98 when facing right, and never behind the player.
      const float reach = Followers::At(glove).x - (-3.0f);
      EXPECT_NEAR(reach, c.facing * 0.02f * std::max(0.0f, steps - 1.0f), 1e-5f) << c.name << " frame " << frames;
      // Height is the player's -2 less 0.15, the same on every frame of the flight.
      EXPECT_FLOAT_EQ(Followers::At(glove).y, -2.15f) << c.name;
      glove.Update(kFrame);
      ++frames;
    }
    // 0.2 s of 1/64 s frames: the thirteenth after the punch ends it.
    EXPECT_EQ(frames, 14) << c.name;
    // The offset goes back to zero when the flight ends, so the next punch starts from the player.
    EXPECT_EQ(glove.punchOffset, (Vec2{0, 0})) << c.name;
  }
}

// The gauge has four frames, 0 to 3. Only a full cooldown gives 3, and 0.2 of the time or less
// gives 0, as does a negative cooldown. A zero cooldown time still gives 3.
TEST(PlayerNameTest, TheGaugeShowsTheSkillRechargeInFourFrames) {
  struct Case {
    float cooldown;
    float cooldownTime;
    int32_t frame;
  };
  const Case cases[] = {
      {1.0f, 1.0f, 3}, {0.99f, 1.0f, 2}, {0.5f, 1.0f, 1}, {0.2f, 1.0f, 0}, {0.0f, 1.0f, 0},
      {3.0f, 3.0f, 3}, {2.9f, 3.0f, 2},  {-0.1f, 1.0f, 0}, {1.0f, 0.0f, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SkillGaugeFrame(c.cooldown, c.cooldownTime), c.frame) << c.cooldown << " of " << c.cooldownTime;
  }

  Followers f(/*withPlayer2=*/true);
  // 1.4 of 3 is about 0.47, which lands on frame 1. The tag itself sits 0.8 under Player2's (3,
  // -2).
  f.players[1]->skillCooldown = 1.4f;
  f.players[1]->skillCooldownTime = 3.0f;
  f.tags[1]->Update(kFrame);
  EXPECT_EQ(SpriteOf(*f.tags[1]->owner).CurrentFrame, 1.0f);
  EXPECT_EQ(Followers::At(*f.tags[1]), (Vec2{3.0f, -2.8f}));
}

// Player1 stands at x = -3. Puffs come out 0.2 toward the wall side and 0.2 below the player's -2.
TEST(PlayerNameTest, AClimbingPlayerPuffsOnTheWallSide) {
  struct Case {
    const char* name;
    bool touchingSide;
    bool sideLeft;
    bool sideRight;
    bool emitting;
    float puffX;
  };
  const Case cases[] = {
      {"wall on the left", true, true, false, true, -3.2f},
      {"wall on the right", true, false, true, true, -2.8f},
      {"not climbing", false, false, false, false, 0.0f},
  };
  Followers f(/*withPlayer2=*/true);
  auto& puffs = Pooled<ParticleEmitter>::Resolve(f.tags[0]->emitter);
  ASSERT_NE(Pooled<ParticleEmitter>::TryResolve(f.tags[0]->emitter), nullptr) << "a tag without one gets an emitter";
  // The emitter does not use its own transform; the tag writes Position directly.
  EXPECT_FALSE(puffs.UseTransform);
  for (const Case& c : cases) {
    f.players[0]->touchingSide = c.touchingSide;
    f.players[0]->sideLeft = c.sideLeft;
    f.players[0]->sideRight = c.sideRight;
    // One update per case. The last case turns emitting off and leaves the position unchecked.
    f.tags[0]->Update(kFrame);
    EXPECT_EQ(puffs.Emitting, c.emitting) << c.name;
    if (c.emitting) {
      EXPECT_FLOAT_EQ(puffs.Position.x, c.puffX) << c.name;
      EXPECT_FLOAT_EQ(puffs.Position.y, -2.2f) << c.name;
    }
  }
}

}  // namespace
}  // namespace TarnEngine::Testing
