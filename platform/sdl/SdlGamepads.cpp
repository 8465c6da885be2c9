#include <SDL.h>

#include <array>

#include "platform/Gamepad.h"

namespace TarnEngine::Platform {
namespace {

// A rumble command lasts this long unless renewed. The input layer renews it every
// frame, so a game that stalls (or dies) stops shaking the pad soon after.
constexpr Uint32 kRumbleRenewMs = 500;

struct ButtonBit {
  SDL_GameControllerButton button;
  uint16_t mask;
};

constexpr std::array<ButtonBit, 14> kButtonBits = {{
    {SDL_CONTROLLER_BUTTON_DPAD_UP, 0x0001},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0x0002},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0x0004},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0x0008},
    {SDL_CONTROLLER_BUTTON_START, 0x0010},
    {SDL_CONTROLLER_BUTTON_BACK, 0x0020},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, 0x0040},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 0x0080},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0x0100},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0x0200},
    {SDL_CONTROLLER_BUTTON_A, 0x1000},
    {SDL_CONTROLLER_BUTTON_B, 0x2000},
    {SDL_CONTROLLER_BUTTON_X, 0x4000},
    {SDL_CONTROLLER_BUTTON_Y, 0x8000},
}};

// SDL triggers run 0..32767; the pad shape wants a byte, rounded to nearest.
uint8_t TriggerByte(Sint16 value) {
  if (value <= 0) return 0;
  return static_cast<uint8_t>((static_cast<int32_t>(value) * 255 + 16383) / 32767);
}

// SDL's y axes point down; the pad shape's point up. -(-32768) does not fit in 16
// bits, so a full upward deflection saturates at 32767.
int16_t FlipY(Sint16 value) {
  const int32_t flipped = -static_cast<int32_t>(value);
  return static_cast<int16_t>(flipped > 32767 ? 32767 : flipped);
}

class SdlGamepads final : public GamepadDevices {
 public:
  ~SdlGamepads() override { Shutdown(); }

  bool Startup(std::string& error) override {
    if (started_) return true;
    // Pads keep reporting while another window is in front, as the game expects of
    // them; it is the keyboard that follows the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
      error = SDL_GetError();
      return false;
    }
    started_ = true;
    ClaimUnclaimed();
    return true;
  }

  void Shutdown() override {
    if (!started_) return;
    for (Slot& slot : slots_) Release(slot);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started_ = false;
  }

  void DeviceAdded(int32_t device) override {
    if (started_) Claim(device);
  }

  void DeviceRemoved(int32_t device) override {
    if (!started_) return;
    for (Slot& slot : slots_) {
      if (slot.controller != nullptr && slot.instance == device) Release(slot);
    }
    // A pad that found every number taken gets the one that just freed.
    ClaimUnclaimed();
  }

  bool Poll(uint32_t pad, GamepadState& state) override {
    if (pad >= kMaxGamepads) return false;
    SDL_GameController* c = slots_[pad].controller;
    if (c == nullptr || SDL_GameControllerGetAttached(c) != SDL_TRUE) return false;
    GamepadState s;
    for (const ButtonBit& b : kButtonBits) {
      if (SDL_GameControllerGetButton(c, b.button) != 0) s.buttons |= b.mask;
    }
    s.leftTrigger = TriggerByte(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    s.rightTrigger = TriggerByte(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    s.thumbLX = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
    s.thumbLY = FlipY(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
    s.thumbRX = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTX);
    s.thumbRY = FlipY(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTY));
    state = s;
    return true;
  }

  void SetVibration(uint32_t pad, uint16_t left, uint16_t right) override {
    if (pad >= kMaxGamepads || slots_[pad].controller == nullptr) return;
    // Pads without motors answer with an error; there is nothing to do about it.
    SDL_GameControllerRumble(slots_[pad].controller, left, right, kRumbleRenewMs);
  }

 private:
  struct Slot {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID instance = -1;
  };

  bool IsClaimed(SDL_JoystickID instance) const {
    for (const Slot& slot : slots_) {
      if (slot.controller != nullptr && slot.instance == instance) return true;
    }
    return false;
  }

  void Claim(int32_t device) {
    if (device < 0 || device >= SDL_NumJoysticks() || SDL_IsGameController(device) != SDL_TRUE) return;
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(device);
    // Pads present at start-up are claimed at once and announced again as added.
    if (instance < 0 || IsClaimed(instance)) return;
    for (uint32_t i = 0; i < kMaxGamepads; ++i) {
      Slot& slot = slots_[i];
      if (slot.controller != nullptr) continue;
      slot.controller = SDL_GameControllerOpen(device);
      if (slot.controller == nullptr) return;
      slot.instance = instance;
      SDL_GameControllerSetPlayerIndex(slot.controller, static_cast<int>(i));
      return;
    }
  }

  void ClaimUnclaimed() {
    const int count = SDL_NumJoysticks();
    for (int device = 0; device < count; ++device) Claim(device);
  }

  void Release(Slot& slot) {
    if (slot.controller == nullptr) return;
    SDL_GameControllerRumble(slot.controller, 0, 0, 0);
    SDL_GameControllerClose(slot.controller);
    slot = Slot{};
  }

  std::array<Slot, kMaxGamepads> slots_{};
  bool started_ = false;
};

}  // namespace

std::unique_ptr<GamepadDevices> CreateSdlGamepads() { return std::make_unique<SdlGamepads>(); }

}  // namespace TarnEngine::Platform
