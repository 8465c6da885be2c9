// The player controller on the real pools and systems: a small court read from scene
// text, driven by key events and scripted pads, frame by frame as the game loop runs it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/graphics/GraphicsComponent.h"
#include "engine/physics/PhysicsComponent.h"
#include "game/gameplay/MatchState.h"
#include "game/gameplay/PlayerController.h"
#include "tests/game/gameplay/PlayerTestWorld.h"

namespace TarnEngine::Testing {
namespace {

// Floor top at y = -2.5; a unit-sized player resting on it stands at y = -2.
constexpr Vec2 kFloorAt{0.0f, -3.0f};
// The floor is 30 wide, spanning x from -15 to 15, and its top is at -2.5.
constexpr Vec2 kFloorSize{30.0f, 1.0f};
// The floor top at -2.5 plus half of a unit-tall player.
constexpr float kStandY = -2.0f;

// Scene text is concatenated blocks: the floor first, then whatever the test adds.
std::string Court(const std::string& players) {
  return PlatformBlock("Floor", kFloorAt, kFloorSize) + players;
}

// Two players on the floor, far apart, a ball resting on nothing (no gravity) out of reach.
std::string TwoPlayers(int32_t class1 = 1, int32_t class2 = 1) {
  // The players are 8 apart at x = ±4. The ball sits at (0, 5), out of reach of both.
  return Court(PlayerBlock("Player1", {-4.0f, kStandY}, class1) + PlayerBlock("Player2", {4.0f, kStandY}, class2) +
               BallBlock({0.0f, 5.0f}));
}

// The world, loaded and run long enough for everybody to settle on the floor.
struct Court2 {
  // Three frames let gravity and collision settle both players, so a test starts from grounded
  // players.
  explicit Court2(const std::string& text = TwoPlayers()) {
    world.Load(text);
    world.Frames(3);
  }
  PlayerTestWorld world;
};

// Puts the ball in `player`'s hands the way a contact does.
void GiveBall(PlayerTestWorld& world, const std::string& player) {
  // The pickup comes from contact: the ball is moved onto the player and one frame is run, which
  // counts that frame toward possession.
  PlayerController& p = world.Player(player);
  world.Place("Ball").Translate = world.Place(player).Translate;
  world.Frame();
  ASSERT_TRUE(p.holdingBall) << player << " did not pick the ball up";
}

// Player indices and input slots are given in creation order and returned on deactivation. The
// mask the test reads is 0x33 with two players and 0x22 after the first leaves.
TEST(PlayerControllerTest, ControllersTakeTheFirstFreeIndexAndSlotAndGiveThemBack) {
  PlayerTestWorld world;
  world.Load(TwoPlayers());
  PlayerController& one = world.Player("Player1");
  PlayerController& two = world.Player("Player2");
  EXPECT_EQ(one.playerIndex, 0);
  EXPECT_EQ(one.inputSlot, 0);
  EXPECT_EQ(two.playerIndex, 1);
  EXPECT_EQ(two.inputSlot, 1);
  EXPECT_EQ(playerSlotMask, 0x33);
  EXPECT_EQ(one.Jump, PlayerController::kDefaultJumpMask);
  EXPECT_EQ(one.Snatch, PlayerController::kDefaultSnatchMask);
  EXPECT_EQ(one.Skill, PlayerController::kDefaultSkillMask);

  // The first one leaves: a newcomer plays as player 1 again.
  world.Get("Player1").Deactivate();
  EXPECT_EQ(playerSlotMask, 0x22);
  // The newcomer is made through the factory, not from scene text, so only AddComponent assigns
  // its index and slot.
  GameObject& newcomer = world.scene->Factory().Get(world.scene->Factory().Create("Newcomer"));
  PlayerController& three = Pooled<PlayerController>::Resolve(newcomer.AddComponent<PlayerController>());
  EXPECT_EQ(three.playerIndex, 0);
  EXPECT_EQ(three.inputSlot, 0);

  // Four at most: a fifth plays with no index and no input.
  std::vector<PlayerController*> more;
  // Three more controllers fill indices 2 and 3. The third gets -1 for both index and input, and
  // the mask reads 0xFF.
  for (int i = 0; i < 3; ++i) {
    GameObject& extra = world.scene->Factory().Get(world.scene->Factory().Create("Extra"));
    more.push_back(&Pooled<PlayerController>::Resolve(extra.AddComponent<PlayerController>()));
  }
  EXPECT_EQ(more[0]->playerIndex, 2);
  EXPECT_EQ(more[1]->playerIndex, 3);
  EXPECT_EQ(more[2]->playerIndex, -1);
  EXPECT_EQ(more[2]->inputSlot, -1);
  EXPECT_EQ(playerSlotMask, 0xFF);
  // Destroying the scene tears down every controller, and each one gives back its slot.
  world.scene.reset();
  EXPECT_EQ(playerSlotMask, 0);
}

// The eight classes with their jump, run, shoot, stun and skill values. The stun timer and the
// skill cooldown both start full.
TEST(PlayerControllerTest, EachClassSetsItsStatsSpriteAndSkill) {
  struct Case {
    int32_t characterClass;
    const char* sprite;
    float jump, run, shoot, stun, skillCooldown;
    bool blink, diaper;
  };
  const Case cases[] = {
      {1, "AuntieAni", 7.5f, 80.0f, 15.0f, 1.0f, 1.0f, false, false},
      {2, "GrannyAni", 9.0f, 96.0f, 9.0f, 1.4f, 1.0f, false, false},
      {3, "MolemanAni", 6.75f, 64.0f, 15.0f, 1.0f, 1.0f, false, false},
      {4, "FishermanAni", 6.0f, 72.0f, 18.0f, 1.2f, 1.0f, false, false},
      {5, "ScarletAni", 6.75f, 80.0f, 13.5f, 1.2f, 3.0f, true, false},
      {6, "DischargeAni", 7.5f, 80.0f, 15.0f, 1.3f, 1.0f, false, false},
      {7, "AlpacaAni", 8.25f, 72.0f, 13.5f, 1.0f, 3.0f, false, true},
      {8, "OPManAni", 8.25f, 88.0f, 16.5f, 1.0f, 1.0f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.characterClass);
    PlayerTestWorld world;
    // The level says class 1; the select screen's pick wins.
    chosenClass[0] = c.characterClass;
    world.Load(TwoPlayers(1, 1));
    const PlayerController& p = world.Player("Player1");
    EXPECT_EQ(p.Class, c.characterClass);
    EXPECT_FLOAT_EQ(p.JumpHeight, c.jump);
    EXPECT_FLOAT_EQ(p.RunSpeed, c.run);
    EXPECT_FLOAT_EQ(p.ShootRange, c.shoot);
    EXPECT_FLOAT_EQ(p.stunTime, c.stun);
    EXPECT_FLOAT_EQ(p.stunTimer, c.stun);
    EXPECT_FLOAT_EQ(p.skillCooldownTime, c.skillCooldown);
    EXPECT_FLOAT_EQ(p.skillCooldown, c.skillCooldown);
    EXPECT_EQ(p.canBlink, c.blink);
    EXPECT_EQ(p.canThrowDiaper, c.diaper);
    EXPECT_EQ(world.SpriteOf("Player1").TextureName, c.sprite);
    EXPECT_FLOAT_EQ(world.SpriteOf("Player1").CurrentFrame, 1.0f / 60.0f);
    // Nobody picked for player 2: the level's class plays.
    EXPECT_EQ(world.Player("Player2").Class, 1);
  }
}

// Classes 4 and 8 come straight from the level text. Player2's run speed of 88 is class 8's.
TEST(PlayerControllerTest, ALevelStartedDirectlyPlaysTheClassesItNames) {
  PlayerTestWorld world;
  world.Load(TwoPlayers(4, 8));
  EXPECT_EQ(world.SpriteOf("Player1").TextureName, "FishermanAni");
  EXPECT_EQ(world.SpriteOf("Player2").TextureName, "OPManAni");
  EXPECT_FLOAT_EQ(world.Player("Player2").RunSpeed, 88.0f);
}

TEST(PlayerControllerTest, ClassSevenPreparesItsDiaper) {
  PlayerTestWorld world;
  // Class 7 prepares the diaper on load. It parks it at (20, 20) at 0.7 width, kinematic with
  // gravity, with its own texture and sound. Its tag stays Default until it is thrown.
  world.Load(TwoPlayers(7, 1) + Object("Diaper1", ObjectTag::Default, {3.0f, 3.0f}) + Body(false) + Box() +
             Sprite() + Voice());
  const GameObject& diaper = world.Get("Diaper1");
  EXPECT_EQ(world.Component<GraphicsComponent>("Diaper1").TextureName, "AlpacaPunch");
  EXPECT_TRUE(world.Component<GraphicsComponent>("Diaper1").IsVisible);
  EXPECT_EQ(world.Place("Diaper1").Translate, (Vec2{20.0f, 20.0f}));
  EXPECT_EQ(world.Place("Diaper1").Scale, (Vec2{0.7f, 1.0f}));
  EXPECT_TRUE(world.BodyOf("Diaper1").IsKinematic);
  EXPECT_TRUE(world.BodyOf("Diaper1").IsGravity);
  EXPECT_EQ(world.VoiceOf("Diaper1").AudioName, "AlpacaSound");
  EXPECT_EQ(diaper.tag, ObjectTag::Default);
}

// Class 1 adds its jump height of 7.5 to a vertical speed of zero, but only when standing on
// something.
TEST(PlayerControllerTest, AJumpAddsJumpHeightPlaysItsSoundAndAnimationAndNeedsGround) {
  Court2 c;
  PlayerTestWorld& world = c.world;
  PlayerController& p = world.Player("Player1");
  ASSERT_TRUE(p.grounded);
  world.Key(Keys::P1Jump, true);
  world.Frame();
  world.Key(Keys::P1Jump, false);
  // Resting on the floor the body had no vertical speed before the jump.
  EXPECT_NEAR(world.BodyOf("Player1").Velocity.y, 7.5f, 1e-4f);
  EXPECT_FALSE(p.grounded);
  EXPECT_EQ(world.SpriteOf("Player1").ClipName, "jump");
  EXPECT_EQ(world.VoiceOf("Player1").AudioName, "Jump");
  EXPECT_FLOAT_EQ(world.VoiceOf("Player1").AudioVolume, 0.6f);
  EXPECT_TRUE(world.VoiceOf("Player1").IsPlaying);

  // In the air, jump does nothing: the body only slows under gravity.
  world.Frames(5);
  const float before = world.BodyOf("Player1").Velocity.y;
  world.Key(Keys::P1Jump, true);
  world.Frame();
  world.Key(Keys::P1Jump, false);
  // In the air the jump is ignored. One 1/60 s frame takes only gravity's 9.8/60 ≈ 0.163 off the
  // speed.
  EXPECT_NEAR(world.BodyOf("Player1").Velocity.y, before - 9.8f / 60.0f, 1e-4f);
}

// Player2's top is at -1.5, so Player1, centred at -1, rests on its head. It is onPlayer and not
// grounded, yet it may jump.
TEST(PlayerControllerTest, APlayerStandingOnTheOthersHeadCanJump) {
  PlayerTestWorld world;
  world.Load(Court(PlayerBlock("Player1", {0.0f, -1.0f}) + PlayerBlock("Player2", {0.0f, kStandY})));
  world.Frames(5);
  PlayerController& top = world.Player("Player1");
  EXPECT_TRUE(top.onPlayer);
  EXPECT_FALSE(top.grounded);
  EXPECT_FALSE(world.Player("Player2").onPlayer);
  world.Key(Keys::P1Jump, true);
  world.Frame();
  EXPECT_GT(world.BodyOf("Player1").Velocity.y, 7.0f);
}

// A dive adds 7.5 downward only while the fall is slower than 5. -2 becomes -9.5 and -4.9 becomes
// -12.4, while -5.1 and -6 keep their speed. All four still enter the dive state and clip.
TEST(PlayerControllerTest, ADiveOnlyWhileFallingSlowerThanFive) {
  struct Case {
    float fall;
    float expected;
  };
  // The body falls at the case's speed when the dive is read (after the frame's step).
  for (const Case& c : {Case{-2.0f, -9.5f}, Case{-4.9f, -12.4f}, Case{-5.1f, -5.1f}, Case{-6.0f, -6.0f}}) {
    SCOPED_TRACE(c.fall);
    PlayerTestWorld world;
    world.Load(Court(PlayerBlock("Player1", {0.0f, 4.0f})));
    world.Frame();
    // The frame's gravity step runs before the dive is read. Setting -2 + 0.163 means the dive
    // sees exactly -2.
    world.BodyOf("Player1").Velocity.y = c.fall + 9.8f / 60.0f;
    world.Tap(Keys::P1Down);
    EXPECT_NEAR(world.BodyOf("Player1").Velocity.y, c.expected, 1e-4f);
    EXPECT_TRUE(world.Player("Player1").diving);
    EXPECT_EQ(world.SpriteOf("Player1").ClipName, "dive");
  }
}

// The block's left face is at 1.5 - 1 = 0.5, where a unit-wide player at 0 touches it. Pressing
// right for 30 frames keeps the contact.
TEST(PlayerControllerTest, ClimbingAPlatformSideHoldsSevenTenthsOfTheJump) {
  PlayerTestWorld world;
  // A tall block to the player's right; the player presses into it, then holds jump.
  world.Load(Court(PlayerBlock("Player1", {0.0f, kStandY}) + PlatformBlock("Block", {1.5f, 0.0f}, {2.0f, 6.0f})));
  world.Key(Keys::P1Right, true);
  world.Frames(30);
  PlayerController& p = world.Player("Player1");
  ASSERT_TRUE(p.touchingSide);
  EXPECT_TRUE(p.sideRight);
  EXPECT_FALSE(p.sideLeft);
  world.Key(Keys::P1Jump, true);
  world.Frame();
  // A climbing jump gives 0.7 × 7.5 = 5.25 instead of the full 7.5.
  EXPECT_NEAR(world.BodyOf("Player1").Velocity.y, 0.7f * 7.5f, 1e-4f);
  // It keeps rising up the side while jump is held, showing the climb once off the floor.
  const float y = world.Place("Player1").Translate.y;
  // While jump is held the speed stays at 5.25 against gravity. Ten frames climb about 10 × 5.25 /
  // 60 ≈ 0.875, past the 0.5 the test asks.
  world.Frames(10);
  EXPECT_GT(world.Place("Player1").Translate.y, y + 0.5f);
  EXPECT_NEAR(world.BodyOf("Player1").Velocity.y, 0.7f * 7.5f, 1e-4f);
  EXPECT_EQ(world.SpriteOf("Player1").ClipName, "Climbing");
}

TEST(PlayerControllerTest, WalkingDrivesByRunSpeedButNeverIntoATouchedWall) {
  PlayerTestWorld world;
  // The wall's right face is at -2 + 0.5 = -1.5. A unit-wide player at -1 stands flush against it
  // from the start.
  world.Load(Court(PlayerBlock("Player1", {-1.0f, kStandY}) + WallBlock("WallL", {-2.0f, 0.0f}, {1.0f, 10.0f})));
  world.Frames(2);
  PlayerController& p = world.Player("Player1");
  PhysicsComponent& body = world.BodyOf("Player1");
  world.Key(Keys::P1Left, true);
  world.Frame();
  EXPECT_EQ(world.SpriteOf("Player1").ClipName, "walk");
  // Walking left flips Scale.x negative; walking right flips it back.
  EXPECT_LT(world.Place("Player1").Scale.x, 0.0f);
  world.Frames(60);
  ASSERT_TRUE(p.wallLeft);
  EXPECT_FALSE(p.wallRight);
  // While the wall on the left is touched, no drive is applied toward it.
  EXPECT_EQ(body.Acceleration.x, 0.0f);
  // The wall's right face is at -1.5: the player stands against it, not inside.
  EXPECT_NEAR(world.Place("Player1").Translate.x, -1.0f, 0.01f);
  world.Key(Keys::P1Left, false);
  world.Key(Keys::P1Right, true);
  world.Frame();
  EXPECT_GT(body.Acceleration.x, 0.0f);
  EXPECT_GT(world.Place("Player1").Scale.x, 0.0f);
  world.Key(Keys::P1Right, false);
  world.Frames(10);
  EXPECT_EQ(body.Acceleration.x, 0.0f);
  EXPECT_EQ(world.SpriteOf("Player1").ClipName, "idle");
}

// The drive is RunSpeed / mass / (|vx| + 1). Mass 2 at vx = 0 gives 80 / 2 = 40. A mass of zero or
// below drives as mass 1 and still moves the player a finite distance.
TEST(PlayerControllerTest, TheDriveIsRunSpeedOverSpeedPlusOneOverMassAndAZeroMassStillPlays) {
  struct Case {
    float mass;
    float expected;
  };
  for (const Case& c : {Case{1.0f, 80.0f}, Case{2.0f, 40.0f}, Case{0.0f, 80.0f}, Case{-1.0f, 80.0f}}) {
    SCOPED_TRACE(c.mass);
    PlayerTestWorld world;
    world.Load(Court(PlayerBlock("Player1", {0.0f, kStandY}, 1, c.mass)));
    world.Frames(2);
    // Sideways speed is zeroed so the one drive frame starts from rest and vx stays near zero.
    world.BodyOf("Player1").Velocity.x = 0.0f;
    world.Key(Keys::P1Right, true);
    world.Frame();
    // The step before the drive moved nothing sideways; the drive sees vx = 0 or nearly.
    const float vx = std::fabs(world.BodyOf("Player1").Velocity.x);
    EXPECT_NEAR(world.BodyOf("Player1").Acceleration.x, c.expected / (vx + 1.0f), 1e-3f);
    world.Frames(30);
    EXPECT_TRUE(std::isfinite(world.Place("Player1").Translate.x));
    EXPECT_GT(world.Place("Player1").Translate.x, 0.5f);
  }
}

// A pickup sets ballHolder to the player's index. It hides the ball, switches its body off, parks
// it at (0, 25) and plays the snatch sound.
TEST(PlayerControllerTest, TouchingTheBallPicksItUpOutOfPlay) {
  Court2 c;
  PlayerTestWorld& world = c.world;
  PlayerController& p = world.Player("Player1");
  GiveBall(world, "Player1");
  EXPECT_EQ(ballHolder, 0);
  EXPECT_FALSE(world.SpriteOf("Ball").IsVisible);
  EXPECT_FALSE(world.BodyOf("Ball").IsAlive());
  EXPECT_EQ(world.Place("Ball").Translate, (Vec2{0.0f, 25.0f}));
  EXPECT_EQ(world.VoiceOf("Player1").AudioName, "Snatch");
  world.Frames(30);
  // Possession counts the pickup frame too: 1 + 30 frames = 31/60 s.
  EXPECT_NEAR(p.possessionTime, 31.0f / 60.0f, 1e-4f);
}

// The first shoot tap starts the aim straight up. The second releases the ball at the player's
// place plus the aim plus 0.2 up, moving at aim × 15, class 1's shoot range.
TEST(PlayerControllerTest, AThrowReleasesTheBallAtTheAimWithAimTimesShootRange) {
  Court2 c;
  PlayerTestWorld& world = c.world;
  PlayerController& p = world.Player("Player1");
  GiveBall(world, "Player1");
  world.Tap(Keys::P1Shoot);
  ASSERT_TRUE(p.aiming);
  EXPECT_EQ(p.aim, (Vec2{0.0f, 1.0f}));
  // Right while aiming tilts the aim over, kept at length 1, and faces that way.
  world.Key(Keys::P1Right, true);
  world.Frames(30);
  world.Key(Keys::P1Right, false);
  EXPECT_GT(p.aim.x, 0.7f);
  EXPECT_GT(p.aim.y, 0.6f);
  EXPECT_NEAR(p.aimLength, 1.0f, 1e-5f);
  EXPECT_GT(world.Place("Player1").Scale.x, 0.0f);
  EXPECT_NEAR(p.aimCharge, 0.1f, 1e-3f);
  const Vec2 aim = p.aim;
  const Vec2 at = world.Place("Player1").Translate;
  world.Tap(Keys::P1Shoot);
  EXPECT_FALSE(p.aiming);
  EXPECT_FALSE(p.holdingBall);
  EXPECT_EQ(ballHolder, kNoBallHolder);
  EXPECT_EQ(p.shotsTaken, 1);
  // The throw sets a 0.2 s cooldown, and by the end of the tap one 1/60 s frame has already come
  // off it.
  EXPECT_FLOAT_EQ(p.shootCooldown, 0.2f - 1.0f / 60.0f);
  // Released this frame: placed and launched by the throw, not yet moved by a step.
  EXPECT_NEAR(world.Place("Ball").Translate.x, at.x + aim.x, 1e-5f);
  EXPECT_NEAR(world.Place("Ball").Translate.y, at.y + aim.y + 0.2f, 1e-5f);
  EXPECT_NEAR(world.BodyOf("Ball").Velocity.x, aim.x * 15.0f, 1e-4f);
  EXPECT_NEAR(world.BodyOf("Ball").Velocity.y, aim.y * 15.0f, 1e-4f);
  EXPECT_TRUE(world.BodyOf("Ball").IsAlive());
  EXPECT_FALSE(world.BodyOf("Ball").IsKinematic);
  EXPECT_TRUE(world.SpriteOf("Ball").IsVisible);
}

// 0.2 s is 12 frames at 60 per second, and one is already gone after the throw tap. Expect 11 or
// 12 refusals.
TEST(PlayerControllerTest, NoPickUpWithinAFifthOfASecondOfAThrow) {
  Court2 c;
  PlayerTestWorld& world = c.world;
  PlayerController& p = world.Player("Player1");
  GiveBall(world, "Player1");
  world.Tap(Keys::P1Shoot);
  world.Tap(Keys::P1Shoot);
  ASSERT_FALSE(p.holdingBall);
  // The ball comes straight back into the thrower's hands: refused while the cooldown
  // runs (its last refusal is the frame it runs out), taken on the frame after.
  int refused = 0;
  // The cap of 20 frames ends the loop even if the cooldown never runs out.
  while (p.shootCooldown > 0.0f && refused < 20) {
    // The ball is put back on the thrower and stopped every frame, so contact is offered on each
    // frame of the cooldown.
    world.Place("Ball").Translate = world.Place("Player1").Translate;
    world.BodyOf("Ball").Velocity = Vec2{};
    world.Frame();
    EXPECT_FALSE(p.holdingBall) << "frame " << refused;
    ++refused;
  }
  EXPECT_GE(refused, 11);
  EXPECT_LE(refused, 12);
  world.Place("Ball").Translate = world.Place("Player1").Translate;
  world.Frame();
  EXPECT_TRUE(p.holdingBall);
}

TEST(PlayerControllerTest, TheHoopsPickUpBlockKeepsTheBallOutOfHands) {
  Court2 c;
  PlayerTestWorld& world = c.world;
  PlayerController& p = world.Player("Player1");
  // The flag alone is enough to refuse a pickup by contact; clearing it lets the next contact pick
  // up the ball.
  p.pickUpBlocked = true;
  world.Place("Ball").Translate = world.Place("Player1").Translate;
  world.Frame();
  EXPECT_FALSE(p.holdingBall);
  p.pickUpBlocked = false;
  world.Place("Ball").Translate = world.Place("Player1").Translate;
  world.Frame();
  EXPECT_TRUE(p.holdingBall);
}

// Player 1 at -0.5 and player 2 at +0.5 touch; player 2 holds the ball when asked to.
std::string Touching(int32_t class2) {
  // The players stand at ±0.5, unit-wide, so their faces meet at x = 0. The effect object is
  // parked at (20, 20) until a punch brings it over.
  return Court(PlayerBlock("Player1", {-0.5f, kStandY}) + PlayerBlock("Player2", {0.5f, kStandY}, class2) +
               BallBlock({0.0f, 5.0f}) + Object("BrawlEff", ObjectTag::Default, {20.0f, 20.0f}) +
               Sprite("BashAni", "None"));
}

// A punch on a ball holder always takes the ball, counts a snatch, asks for the glove and shows
// the effect about 1 above the puncher. Only a class 1 target is stunned and knocked to vx = 10.
TEST(PlayerControllerTest, APunchStunsKnocksAndSnatchesExceptThatClassThreeStandsFirm) {
  struct Case {
    int32_t class2;
    bool stunned;
  };
  for (const Case& c : {Case{1, true}, Case{3, false}}) {
    SCOPED_TRACE(c.class2);
    PlayerTestWorld world;
    world.Load(Touching(c.class2));
    world.Frames(3);
    PlayerController& one = world.Player("Player1");
    PlayerController& two = world.Player("Player2");
    GiveBall(world, "Player2");
    // After the pickup, player 2 is put back at 0.5 so the two still touch for the punch.
    world.Place("Player2").Translate.x = 0.5f;
    world.Frames(2);
    ASSERT_TRUE(one.touchingPlayer);
    ASSERT_TRUE(one.otherHasBall);
    // Kept to show that class 3's speed is left untouched by the punch.
    const float vx2 = world.BodyOf("Player2").Velocity.x;
    world.Tap(Keys::P1Snatch);
    EXPECT_EQ(two.stunned, c.stunned);
    if (c.stunned) {
      EXPECT_FLOAT_EQ(world.BodyOf("Player2").Velocity.x, 10.0f);
      EXPECT_EQ(world.BodyOf("Player2").Acceleration, Vec2{});
    } else {
      EXPECT_FLOAT_EQ(world.BodyOf("Player2").Velocity.x, vx2);
    }
    // Either way the ball changes hands.
    EXPECT_FALSE(two.holdingBall);
    EXPECT_TRUE(one.holdingBall);
    EXPECT_EQ(ballHolder, 0);
    EXPECT_EQ(one.snatches, 1);
    EXPECT_TRUE(one.punchRequested);
    EXPECT_EQ(world.VoiceOf("Player1").AudioName, "HitPunch");
    EXPECT_TRUE(world.SpriteOf("BrawlEff").IsVisible);
    EXPECT_EQ(world.SpriteOf("BrawlEff").ClipName, "pow");
    EXPECT_NEAR(world.Place("BrawlEff").Translate.y, world.Place("Player1").Translate.y + 1.0f, 0.05f);
  }
}

// Class 2 stays stunned for 1.4 s, or 84 frames. Eighty frames are still inside it and six more
// pass it. The held jump never lifts the player while stunned.
TEST(PlayerControllerTest, AStunnedPlayerBlinksReadsNoInputAndRecoversAfterItsStunTime) {
  PlayerTestWorld world;
  world.Load(Touching(2));
  world.Frames(3);
  world.Tap(Keys::P1Snatch);
  PlayerController& two = world.Player("Player2");
  ASSERT_TRUE(two.stunned);
  // Class 2 stays stunned 1.4 s; its keys do nothing meanwhile.
  world.Key(Keys::P2Jump, true);
  bool hidden = false;
  for (int frame = 0; frame < 80; ++frame) {
    world.Frame();
    hidden = hidden || !world.SpriteOf("Player2").IsVisible;
    ASSERT_LT(world.BodyOf("Player2").Velocity.y, 1.0f) << "jumped while stunned, frame " << frame;
  }
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(two.stunned);
  world.Frames(6);
  EXPECT_FALSE(two.stunned);
  EXPECT_TRUE(world.SpriteOf("Player2").IsVisible);
  // Recovery refills the timer to the full stun time for the next stun.
  EXPECT_FLOAT_EQ(two.stunTimer, two.stunTime);
}

TEST(PlayerControllerTest, KnockBackTurnsTheRunAroundAndSaysDoiUnlessAlreadyHit) {
  struct Case {
    float vx;
    float factor;
    float expected;
    const char* soundBefore;
    const char* soundAfter;
  };
  const Case cases[] = {
      {-3.0f, 1.0f, 5.0f, "", "Doi"},
      {0.0f, 1.3f, 6.5f, "", "Doi"},
      {2.0f, 1.0f, -5.0f, "Jump", "Doi"},
      {2.0f, 1.0f, -5.0f, "HitPunch", "HitPunch"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.soundBefore);
    Court2 court;
    PlayerTestWorld& world = court.world;
    world.BodyOf("Player1").Velocity.x = c.vx;
    world.BodyOf("Player1").Acceleration = Vec2{3.0f, 0.0f};
    world.VoiceOf("Player1").AudioName = c.soundBefore;
    world.Player("Player1").KnockBack(c.factor);
    EXPECT_FLOAT_EQ(world.BodyOf("Player1").Velocity.x, c.expected);
    EXPECT_EQ(world.BodyOf("Player1").Acceleration, Vec2{});
    EXPECT_EQ(world.VoiceOf("Player1").AudioName, c.soundAfter);
  }
}

// A blink moves two units toward the held side. It is refused at |x| ≥ 11 on that side, as at 11
// or 12 going right, and a refusal leaves the skill off cooldown. 10.9 may still land at 12.9.
TEST(PlayerControllerTest, BlinkMovesTwoUnitsButNeverToTheCourtsEdges) {
  struct Case {
    float x;
    int32_t key;
    float expected;
    bool onCooldown;
  };
  const Case cases[] = {
      {0.0f, Keys::P1Right, 2.0f, true},   {10.9f, Keys::P1Right, 12.9f, true},
      {11.0f, Keys::P1Right, 11.0f, false}, {12.0f, Keys::P1Right, 12.0f, false},
      {-11.0f, Keys::P1Left, -11.0f, false}, {-10.0f, Keys::P1Left, -12.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    PlayerTestWorld world;
    // Class 5 is the one with the blink skill. It must be chosen before Load for the controller to
    // take it.
    chosenClass[0] = 5;
    world.Load(Court(PlayerBlock("Player1", {c.x, kStandY})));
    world.Frame();
    world.Key(Keys::P1Skill, true);
    world.Key(c.key, true);
    const float before = world.Place("Player1").Translate.x;
    world.Frame();
    PlayerController& p = world.Player("Player1");
    EXPECT_EQ(p.skillOnCooldown, c.onCooldown);
    // The frame's own drive moves a little; a blink moves two units.
    EXPECT_NEAR(world.Place("Player1").Translate.x - before, c.expected - c.x, 0.05f);
  }
}

TEST(PlayerControllerTest, TheSkillRechargesInItsCooldownTime) {
  PlayerTestWorld world;
  chosenClass[0] = 5;
  world.Load(Court(PlayerBlock("Player1", {0.0f, kStandY})));
  world.Frame();
  world.Key(Keys::P1Skill, true);
  world.Key(Keys::P1Right, true);
  world.Frame();
  world.Key(Keys::P1Right, false);
  PlayerController& p = world.Player("Player1");
  ASSERT_TRUE(p.skillOnCooldown);
  world.Frames(175);
  EXPECT_TRUE(p.skillOnCooldown);
  EXPECT_LT(p.skillCooldown, 0.1f);
  // A blink asked for now is refused: x moves only by walking, far less than two units.
  const float x = world.Place("Player1").Translate.x;
  world.Key(Keys::P1Left, true);
  world.Frame();
  world.Key(Keys::P1Left, false);
  EXPECT_GT(world.Place("Player1").Translate.x, x - 1.0f);
  // The skill key was held since the blink. Once released, ten frames pass the end of the
  // cooldown, which refills to 3.
  world.Key(Keys::P1Skill, false);
  world.Frames(10);
  EXPECT_FALSE(p.skillOnCooldown);
  EXPECT_FLOAT_EQ(p.skillCooldown, 3.0f);
}

// Class 7 throws the diaper right at its shoot range, 13.5, tagged as a diaper and no longer
// kinematic. A five-second timer starts, with one frame already gone by the end of the throw
// frame.
TEST(PlayerControllerTest, TheDiaperFliesStunsAndKnocksAndIsParkedAfterwards) {
  PlayerTestWorld world;
  chosenClass[0] = 7;
  world.Load(TwoPlayers() + Object("Diaper1", ObjectTag::Default, {0.0f, 0.0f}) + Body(false) + Box() + Sprite() +
             Voice());
  world.Frames(2);
  GiveBall(world, "Player2");
  world.Key(Keys::P1Skill, true);
  world.Key(Keys::P1Right, true);
  world.Frame();
  world.Key(Keys::P1Skill, false);
  world.Key(Keys::P1Right, false);
  PlayerController& one = world.Player("Player1");
  PlayerController& two = world.Player("Player2");
  EXPECT_EQ(world.Get("Diaper1").tag, ObjectTag::Diaper);
  EXPECT_FALSE(world.BodyOf("Diaper1").IsKinematic);
  EXPECT_FLOAT_EQ(world.BodyOf("Diaper1").Velocity.x, 13.5f);
  EXPECT_GT(world.Place("Diaper1").Scale.x, 0.0f);
  EXPECT_TRUE(one.skillOnCooldown);
  EXPECT_FLOAT_EQ(one.diaperTimer, 5.0f - 1.0f / 60.0f);
  // Eight units at 13.5 per second: well under a second to the other player.
  for (int frame = 0; frame < 60 && !two.stunned; ++frame) world.Frame();
  ASSERT_TRUE(two.stunned);
  EXPECT_EQ(world.VoiceOf("Player2").AudioName, "HitPunch");
  // A diaper hit knocks the player at speed 5. The holder throws the ball, counting a shot, and
  // the diaper flies on past x = 15.
  EXPECT_FLOAT_EQ(std::fabs(world.BodyOf("Player2").Velocity.x), 5.0f);
  // Holding the ball when hit, player 2 threw it.
  EXPECT_FALSE(two.holdingBall);
  EXPECT_EQ(two.shotsTaken, 1);
  EXPECT_GT(world.Place("Diaper1").Translate.x, 15.0f);
  // When its five seconds are up it is parked again, out of the way and kinematic.
  world.Frames(300);
  EXPECT_TRUE(world.BodyOf("Diaper1").IsKinematic);
  EXPECT_FLOAT_EQ(one.diaperTimer <= 0.0f, true);
}

// Class 6 may aim for 3.5 s, or 210 frames. 205 frames keep the aim and 5 more lose it. The ball
// stays in hand, unthrown, and the hold time resets.
TEST(PlayerControllerTest, ClassSixLosesTheAimAfterThreeAndAHalfSeconds) {
  PlayerTestWorld world;
  chosenClass[0] = 6;
  world.Load(TwoPlayers());
  world.Frames(2);
  PlayerController& p = world.Player("Player1");
  GiveBall(world, "Player1");
  world.Tap(Keys::P1Shoot);
  ASSERT_TRUE(p.aiming);
  EXPECT_EQ(world.SpriteOf("Player1").CurrentFrame, 0.0f);
  world.Frames(205);
  EXPECT_TRUE(p.aiming);
  world.Frames(5);
  EXPECT_FALSE(p.aiming);
  EXPECT_TRUE(p.holdingBall);
  EXPECT_EQ(p.shotsTaken, 0);
  EXPECT_FLOAT_EQ(p.dischargeHoldTime, 0.0f);
}

TEST(PlayerControllerTest, OtherClassesAimAsLongAsTheyLike) {
  Court2 c;
  PlayerTestWorld& world = c.world;
  PlayerController& p = world.Player("Player1");
  GiveBall(world, "Player1");
  world.Tap(Keys::P1Shoot);
  world.Frames(300);
  EXPECT_TRUE(p.aiming);
  // Snatch puts the ball down without throwing it.
  world.Tap(Keys::P1Snatch);
  EXPECT_FALSE(p.aiming);
  EXPECT_TRUE(p.holdingBall);
  EXPECT_FALSE(p.punchRequested);
}

// Dot i sits at time t = counter/300 + 0.1i along the throw. Its place is aim × (1.414 + 15t) with
// 4.9t² taken off y, its alpha is 1 - t and its width is max(0.5t, 0.2). For dot 1 after three
// frames, t = 0.11: reach 3.064, drop 0.059, alpha 0.89, width 0.2.
TEST(PlayerControllerTest, TheAimPreviewDotsTraceTheThrow) {
  PlayerTestWorld world;
  world.Load(TwoPlayers() + DotBlock() + DotBlock() + DotBlock());
  world.Frames(2);
  const std::vector<ObjectHandle> dots = world.scene->FindAllObjectHandles("MiniIndicator");
  ASSERT_EQ(dots.size(), 3u);
  auto dotSprite = [&](size_t i) -> GraphicsComponent& {
    return Pooled<GameObject>::Resolve(dots[i]).GetComponent<GraphicsComponent>();
  };
  auto dotPlace = [&](size_t i) -> TransformComponent& {
    return Pooled<TransformComponent>::Resolve(Pooled<GameObject>::Resolve(dots[i]).transform);
  };
  for (size_t i = 0; i < dots.size(); ++i) EXPECT_FALSE(dotSprite(i).IsVisible);
  PlayerController& p = world.Player("Player1");
  GiveBall(world, "Player1");
  world.Tap(Keys::P1Shoot);
  // The first placement used counter 0; three more frames make the counter 3.
  world.Frames(3);
  const Vec2 at = world.Place("Player1").Translate;
  for (size_t i = 0; i < dots.size(); ++i) {
    SCOPED_TRACE(i);
    const float t = 3.0f / 300.0f + 0.1f * static_cast<float>(i);
    EXPECT_TRUE(dotSprite(i).IsVisible);
    EXPECT_NEAR(dotPlace(i).Translate.x, at.x + p.aim.x * (1.414f + 15.0f * t), 1e-4f);
    EXPECT_NEAR(dotPlace(i).Translate.y, at.y + p.aim.y * (1.414f + 15.0f * t) - 0.5f * 9.8f * t * t, 1e-4f);
    EXPECT_NEAR(dotSprite(i).Alpha, 1.0f - t, 1e-5f);
    EXPECT_NEAR(dotPlace(i).Scale.x, std::max(0.5f * t, 0.2f), 1e-5f);
  }
  // Throwing hides every dot again and puts the player's sprite frame back to 1/60.
  world.Tap(Keys::P1Shoot);
  for (size_t i = 0; i < dots.size(); ++i) EXPECT_FALSE(dotSprite(i).IsVisible);
  EXPECT_FLOAT_EQ(world.SpriteOf("Player1").CurrentFrame, 1.0f / 60.0f);
}

// With no object named Ball, no dots, and no sprite, sound or emitter on the player, the
// controller leaves those parts out. Shoot and jump still run with nothing in hand.
TEST(PlayerControllerTest, AMissingBallAndMissingDotsAreSimplyLeftOut) {
  PlayerTestWorld world;
  // No object named "Ball", no aim dots, no sprite, sound or emitter on the player.
  world.Load(Court(Object("Player1", ObjectTag::Player, {0.0f, kStandY}) + Body() + Box() + Controller(1) +
                   Object("Other", ObjectTag::Ball, {0.0f, 4.0f}) + Circle()));
  world.Frames(3);
  PlayerController& p = world.Player("Player1");
  EXPECT_TRUE(p.ballObject.IsNull());
  EXPECT_TRUE(p.miniIndicators.empty());
  world.Tap(Keys::P1Shoot);
  world.Tap(Keys::P1Jump);
  world.Frames(60);
  EXPECT_FALSE(p.holdingBall);
  EXPECT_EQ(p.shotsTaken, 0);
  // Whatever carries the ball's tag is a ball to catch, and the throw releases that one.
  world.Place("Other").Translate = world.Place("Player1").Translate;
  world.Frame();
  ASSERT_TRUE(p.holdingBall);
  world.Tap(Keys::P1Shoot);
  world.Frames(10);
  world.Tap(Keys::P1Shoot);
  EXPECT_FALSE(p.holdingBall);
  EXPECT_EQ(p.shotsTaken, 1);
  EXPECT_NEAR(world.Place("Other").Translate.y, world.Place("Player1").Translate.y + 1.2f, 1e-4f);
}

// The lever's trigger box sits on the player, so snatch pulls it at once. One pull locks switches
// for 15 s, and a pull during that time leaves the cooldown counting down one frame at a time.
TEST(PlayerControllerTest, ASwitchIsUsedOnceInFifteenSeconds) {
  PlayerTestWorld world;
  world.Load(Court(PlayerBlock("Player1", {0.0f, kStandY}) +
                   Object("Lever", ObjectTag::Switches, {0.0f, kStandY}) + Box(/*trigger=*/true)));
  world.Frames(2);
  PlayerController& p = world.Player("Player1");
  world.Tap(Keys::P1Snatch);
  ASSERT_TRUE(p.usedSwitch);
  world.Frames(5 * 60);
  const float left = p.switchCooldown;
  // A second pull at five seconds is ignored: the cooldown runs on untouched.
  world.Tap(Keys::P1Snatch);
  EXPECT_TRUE(p.usedSwitch);
  EXPECT_NEAR(p.switchCooldown, left - 1.0f / 60.0f, 1e-4f);
  world.Frames(10 * 60);
  // Five plus ten seconds pass the full 15 s. The flag clears, the cooldown refills to 15 and the
  // next pull is taken.
  EXPECT_FALSE(p.usedSwitch);
  EXPECT_FLOAT_EQ(p.switchCooldown, 15.0f);
  world.Tap(Keys::P1Snatch);
  EXPECT_TRUE(p.usedSwitch);
}

TEST(PlayerControllerTest, StatisticsStartAtZeroAndCountShotsAndPossession) {
  Court2 c;
  PlayerTestWorld& world = c.world;
  PlayerController& p = world.Player("Player1");
  EXPECT_EQ(p.shotsTaken, 0);
  EXPECT_EQ(p.snatches, 0);
  EXPECT_EQ(p.possessionTime, 0.0f);
  // Fifteen frames between rounds let the 12-frame throw cooldown run out, so each pickup is
  // taken. Each round holds the ball for two counted frames: 3 × 2/60 = 0.1 s.
  for (int shot = 0; shot < 3; ++shot) {
    world.Frames(15);
    GiveBall(world, "Player1");
    world.Tap(Keys::P1Shoot);
    world.Tap(Keys::P1Shoot);
  }
  EXPECT_EQ(p.shotsTaken, 3);
  EXPECT_NEAR(p.possessionTime, 3 * 2.0f / 60.0f, 1e-4f);
}

}  // namespace
}  // namespace TarnEngine::Testing
