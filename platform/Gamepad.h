#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace TarnEngine::Platform {

// Pads the input layer serves; pad numbers are 0 to kMaxGamepads - 1.
constexpr uint32_t kMaxGamepads = 4;

// One poll of a pad in the shape the input layer works with: button bits (d-pad up,
// down, left, right, start, back, left thumb, right thumb, left shoulder, right
// shoulder, bits 10 and 11 unused, A, B, X, Y), triggers 0-255, thumb axes
// -32768..32767 with y positive up.
struct GamepadState {
  uint16_t buttons = 0;
  uint8_t leftTrigger = 0;
  uint8_t rightTrigger = 0;
  int16_t thumbLX = 0;
  int16_t thumbLY = 0;
  int16_t thumbRX = 0;
  int16_t thumbRY = 0;

  friend bool operator==(const GamepadState&, const GamepadState&) = default;
};

// The gamepads behind pad numbers 0-3. One real backend (SDL game controllers) and a
// test double; recorded input plays back through the same interface.
class GamepadDevices {
 public:
  virtual ~GamepadDevices() = default;

  // Brings the devices up; false with a reason when there are none to be had (the game
  // then runs with every pad disconnected).
  virtual bool Startup(std::string& error) = 0;
  virtual void Shutdown() = 0;

  // Hot-plug notices from the window's event queue: a device appeared (the backend's
  // device index) or went away (the backend's instance id). A new device takes the
  // lowest free pad number; a fifth waits until a number frees.
  virtual void DeviceAdded(int32_t device) = 0;
  virtual void DeviceRemoved(int32_t device) = 0;

  // Reads pad `pad`; false when there is no pad there or it cannot be read, in which
  // case `state` is left alone.
  virtual bool Poll(uint32_t pad, GamepadState& state) = 0;
  // Motor speeds, 0-65535, left (low frequency) and right (high frequency). Sent for
  // every pad on every input update; a pad that is not there ignores it.
  virtual void SetVibration(uint32_t pad, uint16_t left, uint16_t right) = 0;
};

// The SDL game-controller backend.
std::unique_ptr<GamepadDevices> CreateSdlGamepads();

}  // namespace TarnEngine::Platform
