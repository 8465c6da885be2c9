#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "app/Options.h"

namespace TarnEngine {

class Core;

namespace Platform {
class Window;
struct Event;
}  // namespace Platform

// The process shell: opens the window, runs the frame loop and turns window-state
// events into engine messages.
class Application {
 public:
  Application(Platform::Window& window, Core& core, Options options);

  // Opens the window. Returns 0, or a non-zero exit code after reporting why.
  int Init();
  // The frame loop; returns the exit code. Returns 0 at once if Init never succeeded.
  int Run();
  // The window procedure's share: window-state events become engine messages, input
  // events go to the input layer.
  void HandleEvent(const Platform::Event& event);

  // Called after the system updates of every frame with the frame's number (from 1);
  // automation (scene dumps, screenshots) hooks in here.
  std::vector<std::function<void(uint64_t)>> afterFrame;

 private:
  float NextDt();

  Platform::Window& window_;
  Core& core_;
  Options options_;
  uint32_t previousTicks_ = 0;
};

// Applies the game's own command-line words to the screen size and window mode.
void ApplyWindowOptions(const Options& options);

}  // namespace TarnEngine
