// The real gamepad path: SDL virtual game controllers arrive through the SDL window's
// event queue and the SDL game-controller backend, exactly as a plugged pad does.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/input/Input.h"
#include "platform/Window.h"

namespace TarnEngine {
namespace {

struct RumbleLog {
  std::vector<std::pair<uint16_t, uint16_t>> commands;
};

int SDLCALL RecordRumble(void* userdata, Uint16 low, Uint16 high) {
  static_cast<RumbleLog*>(userdata)->commands.emplace_back(low, high);
  return 0;
}

class InputSdlGamepadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = Platform::CreateSdlWindow();
    std::string error;
    if (!window->Startup(/*headless=*/true, error)) GTEST_SKIP() << "no SDL video: " << error;
    app = AppState{};
    app.focused = true;
    input.Reset();
    ASSERT_TRUE(input.Startup("", "", error)) << error;
    Pump();
    // The pad numbers below assume the virtual pads are the only ones.
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real joystick is plugged in";
  }
  void TearDown() override {
    for (SDL_Joystick* j : opened) SDL_JoystickClose(j);
    while (SDL_NumJoysticks() > 0) {
      bool detached = false;
      for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickIsVirtual(i) == SDL_TRUE) {
          SDL_JoystickDetachVirtual(i);
          detached = true;
          break;
        }
      }
      if (!detached) break;
    }
    input.Reset();
    if (window) window->Close();
  }

  // Plugs a virtual pad; returns the test's own handle on it for moving its sticks.
  SDL_Joystick* Plug(RumbleLog* rumble = nullptr) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Courtclash test pad";
    if (rumble != nullptr) {
      desc.userdata = rumble;
      desc.Rumble = RecordRumble;
    }
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    EXPECT_NE(joystick, nullptr) << SDL_GetError();
    opened.push_back(joystick);
    Pump();
    return joystick;
  }

  void Unplug(SDL_Joystick* joystick) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    std::erase(opened, joystick);
    SDL_JoystickClose(joystick);
  }

  // What the frame loop does: drain the window's queue into the input layer.
  void Pump() {
    Platform::Event event;
    while (window->PollEvent(event)) input.HandleEvent(event);
  }
  // One loop iteration's worth of input.
  void Frame(float dt = 1.0f / 60.0f) {
    Pump();
    input.BeginFrame();
    input.Update(dt);
  }

  std::unique_ptr<Platform::Window> window;
  std::vector<SDL_Joystick*> opened;
};

TEST_F(InputSdlGamepadTest, APluggedPadIsForPlayAfterTwoPollsWithItsStateInPadShape) {
  SDL_Joystick* joy = Plug();
  SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
  SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1);
  SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // SDL: up
  SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  Frame();
  const Gamepad& pad = input.Pad(0);
  EXPECT_TRUE(pad.Connected());
  EXPECT_FALSE(pad.ConnectedForPlay());
  Frame();
  EXPECT_TRUE(pad.ConnectedForPlay());
  EXPECT_EQ(pad.Buttons(), GamepadButton::A | GamepadButton::DPAD_LEFT | GamepadButton::RIGHT_SHOULDER);
  EXPECT_FLOAT_EQ(pad.LeftStick().Magnitude(), 1.0f);
  // y positive is up for the game.
  EXPECT_GT(pad.LeftStick().Vector().y, 0.7f);
  EXPECT_GT(pad.LeftStick().Vector().x, 0.7f);
  EXPECT_FLOAT_EQ(pad.RightTrigger(), 1.0f);
  EXPECT_FLOAT_EQ(pad.LeftTrigger(), 0.0f);
  EXPECT_FALSE(input.Pad(1).Connected());
}

TEST_F(InputSdlGamepadTest, UnpluggedAndReplugged) {
  SDL_Joystick* joy = Plug();
  Frame();
  Frame();
  ASSERT_TRUE(input.Pad(0).ConnectedForPlay());
  Unplug(joy);
  Frame();
  EXPECT_FALSE(input.Pad(0).ConnectedForPlay());
  EXPECT_FALSE(input.Pad(0).Connected());
  Plug();
  Frame();
  EXPECT_FALSE(input.Pad(0).ConnectedForPlay());  // one good poll is not enough
  Frame();
  EXPECT_TRUE(input.Pad(0).ConnectedForPlay());
}

TEST_F(InputSdlGamepadTest, PadsTakeNumbersInTheOrderTheyArriveAndAFifthWaits) {
  std::vector<SDL_Joystick*> joys;
  for (int i = 0; i < 5; ++i) {
    joys.push_back(Plug());
    // Tell the pads apart by which button is held.
    SDL_JoystickSetVirtualButton(joys.back(), SDL_CONTROLLER_BUTTON_A + i, 1);
  }
  Frame();
  const uint16_t masks[] = {GamepadButton::A, GamepadButton::B, GamepadButton::X, GamepadButton::Y,
                            GamepadButton::BACK};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(input.Pad(i).Buttons(), masks[i]) << "pad " << i;
  Unplug(joys[1]);
  Frame();
  // The fifth pad takes the number that freed.
  EXPECT_EQ(input.Pad(1).Buttons(), GamepadButton::BACK);
  EXPECT_TRUE(input.Pad(1).Connected());
  EXPECT_EQ(input.Pad(0).Buttons(), GamepadButton::A);
}

TEST_F(InputSdlGamepadTest, VibrationReachesThePadAndStopsAtExit) {
  RumbleLog rumble;
  Plug(&rumble);
  Frame();
  input.Pad(0).Vibrate(0.4f, 0.4f, 0.3f);
  for (int i = 0; i < 5; ++i) Frame(0.125f);
  input.Pad(0).Vibrate(1.0f, 0.5f, 10.0f);
  Frame();
  input.Shutdown();
  // SDL passes a command on to the pad only when it changes: on, off once the time ran
  // out, on again, and off at exit although time was left.
  const std::vector<std::pair<uint16_t, uint16_t>> expected = {{26214, 26214}, {0, 0}, {65535, 32767}, {0, 0}};
  EXPECT_EQ(rumble.commands, expected);
}

}  // namespace
}  // namespace TarnEngine
