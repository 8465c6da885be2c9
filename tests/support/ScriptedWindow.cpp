#include "tests/support/ScriptedWindow.h"

namespace TarnEngine::Platform {

void ScriptedWindow::QueueAt(uint64_t iteration, const Event& event) { script_.push_back({iteration, event}); }

bool ScriptedWindow::Startup(bool headless, std::string& error) {
  (void)headless;
  (void)error;
  return true;
}

bool ScriptedWindow::Open(const WindowDesc& desc, std::string& error) {
  if (failOpen) {
    error = "scripted failure";
    return false;
  }
  lastDesc = desc;
  title = desc.title;
  open = true;
  return true;
}

bool ScriptedWindow::PollEvent(Event& event) {
  // The loop drains the queue once per iteration until it is empty: the first poll of a
  // drain starts a new iteration, which also advances the tick clock.
  if (!draining_) {
    draining_ = true;
    ++drains_;
    ticks += tickStep;
    for (const Scheduled& s : script_) {
      if (s.iteration == drains_) pending_.push_back(s.event);
    }
  }
  if (pending_.empty()) {
    draining_ = false;
    return false;
  }
  event = pending_.front();
  pending_.pop_front();
  if (event.type == EventType::Quit) {
    // The loop stops draining at a quit; the next poll starts the next iteration.
    draining_ = false;
  }
  return true;
}

}  // namespace TarnEngine::Platform
