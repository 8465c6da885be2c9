/*
 * Drives the process from start-up to exit. Init starts the window system, sizes and opens the
 * window from the display and the command line, then starts input. Run loops: it drains events,
 * advances every system by a measured or fixed time step, calls the afterFrame hooks and paces to
 * 60 Hz, until app.running is cleared. HandleEvent turns window-state events into broadcast
 * messages and focus changes, and passes device events to input. Run does nothing unless Init
 * completed; all of them share the global app state with the rest of the engine.
 */
#include "app/Application.h"

#include <cstdio>
#include <utility>

#include "engine/core/AppState.h"
#include "engine/core/Core.h"
#include "app/FramePacer.h"
#include "engine/input/Input.h"
#include "platform/Window.h"

namespace TarnEngine {

namespace {
// The pacer's target rate; --unpaced skips the wait instead of changing this.
constexpr double kFrameCapHz = 60.0;
constexpr const char* kIconPath = "Assets/Icon.png";

// The message carries only its type; Core::Broadcast hands it to every system in list order.
void BroadcastId(Core& core, MessageType type) { core.Broadcast(Message(type)); }
}  // namespace

// Only the words actually given change anything, so the display size set before this call survives
// an empty command line; windowed only ever clears fullScreen.
void ApplyWindowOptions(const Options& options) {
  if (options.windowed) app.fullScreen = false;
  if (options.width) app.screenWidth = *options.width;
  if (options.height) app.screenHeight = *options.height;
}

Application::Application(Platform::Window& window, Core& core, Options options)
    : window_(window), core_(core), options_(std::move(options)) {}

int Application::Init() {
  // A second call reports success without reopening anything.
  if (app.initialised) return 0;
  app.headless = options_.headless;
  std::string error;
  if (!window_.Startup(options_.headless, error)) {
    Platform::ShowErrorMessage("Could not start the window system: " + error, !options_.headless);
    return 1;
  }
  // The display size is the default that the options then override, e.g. w1280 on a 1920x1080
  // display gives a 1280x1080 window.
  const Platform::DisplaySize display = window_.PrimaryDisplaySize();
  app.screenWidth = display.width;
  app.screenHeight = display.height;
  ApplyWindowOptions(options_);

  Platform::WindowDesc desc;
  desc.width = app.screenWidth;
  desc.height = app.screenHeight;
  desc.fullScreen = app.fullScreen;
  desc.hidden = options_.headless;
  desc.iconPath = kIconPath;
  if (!window_.Open(desc, error)) {
    Platform::ShowErrorMessage("Could not create the game window: " + error, !options_.headless);
    return 1;
  }
  // Published only after Open succeeded.
  app.window = &window_;
  if (!input.Startup(options_.inputPath, options_.recordPath, error)) {
    Platform::ShowErrorMessage("Could not start input: " + error, !options_.headless);
    return 1;
  }
  // Captures this, so the Application must outlive any focus callback that input makes.
  input.replayFocus = [this](const Platform::Event& event) { HandleEvent(event); };
  window_.SetCursorVisible(app.cursorVisible);
  // A newly shown window is the active one; headless and test windows may never get a
  // focus event, so start focused unless the window system says otherwise later.
  app.focused = true;
  // Set last, so a failed Init leaves Run returning 0 at once.
  app.initialised = true;
  return 0;
}

float Application::NextDt() {
  const uint32_t now = window_.Ticks();
  // Unsigned subtraction keeps the true elapsed time across a clock wrap.
  const uint32_t elapsed = now - previousTicks_;
  previousTicks_ = now;
  // The tick baseline above is still advanced, so switching away from a fixed step never sees a
  // stale gap.
  if (options_.fixedDt) return *options_.fixedDt;
  // Ticks are milliseconds: previousTicks_ 4294967290 and now 10 give 16, returned as 0.016 s.
  return static_cast<float>(elapsed) / 1000.0f;
}

int Application::Run() {
  if (!app.initialised) return 0;
  app.running = true;
  app.frame = 0;
  // Baseline taken here so the first dt excludes the time spent in Init.
  previousTicks_ = window_.Ticks();
  for (auto& system : core_.Systems()) system->Initialize();

  // Its first Wait only fixes the schedule and returns at once.
  FramePacer pacer(window_, kFrameCapHz);
  Platform::Event event;
  while (app.running) {
    while (window_.PollEvent(event)) {
      if (event.type == Platform::EventType::Quit) {
        // The rest of this iteration still runs; then the loop ends.
        app.running = false;
        break;
      }
      HandleEvent(event);
    }
    input.BeginFrame();
    const float dt = NextDt();
    // Frames count from 1, so --frames 3 ends after the third iteration and hooks see 1, 2, 3.
    ++app.frame;
    // While focus is lost, frames still count and hooks and input still run; only system updates
    // stop.
    if (core_.updatesEnabled) {
      for (auto& system : core_.Systems()) system->Update(dt);
    }
    for (auto& hook : afterFrame) hook(app.frame);
    input.Update(dt);
    if (options_.frames && app.frame >= *options_.frames) app.running = false;
    if (!options_.unpaced) pacer.Wait();
  }
  // Systems shut down in list order; app.exitCode may have been set by any system during the run.
  for (auto& system : core_.Systems()) system->Shutdown();
  input.Shutdown();
  return app.exitCode;
}

void Application::HandleEvent(const Platform::Event& event) {
  using Platform::EventType;
  switch (event.type) {
    case EventType::WindowClose:
      // Closing asks the game (its quit prompt) instead of ending the program.
      window_.ShowNormal();
      BroadcastId(core_, MessageType::Window_Close);
      break;
    // The size is stored before broadcasting so handlers read the new values from app; Resized
    // goes before Restored.
    case EventType::WindowSized:
      app.screenWidth = event.width;
      app.screenHeight = event.height;
      BroadcastId(core_, MessageType::Window_Resized);
      BroadcastId(core_, MessageType::Window_Restored);
      break;
    case EventType::WindowMinimized:
      BroadcastId(core_, MessageType::Window_Minimize);
      break;
    case EventType::FocusLost:
      // Recorded with the input; a replay takes the focus from its recording instead.
      if (!input.AcceptFocusEvent(event)) break;
      core_.updatesEnabled = false;
      app.focused = false;
      if (app.fullScreen) window_.Minimize();
      break;
    case EventType::FocusGained:
      if (!input.AcceptFocusEvent(event)) break;
      // Acts only on a real change, so a repeated focus-gained event does not re-show the window.
      if (!app.focused) {
        window_.ShowNormal();
        core_.updatesEnabled = true;
        app.focused = true;
      }
      break;
    case EventType::KeyDown:
    case EventType::KeyUp:
    case EventType::MouseMove:
    case EventType::MouseButtonDown:
    case EventType::MouseButtonUp:
    case EventType::GamepadAdded:
    case EventType::GamepadRemoved:
      input.HandleEvent(event);
      break;
    // Quit is consumed by Run's poll loop before it reaches here.
    case EventType::Quit:
    case EventType::None:
      break;
  }
}

}  // namespace TarnEngine
