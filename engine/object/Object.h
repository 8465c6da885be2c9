#pragma once
#include <cstdint>
#include <string>

#include "engine/object/ObjectMessenger.h"
#include "engine/object/Serializeable.h"

namespace TarnEngine {

// Base of game objects and components: a name, the flags word and the life-cycle slots.
//
// flags: bit 0 is the alive bit (the object takes part in updates), bits 16-31 are the
// generation, advanced each time the slot is released; bits 1-15 stay 0.
//
// The alive bit doubles as gameplay's on/off switch, so the pools do not trust it alone
// to tell a free slot: an object is also "in use" from its Activate to its Deactivate,
// and a slot is handed out only when it is neither alive nor in use.
class Object : public Serializeable, public ObjectMessenger {
 public:
  static constexpr uint32_t kAliveBit = 0x1u;
  static constexpr uint32_t kGenerationShift = 16;
  static constexpr uint32_t kGenerationStep = 1u << kGenerationShift;

  // Slots 0-2 (Serializeable).
  void Write(Serializer& serializer) override;
  void Read(Serializer& serializer) override;
  void Inspect() override;

  // Slots 3-7.
  virtual void Update(float dt) = 0;
  // Sets the alive bit and marks the slot in use.
  virtual void Activate();
  // Frees the slot: clears the alive bit and the in-use mark and advances the generation
  // (wrapping from 65535 to 0).
  virtual void Deactivate();
  virtual void Initialize();
  virtual void Shutdown();

  bool IsAlive() const { return (flags & kAliveBit) != 0; }
  // Gameplay's switch: turns updates off or on without freeing the slot or changing
  // the generation.
  void SetAlive(bool alive) { flags = alive ? (flags | kAliveBit) : (flags & ~kAliveBit); }
  uint32_t Generation() const { return flags >> kGenerationShift; }
  bool InUse() const { return inUse_; }

  std::string name;
  uint32_t flags = 0;

 protected:
  Object() = default;
  Object(const Object&) = default;
  Object& operator=(const Object&) = default;
  ~Object() = default;

 private:
  bool inUse_ = false;
};

// The flags word after one release: alive bit cleared, generation + 1 modulo 65536,
// bits 1-15 untouched.
constexpr uint32_t ReleasedFlags(uint32_t flags) { return (flags & ~Object::kAliveBit) + Object::kGenerationStep; }

}  // namespace TarnEngine
