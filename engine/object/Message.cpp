/*
 * Names engine message ids 0-11 from a fixed table; ids with a blank entry, such as CycleCamera,
 * or at 12 and above get an empty string.
 */
#include "engine/object/Message.h"

#include <array>

namespace TarnEngine {

const std::string& EngineMessageName(uint32_t id) {
  static const std::array<std::string, 12> kNames = {
      "Play", "Pause", "Stop", "", "Window_Minimize", "Window_Restored", "", "", "", "", "", ""};
  static const std::string kEmpty;
  return id < kNames.size() ? kNames[id] : kEmpty;
}

const std::string& Message::GetName() const { return EngineMessageName(id); }

}  // namespace TarnEngine
