/*
 * Adapts SDL2 to the engine's Window interface: Startup sets SDL hints and starts the video and
 * events subsystems, Open creates the window, PollEvent drains SDL's queue into engine Events, and
 * Close tears both down again. Startup must run before Open, and Close undoes both; the destructor
 * calls Close, so a dropped window still releases SDL. Open asks for an OpenGL 3.3 core context
 * with depth and stencil buffers, and falls back to a window without OpenGL when the driver has
 * none; SupportsOpenGL then reports false. The hidden flag from Open stops ShowNormal from
 * restoring a headless window. ShowErrorMessage always prints to stderr and adds a dialog box only
 * when a display variable is set.
 */
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/DriverAllocations.h"
#include "platform/Window.h"
#include "platform/sdl/SdlKeymap.h"

namespace TarnEngine::Platform {

void SetSdlWindowIcon(SDL_Window* window, const std::string& path);

namespace {

class SdlWindow final : public Window {
 public:
  ~SdlWindow() override { Close(); }

  bool Startup(bool headless, std::string& error) override {
    // The close button must reach the game as a close request, not end the program.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The value "0" leaves SDL free to install its own signal handlers, which turn an interrupt or
    // terminate signal into an SDL_QUIT event that PollEvent reports as Quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    // Neither an X11 nor a Wayland display variable is set, so no on-screen window could be shown.
    const bool noDisplay = std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
    // An SDL_VIDEODRIVER set by the user wins over the offscreen choice, and the offscreen choice
    // is made only in headless runs.
    if (headless && noDisplay && std::getenv("SDL_VIDEODRIVER") == nullptr) {
      // No display server: render into EGL pbuffers on Mesa.
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    TARN_IGNORE_DRIVER_ALLOCATIONS();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error = SDL_GetError();
      return false;
    }
    // Close quits the subsystems only when this flag is set, so calling Close without a successful
    // Startup does not unbalance SDL's subsystem counts.
    videoStarted_ = true;
    return true;
  }

  DisplaySize PrimaryDisplaySize() override {
    SDL_DisplayMode mode{};
    // A failed query or a mode with a zero or negative side gives the fixed fallback of 1280 by
    // 768.
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0) return {1280, 768};
    return {mode.w, mode.h};
  }

  bool Open(const WindowDesc& desc, std::string& error) override {
    // A second Open on a window that is already open succeeds without changing anything, even when
    // the new WindowDesc differs.
    if (window_ != nullptr) return true;
    TARN_IGNORE_DRIVER_ALLOCATIONS();
    // These attributes must be set before the window is created, because SDL reads them at
    // creation time.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL;
    flags |= desc.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // Full screen applies only to a visible window; a hidden window with fullScreen set stays
    // windowed.
    if (desc.fullScreen && !desc.hidden) flags |= SDL_WINDOW_FULLSCREEN;
    // Windowed mode is fixed-size with no maximise button: SDL gives that to a
    // window that is not resizable.
    window_ = SDL_CreateWindow(desc.title.c_str(), SDL_WINDOWPOS_UNDEFINED, 0, desc.width, desc.height, flags);
    // The flag records whether the first attempt, the one with OpenGL, succeeded; the fallback
    // window below leaves it false.
    openGL_ = window_ != nullptr;
    if (window_ == nullptr) {
      // A video driver without OpenGL (SDL's dummy driver): keep a plain window so the
      // engine still runs and the renderer falls back to its null backend.
      error = SDL_GetError();
      // The fallback keeps the hidden or shown and full screen flags and drops only OpenGL.
      window_ = SDL_CreateWindow(desc.title.c_str(), SDL_WINDOWPOS_UNDEFINED, 0, desc.width, desc.height,
                                 flags & ~static_cast<Uint32>(SDL_WINDOW_OPENGL));
    }
    if (window_ == nullptr) {
      error = SDL_GetError();
      return false;
    }
    // The first attempt's failure text is cleared once a window exists, so a non-empty error means
    // Open failed.
    error.clear();
    hidden_ = desc.hidden;
    SetIcon(desc.iconPath);
    return true;
  }

  void Close() override {
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoStarted_ = false;
  }

