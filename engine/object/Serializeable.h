#pragma once

namespace TarnEngine {

class Serializer;

// Anything stored in the scene text format: game objects, components and the scene.
// Slots 0-2 of the primary virtual table of every object.
class Serializeable {
 public:
  virtual void Write(Serializer& serializer) = 0;
  virtual void Read(Serializer& serializer) = 0;
  // Draws the fields in the debug panel; nothing opens that panel in a normal run.
  virtual void Inspect() = 0;

 protected:
  Serializeable() = default;
  Serializeable(const Serializeable&) = default;
  Serializeable& operator=(const Serializeable&) = default;
  // Pooled objects are destroyed through their own type, never through a base pointer,
  // so no base carries a virtual destructor (it would shift the fixed slot order).
  ~Serializeable() = default;
};

}  // namespace TarnEngine
