// Keyboard, mouse and gamepad state as behaviours see it, driven through a scripted
// gamepad double and translated window events.
#include <gtest/gtest.h>

#include <SDL_keyboard.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/input/Input.h"
#include "platform/Window.h"
#include "tests/support/ScriptedGamepads.h"
#include "platform/sdl/SdlKeymap.h"

namespace TarnEngine {
namespace {

using Platform::Event;
using Platform::EventType;
using Platform::GamepadState;
using Platform::ScriptedGamepads;

// Drives the shared input object through a ScriptedGamepads double instead of SDL, so each test
// can script pad polls directly and read back the vibration commands that were sent.
class InputTest : public ::testing::Test {
 protected:
  // Reset runs before UseGamepads and Startup, so every test starts with empty bindings, no keys
  // held and the scripted double in place. The fixture keeps a raw pointer to the double, while
  // input takes ownership of it.
  void SetUp() override {
    app = AppState{};
    app.focused = true;
    input.Reset();
    auto devices = std::make_unique<ScriptedGamepads>();
    pads = devices.get();
    input.UseGamepads(std::move(devices));
    std::string error;
    ASSERT_TRUE(input.Startup("", "", error)) << error;
  }
  void TearDown() override { input.Reset(); }

  // Sends a raw code with no range check, so tests can also feed codes that fall outside the key
  // table.
  static void Key(int32_t code, bool down, bool repeat = false) {
    input.HandleEvent(Event{.type = down ? EventType::KeyDown : EventType::KeyUp, .key = code, .repeat = repeat});
  }
  // Button numbers are passed as the events carry them, and in these tests only button 3 changes
  // the right-button state.
  static void Button(int32_t button, bool down) {
    input.HandleEvent(Event{.type = down ? EventType::MouseButtonDown : EventType::MouseButtonUp, .button = button});
  }
  // One loop iteration's input step for pad 0 with the given poll (or a failed poll).
  void PollPad0(const GamepadState* state, float dt = 1.0f / 60.0f) {
    // A null state marks pad 0 as unplugged for this update, which is how a failed poll is
    // scripted. In that case states[0] is left as it was.
    pads->plugged[0] = state != nullptr;
    if (state != nullptr) pads->states[0] = *state;
    // Update is where the double is polled, so a scripted state is only seen after this call.
    input.Update(dt);
  }

