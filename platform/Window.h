#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace TarnEngine::Platform {

// Window-system events, already translated from the backend's own event types.
enum class EventType : uint8_t {
  None,
  Quit,             // a quit that does not come from the close button (e.g. Ctrl+C)
  WindowClose,      // the close button or the system close shortcut
  WindowMinimized,
  WindowSized,      // restored or resized: width and height hold the new client size
  FocusLost,
  FocusGained,
  KeyDown,          // key: normalised virtual-key code; repeat: an auto-repeat
  KeyUp,
  MouseMove,        // x, y: client pixels
  MouseButtonDown,  // button: 1 left, 2 middle, 3 right
  MouseButtonUp,
  GamepadAdded,     // device: the backend's device index
  GamepadRemoved,   // device: the backend's instance id
};

struct Event {
  EventType type = EventType::None;
  int32_t width = 0;
  int32_t height = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t key = 0;
  int32_t button = 0;
  int32_t device = 0;
  bool repeat = false;
};

struct WindowDesc {
  std::string title = "Courtclash";
  int32_t width = 1280;
  int32_t height = 768;
  bool fullScreen = true;
  // Headless runs: no visible window and no display needed; rendering goes offscreen.
  bool hidden = false;
  std::string iconPath;
};

struct DisplaySize {
  int32_t width = 0;
  int32_t height = 0;
};

// The window, its event queue and the clocks. One real backend (SDL) and test doubles.
class Window {
 public:
  virtual ~Window() = default;

  // Brings up the window system (video subsystem); false with a reason on failure.
  virtual bool Startup(bool headless, std::string& error) = 0;
  virtual DisplaySize PrimaryDisplaySize() = 0;
  virtual bool Open(const WindowDesc& desc, std::string& error) = 0;
  virtual void Close() = 0;

  // Takes the next pending event without waiting; false when the queue is empty.
  virtual bool PollEvent(Event& event) = 0;

  // 32-bit millisecond clock; wraps after about 49 days.
  virtual uint32_t Ticks() = 0;
  // High-resolution clock for frame pacing.
  virtual uint64_t PerformanceCounter() = 0;
  virtual uint64_t PerformanceFrequency() = 0;
  virtual void Sleep(uint32_t milliseconds) = 0;

  virtual void ShowNormal() = 0;
  virtual void Minimize() = 0;
  virtual bool HasInputFocus() = 0;
  virtual void SetCursorVisible(bool visible) = 0;
  virtual std::string Title() = 0;

  // The backend's own window object, for the renderer backend; null without a window.
  virtual void* NativeHandle() = 0;
  // Whether the window was created with an OpenGL-capable surface.
  virtual bool SupportsOpenGL() = 0;
};

// The SDL backend.
std::unique_ptr<Window> CreateSdlWindow();

// Reports an unrecoverable error on stderr and, when `showBox` is set and a display is
// there, in a message box titled "Error". Headless runs pass false: nobody could
// dismiss the box and the run would hang.
void ShowErrorMessage(const std::string& text, bool showBox = true);

}  // namespace TarnEngine::Platform
