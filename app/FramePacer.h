#pragma once
#include <cstdint>

namespace TarnEngine {

namespace Platform {
class Window;
}

// Holds the loop to at most `hz` frames per second. The simulation advances a fixed
// step per frame, so without a cap a fast display (or no vsync) runs the game too fast.
class FramePacer {
 public:
  FramePacer(Platform::Window& window, double hz);
  // Waits until the next frame is due: sleeps most of the time, then spins the rest.
  void Wait();

 private:
  Platform::Window& window_;
  uint64_t period_ = 0;
  uint64_t next_ = 0;
  bool started_ = false;
};

}  // namespace TarnEngine
