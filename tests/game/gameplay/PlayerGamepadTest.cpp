// The player controller's gamepad path: scripted pads polled once per frame as the game
// loop polls them, and the real SDL game-controller backend with virtual pads.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/gameplay/MatchState.h"
#include "game/gameplay/PlayerController.h"
#include "platform/Window.h"
#include "tests/game/gameplay/PlayerTestWorld.h"

namespace TarnEngine::Testing {
namespace {

constexpr float kStandY = -2.0f;
constexpr uint16_t kA = 0x1000;
constexpr uint16_t kB = 0x2000;
constexpr uint16_t kX = 0x4000;
// A stick pushed fully along a unit direction, in raw axis units.
constexpr int16_t kFull = 32767;

std::string Court(float x1 = -4.0f, float x2 = 4.0f, int32_t class1 = 1) {
  return PlatformBlock("Floor", {0.0f, -3.0f}, {30.0f, 1.0f}) + PlayerBlock("Player1", {x1, kStandY}, class1) +
         PlayerBlock("Player2", {x2, kStandY}) + BallBlock({0.0f, 5.0f});
}

// Player 1 on pad 0, connected for play (two good polls) before the test's first input.
struct PadCourt {
  explicit PadCourt(const std::string& text = Court()) {
    world.Load(text);
    world.Pad(0, {});
    world.Frames(3);
    EXPECT_TRUE(input.Pad(0).ConnectedForPlay());
  }
  // `state` is polled at the end of the next frame and read by the one after.
  void Poll(const Platform::GamepadState& state) {
    world.Pad(0, state);
    world.Frame();
  }
  void GiveBall(const std::string& player = "Player1") {
    world.Place("Ball").Translate = world.Place(player).Translate;
    world.Frame();
    ASSERT_TRUE(world.Player(player).holdingBall);
  }
  PlayerTestWorld world;
};

Platform::GamepadState Trigger(uint8_t rightTrigger, int16_t x = 0, int16_t y = 0, uint16_t buttons = 0) {
  Platform::GamepadState state;
  state.rightTrigger = rightTrigger;
  state.thumbLX = x;
  state.thumbLY = y;
  state.buttons = buttons;
  return state;
}

TEST(PlayerGamepadTest, AJumpsOnceAPressAndOnlyFromTheGround) {
  PadCourt c;
  PlayerController& p = c.world.Player("Player1");
  ASSERT_TRUE(p.grounded);
  c.Poll(Trigger(0, 0, 0, kA));
  c.world.Frame();
  EXPECT_NEAR(c.world.BodyOf("Player1").Velocity.y, 7.5f, 1e-4f);
  EXPECT_EQ(c.world.VoiceOf("Player1").AudioName, "Jump");
  // Held, A is no longer new: no second jump on landing... nor in the air.
  const float vy = c.world.BodyOf("Player1").Velocity.y;
  c.world.Frame();
  EXPECT_NEAR(c.world.BodyOf("Player1").Velocity.y, vy - 9.8f / 60.0f, 1e-4f);
}

TEST(PlayerGamepadTest, TheLeftStickDrivesWalksAndFaces) {
  PadCourt c;
  c.Poll(Trigger(0, static_cast<int16_t>(-kFull), 0));
  c.world.Frame();
  EXPECT_LT(c.world.BodyOf("Player1").Acceleration.x, -10.0f);
  EXPECT_LT(c.world.Place("Player1").Scale.x, 0.0f);
  EXPECT_EQ(c.world.SpriteOf("Player1").ClipName, "walk");
  c.Poll(Trigger(0, 0, 0));
  c.world.Frame();
  EXPECT_EQ(c.world.BodyOf("Player1").Acceleration.x, 0.0f);
  EXPECT_EQ(c.world.SpriteOf("Player1").ClipName, "idle");
}

TEST(PlayerGamepadTest, PullingTheTriggerAimsAlongTheStickAndLettingGoThrows) {
  PadCourt c;
  c.GiveBall();
  PlayerController& p = c.world.Player("Player1");
  const auto diagonal = static_cast<int16_t>(kFull * 0.7071f);
  c.Poll(Trigger(255, diagonal, diagonal));
  c.world.Frame();
  ASSERT_TRUE(p.aiming);
  EXPECT_NEAR(p.aim.x, 0.7071f, 1e-3f);
  EXPECT_NEAR(p.aim.y, 0.7071f, 1e-3f);
  // Held, the aim follows the stick round to the left within a few frames.
  c.Poll(Trigger(255, static_cast<int16_t>(-kFull), 0));
  c.world.Frames(20);
  EXPECT_LT(p.aim.x, -0.9f);
  EXPECT_NEAR(p.aim.y, 0.0f, 0.1f);
  EXPECT_LT(c.world.Place("Player1").Scale.x, 0.0f);
  // While aiming the player stands still on the stick that aims.
  EXPECT_EQ(c.world.BodyOf("Player1").Acceleration.x, 0.0f);
  // Let go of the stick and the trigger in one poll: the aim stays where it was.
  c.Poll(Trigger(0, 0, 0));
  const Vec2 aim = p.aim;
  c.world.Frame();
  EXPECT_FALSE(p.aiming);
  EXPECT_FALSE(p.holdingBall);
  EXPECT_EQ(p.shotsTaken, 1);
  EXPECT_NEAR(c.world.BodyOf("Ball").Velocity.x, aim.x * 15.0f, 1e-4f);
  EXPECT_NEAR(c.world.BodyOf("Ball").Velocity.y, aim.y * 15.0f, 1e-4f);
  EXPECT_FLOAT_EQ(c.world.SpriteOf("Player1").CurrentFrame, 1.0f / 60.0f);
}

TEST(PlayerGamepadTest, ATriggerRestingOrWobblingSlightlyOpenNeitherAimsNorThrows) {
  PadCourt c;
  c.GiveBall();
  PlayerController& p = c.world.Player("Player1");
  // Raw 60 and 75 read 0.13 and 0.2: a worn trigger that never closes, wobbling.
  for (int i = 0; i < 20; ++i) {
    c.Poll(Trigger(i % 2 == 0 ? 60 : 75));
    EXPECT_FALSE(p.aiming) << i;
  }
  // A real pull, easing off to half-open and back: one aim, no throw until let go.
  c.Poll(Trigger(200));
  c.world.Frame();
  ASSERT_TRUE(p.aiming);
  for (int i = 0; i < 10; ++i) {
    c.Poll(Trigger(i % 2 == 0 ? 60 : 200));
    EXPECT_TRUE(p.aiming) << i;
    EXPECT_TRUE(p.holdingBall) << i;
  }
  c.Poll(Trigger(40));
  c.world.Frame();
  EXPECT_FALSE(p.holdingBall);
  EXPECT_EQ(p.shotsTaken, 1);
}

TEST(PlayerGamepadTest, BWhileAimingPutsTheAimDownWithoutThrowing) {
  PadCourt c;
  c.GiveBall();
  PlayerController& p = c.world.Player("Player1");
  c.Poll(Trigger(255, 0, kFull));
  c.world.Frame();
  ASSERT_TRUE(p.aiming);
  c.Poll(Trigger(255, 0, kFull, kB));
  c.world.Frame();
  EXPECT_FALSE(p.aiming);
  EXPECT_TRUE(p.holdingBall);
  // Letting go of the trigger afterwards throws nothing.
  c.Poll(Trigger(0));
  c.world.Frame();
  EXPECT_TRUE(p.holdingBall);
  EXPECT_EQ(p.shotsTaken, 0);
}

TEST(PlayerGamepadTest, BPunchesAndSnatchesFromATouchingHolder) {
  PadCourt c(Court(-0.5f, 0.5f));
  PlayerController& one = c.world.Player("Player1");
  PlayerController& two = c.world.Player("Player2");
  c.GiveBall("Player2");
  c.world.Place("Player2").Translate.x = 0.5f;
  c.world.Frames(2);
  ASSERT_TRUE(one.touchingPlayer);
  c.Poll(Trigger(0, 0, 0, kB));
  c.world.Frame();
  EXPECT_TRUE(one.holdingBall);
  EXPECT_FALSE(two.holdingBall);
  EXPECT_TRUE(two.stunned);
  EXPECT_EQ(one.snatches, 1);
  EXPECT_EQ(ballHolder, 0);
  // Player 2's pad (none here) was asked to rumble for half its stun time.
  EXPECT_NEAR(input.Pad(1).VibrationTimeLeft(), 0.5f - 1.0f / 60.0f, 1e-5f);
}

TEST(PlayerGamepadTest, XWithTheStickHeldBlinksThatWay) {
  PadCourt c(Court(0.0f, 8.0f, 5));
  c.Poll(Trigger(0, kFull, 0));
  c.world.Frame();
  const float x = c.world.Place("Player1").Translate.x;
  // The stick was pushed frames ago; X comes now.
  c.Poll(Trigger(0, kFull, 0, kX));
  c.world.Frame();
  EXPECT_NEAR(c.world.Place("Player1").Translate.x - x, 2.0f, 0.2f);
  EXPECT_TRUE(c.world.Player("Player1").skillOnCooldown);
}

// --- The real SDL game-controller backend ------------------------------------------------

class PlayerSdlGamepadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = Platform::CreateSdlWindow();
    std::string error;
    if (!window->Startup(/*headless=*/true, error)) GTEST_SKIP() << "no SDL video: " << error;
    world = std::make_unique<PlayerTestWorld>(/*scriptedPads=*/false);
    ASSERT_TRUE(input.Startup("", "", error)) << error;
    Pump();
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real joystick is plugged in";
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Courtclash player pad";
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    // Triggers at rest: their lowest axis value.
    Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
  }
  void TearDown() override {
    world.reset();
    if (joystick != nullptr) SDL_JoystickClose(joystick);
    for (int i = SDL_NumJoysticks() - 1; i >= 0; --i) {
      if (SDL_JoystickIsVirtual(i) == SDL_TRUE) SDL_JoystickDetachVirtual(i);
    }
    input.Reset();
    if (window) window->Close();
  }

