/*
 * Answers pad polls from the plugged and states arrays and appends every vibration command to the
 * shared list.
 */
#include "tests/support/ScriptedGamepads.h"

namespace TarnEngine::Platform {

bool ScriptedGamepads::Startup(std::string& error) {
  if (failStartup) {
    error = "scripted failure";
    return false;
  }
  started = true;
  return true;
}

bool ScriptedGamepads::Poll(uint32_t pad, GamepadState& state) {
  // Counted even when the poll fails.
  ++polls;
  // Pad numbers past kMaxGamepads fail instead of indexing out of range.
  if (pad >= kMaxGamepads || !plugged[pad]) return false;
  state = states[pad];
  return true;
}

void ScriptedGamepads::SetVibration(uint32_t pad, uint16_t left, uint16_t right) {
  vibration->push_back({pad, left, right});
}

}  // namespace TarnEngine::Platform
