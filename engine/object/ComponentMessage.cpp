/*
 * Turns component and collision message ids into names by indexing a static array at the id minus
 * its range's first id; ids outside that range get a shared empty string.
 */
#include "engine/object/ComponentMessage.h"

#include <array>

namespace TarnEngine {

namespace {
const std::string& Empty() {
  static const std::string kEmpty;
  return kEmpty;
}
}  // namespace

const std::string& ComponentMessage::GetName() const {
  static const std::array<std::string, 2> kNames = {"Created", "Removed"};
  const uint32_t first = ToId(MessageType::Created);
  if (id < first || id >= ToId(MessageType::Max_Component_Messages)) return Empty();
  return kNames[id - first];
}

const std::string& CollisionMessage::GetName() const {
  static const std::array<std::string, 6> kNames = {"OnCollisionEnter", "OnCollision",    "OnCollisionExit",
                                                    "OnTriggerEnter",   "OnTrigger",      "OnTriggerExit"};
  const uint32_t first = ToId(MessageType::OnCollisionEnter);
  // E.g. OnTrigger, id 18, gives index 18 - 14 = 4; id 12 or 20 yields the empty string.
  if (id < first || id >= ToId(MessageType::Max_Collision_Messages)) return Empty();
  return kNames[id - first];
}

}  // namespace TarnEngine