  void Pump() {
    Platform::Event event;
    while (window->PollEvent(event)) input.HandleEvent(event);
  }
  // What the loop does: drain the window's queue, then a frame of the world.
  void Frame() {
    Pump();
    world->Frame();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void Button(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
  }
  void Axis(SDL_GameControllerAxis axis, int16_t value) { SDL_JoystickSetVirtualAxis(joystick, axis, value); }

  std::unique_ptr<Platform::Window> window;
  std::unique_ptr<PlayerTestWorld> world;
  SDL_Joystick* joystick = nullptr;
};

TEST_F(PlayerSdlGamepadTest, JumpAimThrowAndSnatchThroughARealControllerBackend) {
  world->Load(Court(-0.5f, 0.5f));
  Frames(3);
  ASSERT_TRUE(input.Pad(0).ConnectedForPlay());
  PlayerController& one = world->Player("Player1");
  PlayerController& two = world->Player("Player2");

  // A jumps.
  ASSERT_TRUE(one.grounded);
  Button(SDL_CONTROLLER_BUTTON_A, true);
  Frames(2);
  Button(SDL_CONTROLLER_BUTTON_A, false);
  EXPECT_GT(world->BodyOf("Player1").Velocity.y, 6.0f);
  // Up and down again: about 1.53 s.
  Frames(120);
  ASSERT_TRUE(one.grounded);

  // The ball in hand, the right trigger aims up along the stick (SDL's y is down) and
  // letting go throws.
  world->Place("Ball").Translate = world->Place("Player1").Translate;
  Frame();
  ASSERT_TRUE(one.holdingBall);
  Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
  Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  Frames(3);
  ASSERT_TRUE(one.aiming);
  EXPECT_GT(one.aim.y, 0.9f);
  // A virtual trigger's axis rests at its lowest value, not at 0 (which is half-pulled).
  Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
  Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  Frames(2);
  EXPECT_FALSE(one.holdingBall);
  EXPECT_EQ(one.shotsTaken, 1);
  EXPECT_GT(world->BodyOf("Ball").Velocity.y, 10.0f);

  // Player 2 (keyboard) holds the ball; B on the pad snatches it.
  Frames(20);
  world->Place("Ball").Translate = world->Place("Player2").Translate;
  world->BodyOf("Ball").Velocity = Vec2{};
  Frame();
  ASSERT_TRUE(two.holdingBall);
  world->Place("Player1").Translate.x = -0.5f;
  world->Place("Player2").Translate.x = 0.5f;
  Frames(2);
  ASSERT_TRUE(one.touchingPlayer);
  Button(SDL_CONTROLLER_BUTTON_B, true);
  Frames(2);
  Button(SDL_CONTROLLER_BUTTON_B, false);
  EXPECT_TRUE(one.holdingBall);
  EXPECT_FALSE(two.holdingBall);
  EXPECT_EQ(one.snatches, 1);
}

}  // namespace
}  // namespace TarnEngine::Testing
