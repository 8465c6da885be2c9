#include "engine/core/Core.h"

#include <cassert>

#include "engine/core/AppState.h"
#include "engine/object/NamedActions.h"

namespace TarnEngine {

Core* core = nullptr;

void System::SendMessage(const Message& message) { core_.Broadcast(message); }

Core::Core(const std::function<void(Core&)>& populate) {
  assert(core == nullptr && "only one Core may exist");
  core = this;
  populate(*this);
  RegisterAction("QuitGame", [] { Quit(0); });
  if (app.cursorVisible) {
    // The window does not exist yet; the application applies this once it opens.
    app.cursorVisible = false;
  }
}

Core::~Core() {
  // Destroyed in list order, each system while the ones after it still exist; a
  // destroyed system is no longer findable.
  for (auto& system : systems_) {
    for (System*& entry : bySlot_) {
      if (entry == system.get()) entry = nullptr;
    }
    system.reset();
  }
  systems_.clear();
  bySlot_.clear();
  if (core == this) core = nullptr;
}

void Core::Broadcast(const Message& message) {
  // A handler may not add systems, but iterate by index over the count at the start
  // so a broadcast never walks past what existed when it began.
  const size_t count = systems_.size();
  for (size_t i = 0; i < count; ++i) {
    if (systems_[i]) systems_[i]->HandleMessage(message);
  }
}

void Core::Quit(int exitCode) {
  app.running = false;
  if (exitCode != 0) app.exitCode = exitCode;
}

}  // namespace TarnEngine
