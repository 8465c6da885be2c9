/*
 * Converts raw gamepad polls into the pad's double-buffered state and produces motor speeds from a
 * pending vibration. Trigger bytes and stick axes are rescaled to 0 to 1, with thresholds and dead
 * zones removed. ApplyPoll writes into the slot that Flip last selected. NextMotorSpeeds counts
 * down the time set by Vibrate.
 */
#include "engine/input/Gamepad.h"

#include <array>
#include <cmath>

namespace TarnEngine {
namespace {

struct NamedButton {
  std::string_view name;
  uint16_t mask;
};

constexpr std::array<NamedButton, 14> kButtonNames = {{
    {"DPAD_UP", GamepadButton::DPAD_UP},
    {"DPAD_DOWN", GamepadButton::DPAD_DOWN},
    {"DPAD_LEFT", GamepadButton::DPAD_LEFT},
    {"DPAD_RIGHT", GamepadButton::DPAD_RIGHT},
    {"START", GamepadButton::START},
    {"BACK", GamepadButton::BACK},
    {"LEFT_THUMB", GamepadButton::LEFT_THUMB},
    {"RIGHT_THUMB", GamepadButton::RIGHT_THUMB},
    {"LEFT_SHOULDER", GamepadButton::LEFT_SHOULDER},
    {"RIGHT_SHOULDER", GamepadButton::RIGHT_SHOULDER},
    {"A", GamepadButton::A},
    {"B", GamepadButton::B},
    {"X", GamepadButton::X},
    {"Y", GamepadButton::Y},
}};

// 30 or less reads 0. Above that, raw 120 gives 90/225 = 0.4, and 255 gives 1.
float TriggerValue(uint8_t raw) {
  if (raw <= Gamepad::kTriggerThreshold) return 0.0f;
  return static_cast<float>(raw - Gamepad::kTriggerThreshold) / Gamepad::kTriggerRange;
}

void ApplyStick(GamepadStick& stick, uint8_t current, int16_t x, int16_t y, float deadZone) {
  stick.current = current;
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  const float length = std::sqrt(fx * fx + fy * fy);
  // The direction is normalised even inside the dead zone; only the magnitude is zeroed there.
  stick.direction = length > 0.0f ? Vec2{fx / length, fy / length} : Vec2{};
  float magnitude = 0.0f;
  if (length > Gamepad::kFullDeflection) {
    magnitude = 1.0f;
  } else if (length > deadZone) {
    // With the left dead zone 7849, a length of 20308 gives 12459/24918 = 0.5. Diagonals longer
    // than 32767 are clamped to 1.
    magnitude = (length - deadZone) / (Gamepad::kFullDeflection - deadZone);
  }
  stick.magnitude[current] = magnitude;
  stick.vector[current] = stick.direction * magnitude;
}

// Strengths outside 0..1 (or not numbers at all) would not convert to a motor speed;
// they mean "off" below and "full" above.
uint16_t MotorSpeed(float strength) {
  // NaN fails this test and returns 0. A strength of 0.5 gives 32767 after truncation.
  if (!(strength > 0.0f)) return 0;
  if (strength >= 1.0f) return 65535;
  return static_cast<uint16_t>(static_cast<double>(strength) * Gamepad::kMotorScale);
}

}  // namespace

// Linear, case-sensitive search over the 14 names.
uint16_t GamepadButtonMask(std::string_view name) {
  for (const NamedButton& b : kButtonNames) {
    if (b.name == name) return b.mask;
  }
  return 0;
}

void Gamepad::Vibrate(float left, float right, float seconds) {
  leftMotor_ = left;
  rightMotor_ = right;
  vibrationTimeLeft_ = seconds;
}

std::pair<uint16_t, uint16_t> Gamepad::NextMotorSpeeds(float dt) {
  // The update on which the time crosses 0 still vibrates; the one after sends off.
  if (vibrationTimeLeft_ >= 0.0f) {
    vibrationTimeLeft_ -= dt;
    return {MotorSpeed(leftMotor_), MotorSpeed(rightMotor_)};
  }
  return {0, 0};
}

void Gamepad::ApplyPoll(bool ok, const Platform::GamepadState& state) {
  if (!ok) {
    // Everything else keeps the values of earlier polls.
    connected_[current_] = false;
    return;
  }
  buttons_[current_] = state.buttons;
  leftTrigger_[current_] = TriggerValue(state.leftTrigger);
  rightTrigger_[current_] = TriggerValue(state.rightTrigger);
  // Passing `current_` keeps each stick's buffer index in step with the pad's; it moves only on a
  // good poll.
  ApplyStick(left_, current_, state.thumbLX, state.thumbLY, kLeftDeadZone);
  ApplyStick(right_, current_, state.thumbRX, state.thumbRY, kRightDeadZone);
  connected_[current_] = true;
}

}  // namespace TarnEngine