  bool PollEvent(Event& out) override {
    SDL_Event e;
    // Events that Translate rejects are dropped and the loop moves on, so one call returns at most
    // one engine event and false only when SDL's queue is empty.
    while (SDL_PollEvent(&e) != 0) {
      if (Translate(e, out)) return true;
    }
    return false;
  }

  uint32_t Ticks() override { return SDL_GetTicks(); }
  uint64_t PerformanceCounter() override { return SDL_GetPerformanceCounter(); }
  uint64_t PerformanceFrequency() override { return SDL_GetPerformanceFrequency(); }
  void Sleep(uint32_t milliseconds) override { SDL_Delay(milliseconds); }

  void ShowNormal() override {
    if (window_ == nullptr) return;
    // A headless window stays hidden; "show normally" only un-minimises a real one.
    if (!hidden_) SDL_RestoreWindow(window_);
  }
  void Minimize() override {
    if (window_ != nullptr) SDL_MinimizeWindow(window_);
  }
  bool HasInputFocus() override {
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
  }
  void SetCursorVisible(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }
  std::string Title() override { return window_ != nullptr ? SDL_GetWindowTitle(window_) : std::string(); }
  void* NativeHandle() override { return window_; }
  bool SupportsOpenGL() override { return openGL_; }

 private:
  void SetIcon(const std::string& path) { SetSdlWindowIcon(window_, path); }

  bool Translate(const SDL_Event& e, Event& out) {
    // Each event starts from default fields, so values from the previous event never carry over
    // into an unrelated one.
    out = Event{};
    switch (e.type) {
      case SDL_QUIT:
        out.type = EventType::Quit;
        return true;
      case SDL_WINDOWEVENT:
        return TranslateWindowEvent(e.window, out);
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        out.type = e.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
        out.key = ScancodeToVirtualKey(e.key.keysym.scancode);
        out.repeat = e.key.repeat != 0;
        // A scancode with no virtual key maps to 0, and such key events are skipped.
        return out.key != 0;
      case SDL_MOUSEMOTION:
        out.type = EventType::MouseMove;
        out.x = e.motion.x;
        out.y = e.motion.y;
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        out.type = e.type == SDL_MOUSEBUTTONDOWN ? EventType::MouseButtonDown : EventType::MouseButtonUp;
        out.button = e.button.button;
        out.x = e.button.x;
        out.y = e.button.y;
        return true;
      case SDL_CONTROLLERDEVICEADDED:
        out.type = EventType::GamepadAdded;
        out.device = e.cdevice.which;
        return true;
      case SDL_CONTROLLERDEVICEREMOVED:
        out.type = EventType::GamepadRemoved;
        out.device = e.cdevice.which;
        return true;
      default:
        return false;
    }
  }

  bool TranslateWindowEvent(const SDL_WindowEvent& w, Event& out) {
    switch (w.event) {
      case SDL_WINDOWEVENT_CLOSE:
        out.type = EventType::WindowClose;
        return true;
      case SDL_WINDOWEVENT_MINIMIZED:
        out.type = EventType::WindowMinimized;
        return true;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        out.type = EventType::WindowSized;
        out.width = w.data1;
        out.height = w.data2;
        return true;
      case SDL_WINDOWEVENT_RESTORED:
        // A restore carries no size; report the current one so it is stored first.
        out.type = EventType::WindowSized;
        // Reads into the width and height of the outgoing event, so a restore is handled as a
        // resize to the window's present size.
        SDL_GetWindowSize(window_, &out.width, &out.height);
        return true;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        out.type = EventType::FocusLost;
        return true;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        out.type = EventType::FocusGained;
        return true;
      default:
        return false;
    }
  }

  SDL_Window* window_ = nullptr;
  bool videoStarted_ = false;
  bool openGL_ = false;
  bool hidden_ = false;
};

}  // namespace

// The factory only constructs the window; the caller still has to call Startup and then Open.
std::unique_ptr<Window> CreateSdlWindow() { return std::make_unique<SdlWindow>(); }

void ShowErrorMessage(const std::string& text, bool showBox) {
  std::fprintf(stderr, "Error: %s\n", text.c_str());
  std::fflush(stderr);
  // The dialog needs a display server, so headless or remote runs only get the stderr line.
  if (showBox && (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr)) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", text.c_str(), nullptr);
  }
}

}  // namespace TarnEngine::Platform