  ScriptedGamepads* pads = nullptr;
};

// Scancodes become the codes bindings use: sides of Shift, Ctrl and Alt apart, the
// keypad apart from the keys it shares glyphs with, whatever the Num Lock state.
TEST(KeymapTest, ScancodesBecomeNormalisedVirtualKeyCodes) {
  // SDL_SCANCODE_UNKNOWN maps to 0, the same code that an unbound name reads.
  const struct {
    SDL_Scancode scancode;
    int32_t code;
  } cases[] = {
      {SDL_SCANCODE_LSHIFT, 0xA0}, {SDL_SCANCODE_RSHIFT, 0xA1},   {SDL_SCANCODE_LCTRL, 0xA2},
      {SDL_SCANCODE_RCTRL, 0xA3},  {SDL_SCANCODE_LALT, 0xA4},     {SDL_SCANCODE_RALT, 0xA5},
      {SDL_SCANCODE_RETURN, 0x0D}, {SDL_SCANCODE_KP_ENTER, 0x6C}, {SDL_SCANCODE_KP_4, 0x64},
      {SDL_SCANCODE_LEFT, 0x25},   {SDL_SCANCODE_KP_0, 0x60},     {SDL_SCANCODE_KP_PERIOD, 0x6E},
      {SDL_SCANCODE_KP_9, 0x69},   {SDL_SCANCODE_INSERT, 0x2D},   {SDL_SCANCODE_A, 0x41},
      {SDL_SCANCODE_Z, 0x5A},      {SDL_SCANCODE_0, 0x30},        {SDL_SCANCODE_9, 0x39},
      {SDL_SCANCODE_ESCAPE, 0x1B}, {SDL_SCANCODE_SPACE, 0x20},    {SDL_SCANCODE_F1, 0x70},
      {SDL_SCANCODE_F12, 0x7B},    {SDL_SCANCODE_UP, 0x26},       {SDL_SCANCODE_DOWN, 0x28},
      {SDL_SCANCODE_UNKNOWN, 0},
  };
  // The scancode name in the failure message shows which row failed.
  for (const auto& c : cases) {
    EXPECT_EQ(Platform::ScancodeToVirtualKey(c.scancode), c.code) << SDL_GetScancodeName(c.scancode);
  }
}

// Each side of a modifier has its own code, so holding one side leaves the other reading released.
// Keypad Enter and Enter are kept apart in the same way.
TEST_F(InputTest, SidesOfModifierKeysAreHeldApart) {
  Key(0xA1, true);  // right Shift
  Key(0xA2, true);  // left Ctrl
  EXPECT_TRUE(input.KeyDown(0xA1));
  EXPECT_FALSE(input.KeyDown(0xA0));
  EXPECT_TRUE(input.KeyDown(0xA2));
  EXPECT_FALSE(input.KeyDown(0xA3));
  Key(0x6C, true);  // keypad Enter is player 2's skill, not Enter
  EXPECT_TRUE(input.KeyDown(0x6C));
  EXPECT_FALSE(input.KeyDown(0x0D));
}

// The first KeyTriggered query uses up the press, whether it asks by binding name or by code. The
// defaults bind P1_Shoot to 0x54, so the later query by code finds the press already taken.
TEST_F(InputTest, HoldingAKeyTriggersOncePerPress) {
  input.RestoreDefaultBindings();
  Key(0x54, true);  // T
  EXPECT_TRUE(input.KeyTriggered("P1_Shoot"));
  EXPECT_FALSE(input.KeyTriggered("P1_Shoot"));
  EXPECT_FALSE(input.KeyTriggered(0x54));  // the same key by code: already taken
  input.Update(0.016f);
  // After an Update, a repeat event does not count as a new trigger, but the key still reads as
  // held.
  Key(0x54, true, /*repeat=*/true);
  EXPECT_FALSE(input.KeyTriggered("P1_Shoot"));
  EXPECT_TRUE(input.KeyDown("P1_Shoot"));
  Key(0x54, false);
  EXPECT_FALSE(input.KeyTriggered("P1_Shoot"));
  EXPECT_FALSE(input.KeyDown("P1_Shoot"));
  // A new press after the release triggers again, and here it is read by code.
  Key(0x54, true);
  EXPECT_TRUE(input.KeyTriggered(0x54));
}

// The repeat event ends the pending trigger even though nothing asked about it, and the key stays
// held.
TEST_F(InputTest, APressNobodyAskedAboutBeforeItRepeatedIsLost) {
  Key(0x1B, true);
  Key(0x1B, true, /*repeat=*/true);
  EXPECT_FALSE(input.KeyTriggered(0x1B));
  EXPECT_TRUE(input.KeyDown(0x1B));
}

// Before RestoreDefaultBindings, every name reads key 0, which is never held. So pressing the key
// that later becomes P1_Left reads as not down.
TEST_F(InputTest, DefaultBindingsAndUnboundNames) {
  // Before anything restores them, the bindings are empty and read key 0.
  Key(0x41, true);
  EXPECT_FALSE(input.KeyDown("P1_Left"));
  input.RestoreDefaultBindings();
  EXPECT_TRUE(input.KeyDown("P1_Left"));
  // For each player, Jump and Up share the same key.
  const std::pair<const char*, int32_t> defaults[] = {
      {"P1_Left", 0x41},  {"P1_Right", 0x44}, {"P1_Down", 0x53},   {"P1_Jump", 0x57},  {"P1_Up", 0x57},
      {"P1_Shoot", 0x54}, {"P1_Snatch", 0x59}, {"P1_Skill", 0x55}, {"P2_Left", 0x25},  {"P2_Right", 0x27},
      {"P2_Down", 0x28},  {"P2_Jump", 0x26},  {"P2_Up", 0x26},     {"P2_Shoot", 0x60}, {"P2_Snatch", 0x6E},
      {"P2_Skill", 0x6C},
  };
  for (const auto& [name, code] : defaults) EXPECT_EQ(input.Binding(name), code) << name;
  // Unknown names read as neither held nor triggered, and Binding returns 0 for them.
  EXPECT_FALSE(input.KeyDown("P3_Left"));
  EXPECT_FALSE(input.KeyTriggered("no such binding"));
  EXPECT_EQ(input.Binding("no such binding"), 0);
}

// Negative codes, zero and codes past the table are never stored as held, and keyDown[0] stays
// false even after a press of code 0.
TEST_F(InputTest, CodesOutsideTheKeyTableAreNeverHeld) {
  for (int32_t code : {-1, 0, 255, 256, 100000}) {
    Key(code, true);
    EXPECT_FALSE(input.KeyDown(code)) << code;
    EXPECT_FALSE(input.KeyTriggered(code)) << code;
  }
  EXPECT_FALSE(input.keyDown[0]);
}

// Without focus, key downs, key ups and button presses are all ignored, but mouse moves still
// update the cursor. A key released while unfocused keeps reading as held until a release arrives
// after focus is back.
TEST_F(InputTest, KeysAndButtonsCountOnlyWithTheFocus) {
  Key(0x41, true);
  app.focused = false;
  Key(0x41, false);  // lost: the key stays held
  Key(0x44, true);
  Button(3, true);
  input.HandleEvent(Event{.type = EventType::MouseMove, .x = 640, .y = 380});
  EXPECT_TRUE(input.KeyDown(0x41));
  EXPECT_FALSE(input.KeyDown(0x44));
  EXPECT_FALSE(input.mouseRightHeld);
  EXPECT_EQ(input.mouseX, 640);  // the cursor is followed regardless
  EXPECT_EQ(input.mouseY, 380);
  app.focused = true;
  Key(0x41, false);
  EXPECT_FALSE(input.KeyDown(0x41));
}

// Only button 3 drives the right-button state. mouseRightPressed lasts until the next Update,
// while mouseRightHeld lasts until the button is released.
TEST_F(InputTest, RightButtonHeldAndPressedForOneUpdate) {
  Button(1, true);  // other buttons change nothing
  EXPECT_FALSE(input.mouseRightHeld);
  Button(3, true);
  EXPECT_TRUE(input.mouseRightHeld);
  EXPECT_TRUE(input.mouseRightPressed);
  input.Update(0.016f);
  EXPECT_TRUE(input.mouseRightHeld);
  EXPECT_FALSE(input.mouseRightPressed);
  Button(3, true);
  Button(3, false);
  EXPECT_FALSE(input.mouseRightHeld);
  EXPECT_FALSE(input.mouseRightPressed);
}

// The expected magnitudes fit (raw − 7849) / (32767 − 7849) for the left stick and (raw − 8689) /
// (32767 − 8689) for the right. For example, 7850 gives 1/24918 and 20308 gives 12459/24918 = 0.5,
// while a value right on the dead zone gives 0. Magnitudes cap at 1, so -32768 and the diagonal
// corners read 1.
TEST_F(InputTest, StickDeadZonesAndFullDeflection) {
  const struct {
    int16_t lx, ly, rx, ry;
    float leftMagnitude, rightMagnitude;
  } cases[] = {
      {0, 0, 0, 0, 0.0f, 0.0f},
      {7849, 0, 8689, 0, 0.0f, 0.0f},              // exactly on the dead zones
      {0, 7850, 0, -8690, 1.0f / 24918.0f, 1.0f / 24078.0f},
      {32767, 0, 0, -32767, 1.0f, 1.0f},
      {-32768, 0, 0, 0, 1.0f, 0.0f},               // beyond full deflection
      {32767, 32767, -32768, -32768, 1.0f, 1.0f},  // corners clamp to 1
      {20308, 0, 0, 0, 0.5f, 0.0f},                // half way out of the dead zone
  };
  for (const auto& c : cases) {
    const GamepadState s{.thumbLX = c.lx, .thumbLY = c.ly, .thumbRX = c.rx, .thumbRY = c.ry};
    PollPad0(&s);
    const Gamepad& pad = input.Pad(0);
    SCOPED_TRACE(std::to_string(c.lx) + "," + std::to_string(c.ly));
    EXPECT_NEAR(pad.LeftStick().Magnitude(), c.leftMagnitude, 1e-5);
    EXPECT_NEAR(pad.RightStick().Magnitude(), c.rightMagnitude, 1e-5);
    const Vec2 v = pad.LeftStick().Vector();
    EXPECT_NEAR(Length(v), c.leftMagnitude, 1e-5);
    // Zero vectors are skipped. For any other case, the cross-product check holds only if the
    // vector keeps the raw stick's direction.
    if (c.leftMagnitude > 0.0f) {
      // The vector points where the stick does.
      EXPECT_NEAR(v.x * c.ly, v.y * c.lx, 1e-3);
    }
  }
  // The previous values come from the last case, 20308 on the left stick, so the previous
  // magnitude and x both read 0.5.
  const GamepadState rest{};
  PollPad0(&rest);
  EXPECT_EQ(input.Pad(0).LeftStick().Vector(), (Vec2{0.0f, 0.0f}));
  // The poll before stays readable for "newly pushed" tests.
  EXPECT_NEAR(input.Pad(0).LeftStick().PreviousMagnitude(), 0.5f, 1e-5);
  EXPECT_NEAR(input.Pad(0).LeftStick().PreviousVector().x, 0.5f, 1e-5);
}

// Raw values up to 30 read 0. Above that, the cases fit (raw − 30) / 225: 31 gives 1/225, 142
// gives 112/225 and 255 gives 1.
TEST_F(InputTest, TriggersStartAboveTheThreshold) {
  const struct {
    uint8_t raw;
    float value;
  } cases[] = {{0, 0.0f}, {30, 0.0f}, {31, 1.0f / 225.0f}, {142, 112.0f / 225.0f}, {255, 1.0f}};
  for (const auto& c : cases) {
    const GamepadState s{.leftTrigger = c.raw, .rightTrigger = c.raw};
    PollPad0(&s);
    EXPECT_FLOAT_EQ(input.Pad(0).LeftTrigger(), c.value) << int(c.raw);
    EXPECT_FLOAT_EQ(input.Pad(0).RightTrigger(), c.value) << int(c.raw);
  }
  // The previous trigger value is the 142 case, the poll made just before the last one.
  EXPECT_FLOAT_EQ(input.Pad(0).PreviousLeftTrigger(), 112.0f / 225.0f);
}

// A pad needs two successful polls in a row before it is ConnectedForPlay, and a single failed
// poll drops it at once.
TEST_F(InputTest, PadUnpluggedIsOutAtOnceAndBackAfterTwoGoodPolls) {
  const GamepadState a{.buttons = 0x1000, .thumbLX = 32767};
  PollPad0(&a);
  EXPECT_FALSE(input.Pad(0).ConnectedForPlay());  // one good poll is not enough
  PollPad0(&a);
  EXPECT_TRUE(input.Pad(0).ConnectedForPlay());
  PollPad0(nullptr);
  EXPECT_FALSE(input.Pad(0).ConnectedForPlay());
  // What the last good poll saw stays readable.
  EXPECT_FLOAT_EQ(input.Pad(0).LeftStick().Magnitude(), 1.0f);
  // After two failed polls, the count starts again from the next good poll, so one good poll is
  // again not enough.
  PollPad0(nullptr);
  PollPad0(&a);
  EXPECT_FALSE(input.Pad(0).ConnectedForPlay());
  PollPad0(&a);
  EXPECT_TRUE(input.Pad(0).ConnectedForPlay());
}

// ButtonTriggered compares the last two polls and is not used up by reading, unlike KeyTriggered.
// It clears on the next poll even if the button stays held.
TEST_F(InputTest, PadButtonsAreNewlyPressedForEveryCallerUntilTheNextPoll) {
  const GamepadState up{};
  const GamepadState a{.buttons = GamepadButton::A | GamepadButton::START};
  PollPad0(&up);
  PollPad0(&a);
  const Gamepad& pad = input.Pad(0);
  EXPECT_TRUE(pad.ButtonTriggered(GamepadButton::A));
  EXPECT_TRUE(pad.ButtonTriggered(GamepadButton::A));  // not consumed by reading
  EXPECT_TRUE(pad.ButtonHeld(GamepadButton::START));
  EXPECT_FALSE(pad.ButtonHeld(GamepadButton::B));
  PollPad0(&a);
  EXPECT_FALSE(pad.ButtonTriggered(GamepadButton::A));
  EXPECT_TRUE(pad.ButtonHeld(GamepadButton::A));
  // Mask names resolve to their bits, and a name that is not in the table gives 0.
  EXPECT_EQ(GamepadButtonMask("LEFT_SHOULDER"), 0x0100);
  EXPECT_EQ(GamepadButtonMask("Y"), 0x8000);
  EXPECT_EQ(GamepadButtonMask("GUIDE"), 0);
}

// Vibration is sent again on every Update, for every pad. With 0.3 s of vibration and a dt of
// 0.125, updates one to three send 0.4 × 65535 = 26214 to both motors, and the later updates send
// 0.
TEST_F(InputTest, VibrationIsSentEveryUpdateUntilItsTimeRunsOut) {
  input.Pad(0).Vibrate(0.4f, 0.4f, 0.3f);
  // 0.3 s left, then 0.175 and 0.05: sent three times, the third crossing 0.
  std::vector<uint16_t> sent;
  for (int i = 0; i < 5; ++i) {
    // The log is cleared before each Update so that it holds only that update's commands.
    pads->vibration->clear();
    input.Update(0.125f);
    ASSERT_EQ(pads->vibration->size(), Platform::kMaxGamepads);  // every pad, plugged or not
    EXPECT_EQ((*pads->vibration)[0].left, (*pads->vibration)[0].right);
    sent.push_back((*pads->vibration)[0].left);
    // Pad 1 never asked to vibrate, yet it still gets a stop command on every update.
    EXPECT_EQ((*pads->vibration)[1], (ScriptedGamepads::VibrationCommand{1, 0, 0}));
  }
  EXPECT_EQ(sent, (std::vector<uint16_t>{26214, 26214, 26214, 0, 0}));
}

// Strengths are clamped to the range 0 to 1 before being scaled by 65535, and NaN sends 0. A
// strength of 0.5 gives 32767, because the scaled 32767.5 is truncated.
TEST_F(InputTest, VibrationStrengthsOutsideTheMotorRangeAreClamped) {
  const struct {
    float strength;
    uint16_t speed;
  } cases[] = {{1.0f, 65535}, {2.0f, 65535}, {-0.5f, 0}, {NAN, 0}, {0.5f, 32767}};
  for (const auto& c : cases) {
    input.Pad(2).Vibrate(c.strength, c.strength, 1.0f);
    pads->vibration->clear();
    input.Update(0.016f);
    EXPECT_EQ((*pads->vibration)[2].left, c.speed) << c.strength;
  }
}

// Shutdown sends a stop to each of pads 0 to 3 in order, even though only pad 1 was vibrating.
TEST_F(InputTest, ShutdownStopsEveryPad) {
  input.Pad(1).Vibrate(1.0f, 1.0f, 10.0f);
  input.Update(0.016f);
  const auto sent = pads->vibration;
  sent->clear();
  input.Shutdown();
  const std::vector<ScriptedGamepads::VibrationCommand> expected = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  EXPECT_EQ(*sent, expected);
}

// An out-of-range index still returns a pad. That pad accepts Vibrate and reads as disconnected
// with no buttons held.
TEST_F(InputTest, PadNumbersOutsideZeroToThreeAreNeverConnected) {
  for (int32_t index : {-1, 4, 1000}) {
    Gamepad& pad = input.Pad(index);
    pad.Vibrate(1.0f, 1.0f, 1.0f);
    EXPECT_FALSE(pad.ConnectedForPlay());
    EXPECT_FALSE(pad.ButtonHeld(0xFFFF));
  }
}

}  // namespace
}  // namespace TarnEngine
