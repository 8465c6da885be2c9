#pragma once

namespace TarnEngine {

namespace Platform {
struct Event;
}

// Keyboard, mouse and gamepad state that behaviours query during their updates.
class Input {
 public:
  // A keyboard, mouse or gamepad event from the window's queue.
  void HandleEvent(const Platform::Event& event);
  // Once per loop iteration, after the systems: poll pads, send vibration,
  // clear the per-frame flags.
  void Update(float dt);
  // At exit.
  void Shutdown();
};

extern Input input;

}  // namespace TarnEngine
