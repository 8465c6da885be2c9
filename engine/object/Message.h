#pragma once
#include <cstdint>
#include <string>

namespace TarnEngine {

// One numbering for engine, component and collision messages: the collision range
// starts where the component range ends, so an id alone tells the kind.
enum class MessageType : uint32_t {
  Play = 0,
  Pause = 1,
  Stop = 2,
  CycleCamera = 3,
  Window_Minimize = 4,
  Window_Restored = 5,
  Window_Resized = 6,
  Window_Close = 7,
  // 8-11 are reserved engine ids.
  Max_Engine_Messages = 12,

  Created = 12,
  Removed = 13,
  Max_Component_Messages = 14,

  OnCollisionEnter = 14,
  OnCollision = 15,
  OnCollisionExit = 16,
  OnTriggerEnter = 17,
  OnTrigger = 18,
  OnTriggerExit = 19,
  Max_Collision_Messages = 20,
};

constexpr uint32_t ToId(MessageType type) { return static_cast<uint32_t>(type); }

// An engine message: built on the sender's stack and delivered synchronously.
class Message {
 public:
  explicit Message(uint32_t id) : id(id) {}
  explicit Message(MessageType type) : id(ToId(type)) {}
  Message(const Message&) = default;
  Message& operator=(const Message&) = default;
  virtual ~Message() = default;

  // The display name of the id; empty for ids that have no quoted name.
  virtual const std::string& GetName() const;

  bool Is(MessageType type) const { return id == ToId(type); }

  uint32_t id;
};

// Names of engine ids 0-11 ("" where an id has no display name).
const std::string& EngineMessageName(uint32_t id);

}  // namespace TarnEngine
