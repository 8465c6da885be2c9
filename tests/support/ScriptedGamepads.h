#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Gamepad.h"

namespace TarnEngine::Platform {

// Gamepads without devices: tests set what each pad number answers and read back the
// vibration commands that were sent.
class ScriptedGamepads final : public GamepadDevices {
 public:
  struct VibrationCommand {
    uint32_t pad;
    uint16_t left;
    uint16_t right;
    friend bool operator==(const VibrationCommand&, const VibrationCommand&) = default;
  };

  bool Startup(std::string& error) override;
  void Shutdown() override { started = false; }
  void DeviceAdded(int32_t device) override { added.push_back(device); }
  void DeviceRemoved(int32_t device) override { removed.push_back(device); }
  bool Poll(uint32_t pad, GamepadState& state) override;
  void SetVibration(uint32_t pad, uint16_t left, uint16_t right) override;

  // What each pad number answers; a pad that is not plugged fails its poll.
  std::array<bool, kMaxGamepads> plugged{};
  std::array<GamepadState, kMaxGamepads> states{};
  // Shared so that a test can still read it after the input layer let go of the pads.
  std::shared_ptr<std::vector<VibrationCommand>> vibration = std::make_shared<std::vector<VibrationCommand>>();
  std::vector<int32_t> added;
  std::vector<int32_t> removed;
  bool failStartup = false;
  bool started = false;
  int polls = 0;
};

}  // namespace TarnEngine::Platform
