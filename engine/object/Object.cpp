/*
 * Activate marks the slot alive and in use; Deactivate clears both and advances its generation.
 */
#include "engine/object/Object.h"

namespace TarnEngine {

void Object::Inspect() {}

void Object::Activate() {
  flags |= kAliveBit;
  inUse_ = true;
}

void Object::Deactivate() {
  flags = ReleasedFlags(flags);
  inUse_ = false;
}

void Object::Initialize() {}

void Object::Shutdown() {}

}  // namespace TarnEngine
