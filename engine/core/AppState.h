#pragma once
#include <cstdint>

namespace TarnEngine {

namespace Platform {
class Window;
}

// Process-wide application state shared by the loop, the window handling, the
// graphics system, the camera and the options menu.
struct AppState {
  bool initialised = false;
  bool running = false;
  // Input is processed only while the window is the active one.
  bool focused = false;
  int32_t screenWidth = 1280;
  int32_t screenHeight = 768;
  bool fullScreen = true;
  bool cursorVisible = true;
  // Headless runs have no visible window and need no display or sound device.
  bool headless = false;
  // The one window; owned by the entry, null before it opens.
  Platform::Window* window = nullptr;
  // Frames completed so far; frame 1 is the first loop iteration.
  uint64_t frame = 0;
  // What the process returns when the loop ends (non-zero after an unrecoverable failure).
  int exitCode = 0;
};

extern AppState app;

}  // namespace TarnEngine
