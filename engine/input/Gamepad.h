#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/object/Vectors.h"
#include "platform/Gamepad.h"

namespace TarnEngine {

// Button bits of a gamepad poll.
namespace GamepadButton {
constexpr uint16_t DPAD_UP = 0x0001;
constexpr uint16_t DPAD_DOWN = 0x0002;
constexpr uint16_t DPAD_LEFT = 0x0004;
constexpr uint16_t DPAD_RIGHT = 0x0008;
constexpr uint16_t START = 0x0010;
constexpr uint16_t BACK = 0x0020;
constexpr uint16_t LEFT_THUMB = 0x0040;
constexpr uint16_t RIGHT_THUMB = 0x0080;
constexpr uint16_t LEFT_SHOULDER = 0x0100;
constexpr uint16_t RIGHT_SHOULDER = 0x0200;
constexpr uint16_t A = 0x1000;
constexpr uint16_t B = 0x2000;
constexpr uint16_t X = 0x4000;
constexpr uint16_t Y = 0x8000;
}  // namespace GamepadButton

// The mask of a button by its name ("A", "DPAD_UP", "LEFT_SHOULDER", ...); 0 for a
// name that is not a button.
uint16_t GamepadButtonMask(std::string_view name);

// One thumbstick. Its direction is rewritten by every good poll; magnitude and vector
// are kept per poll buffer and read at the stick's own copy of the current buffer,
// which only a good poll moves.
struct GamepadStick {
  uint8_t current = 0;
  Vec2 direction;
  float magnitude[2] = {0.0f, 0.0f};
  Vec2 vector[2];

  // Direction times magnitude: (0, 0) at rest, length up to 1.
  Vec2 Vector() const { return vector[current]; }
  // 0 inside the dead zone, rising to 1 at full deflection.
  float Magnitude() const { return magnitude[current]; }
  // The same at the poll before, for "newly pushed" and "moved since" tests.
  Vec2 PreviousVector() const { return vector[current ^ 1]; }
  float PreviousMagnitude() const { return magnitude[current ^ 1]; }
};

// One of the four pads. Keeps the latest and the previous poll in two buffers and
// flips between them on every input update, so "held" and "newly pressed" are both
// answered from stable state during a frame.
class Gamepad {
 public:
  static constexpr float kLeftDeadZone = 7849.0f;
  static constexpr float kRightDeadZone = 8689.0f;
  static constexpr float kFullDeflection = 32767.0f;
  static constexpr uint8_t kTriggerThreshold = 30;
  static constexpr float kTriggerRange = 225.0f;
  static constexpr double kMotorScale = 65535.0;

  explicit Gamepad(uint32_t index = 0) : index_(index) {}

  uint32_t Index() const { return index_; }

  // The last two polls succeeded: the pad can drive a player.
  bool ConnectedForPlay() const { return connected_[0] && connected_[1]; }
  // The latest poll succeeded.
  bool Connected() const { return connected_[current_]; }

  bool ButtonHeld(uint16_t mask) const { return (buttons_[current_] & mask) != 0; }
  // Down in the latest poll and up in the one before. Answered the same to every
  // caller until the next poll.
  bool ButtonTriggered(uint16_t mask) const {
    return (static_cast<uint16_t>(~buttons_[current_ ^ 1]) & buttons_[current_] & mask) != 0;
  }
  uint16_t Buttons() const { return buttons_[current_]; }
  uint16_t PreviousButtons() const { return buttons_[current_ ^ 1]; }

  const GamepadStick& LeftStick() const { return left_; }
  const GamepadStick& RightStick() const { return right_; }

  // 0 up to the threshold, then rising to 1 at full pull.
  float LeftTrigger() const { return leftTrigger_[current_]; }
  float RightTrigger() const { return rightTrigger_[current_]; }
  float PreviousLeftTrigger() const { return leftTrigger_[current_ ^ 1]; }
  float PreviousRightTrigger() const { return rightTrigger_[current_ ^ 1]; }

  // Runs the motors at these strengths (0 to 1) for `seconds`; the next input updates
  // send it to the pad.
  void Vibrate(float left, float right, float seconds);
  float VibrationTimeLeft() const { return vibrationTimeLeft_; }

  // One input update, in order: Flip, NextMotorSpeeds (sent by the caller), then
  // ApplyPoll with the poll's outcome.
  void Flip() { current_ ^= 1; }
  std::pair<uint16_t, uint16_t> NextMotorSpeeds(float dt);
  void ApplyPoll(bool ok, const Platform::GamepadState& state);

  // Back to the start state: disconnected, nothing held, no vibration pending.
  void Reset() { *this = Gamepad(index_); }

 private:
  uint32_t index_;
  uint8_t current_ = 0;
  bool connected_[2] = {false, false};
  uint16_t buttons_[2] = {0, 0};
  float leftTrigger_[2] = {0.0f, 0.0f};
  float rightTrigger_[2] = {0.0f, 0.0f};
  GamepadStick left_;
  GamepadStick right_;
  float vibrationTimeLeft_ = 0.0f;
  float leftMotor_ = 0.0f;
  float rightMotor_ = 0.0f;
};

}  // namespace TarnEngine
