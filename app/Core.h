#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "app/System.h"

namespace TarnEngine {

class GraphicsSystem;

// Owns every engine system in its fixed order: Scene, Transform, Physics, Collision,
// Audio, Logic, Graphics. Exactly one exists at a time; `core` points at it.
class Core {
 public:
  // Builds the game's seven systems.
  Core();
  // Builds whatever systems `populate` appends (loop and broadcast tests).
  explicit Core(const std::function<void(Core&)>& populate);
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;
  ~Core();

  // Calls HandleMessage on every system present when the broadcast starts, in list order.
  void Broadcast(const Message& message);

  std::vector<std::unique_ptr<System>> systems;
  GraphicsSystem* graphics = nullptr;
  bool updatesEnabled = true;

 private:
  void FinishConstruction();
};

// The process-wide core; null before construction and after destruction.
extern Core* core;

}  // namespace TarnEngine
