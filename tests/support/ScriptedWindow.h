#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/Window.h"

namespace TarnEngine::Platform {

// A window without a window system: events come from a script queued per loop
// iteration and the clocks advance by a set step on each reading. Used by tests and
// benchmarks that drive the real loop.
class ScriptedWindow final : public Window {
 public:
  // Events handed out on the given loop iteration (the n-th drain of the queue, from 1).
  void QueueAt(uint64_t iteration, const Event& event);
  // Milliseconds the tick clock advances per loop iteration.
  uint32_t tickStep = 16;
  uint32_t ticks = 0;
  // The performance clock advances by this much on every reading.
  uint64_t counterStep = 1000;

  bool Startup(bool headless, std::string& error) override;
  DisplaySize PrimaryDisplaySize() override { return display; }
  bool Open(const WindowDesc& desc, std::string& error) override;
  void Close() override { open = false; }
  bool PollEvent(Event& event) override;
  uint32_t Ticks() override { return ticks; }
  uint64_t PerformanceCounter() override { return counter += counterStep; }
  uint64_t PerformanceFrequency() override { return 1000000; }
  void Sleep(uint32_t milliseconds) override { counter += milliseconds * 1000ull; }
  void ShowNormal() override { ++showNormalCalls; minimized = false; }
  void Minimize() override { ++minimizeCalls; minimized = true; }
  bool HasInputFocus() override { return true; }
  void SetCursorVisible(bool visible) override { cursorVisible = visible; }
  std::string Title() override { return title; }
  void* NativeHandle() override { return nullptr; }
  bool SupportsOpenGL() override { return false; }

  DisplaySize display{1920, 1080};
  bool failOpen = false;
  bool open = false;
  bool minimized = false;
  bool cursorVisible = true;
  int showNormalCalls = 0;
  int minimizeCalls = 0;
  std::string title;
  WindowDesc lastDesc;
  uint64_t counter = 0;

 private:
  struct Scheduled {
    uint64_t iteration;
    Event event;
  };
  std::vector<Scheduled> script_;
  std::deque<Event> pending_;
  uint64_t drains_ = 0;
  bool draining_ = false;
};

}  // namespace TarnEngine::Platform
