#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/System.h"

namespace TarnEngine {

namespace detail {
// Every system class gets a small dense number on first use, so a core finds a system
// by one array index instead of searching its list.
inline uint32_t nextSystemSlot = 0;
template <typename T>
uint32_t SystemSlot() {
  static const uint32_t slot = nextSystemSlot++;
  return slot;
}
}  // namespace detail

// Owns the engine systems in their frame order and is the one way to reach them:
// `core->Find<GraphicsSystem>()`. Exactly one exists at a time; `core` points at it.
//
// The core knows no system class: whoever builds it appends them with `Add`, in the
// order they are to be updated (the game's order is written down in one place beside
// the game's systems).
class Core {
 public:
  // Calls `populate` to append the systems, then registers the core's own named action.
  // While `populate` runs, `core` already points here, so systems may find the ones
  // added before them.
  explicit Core(const std::function<void(Core&)>& populate);
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;
  ~Core();

  // Appends `system` to the update order and makes it findable by its class.
  template <typename T>
  T& Add(std::unique_ptr<T> system) {
    static_assert(std::is_base_of_v<System, T>, "a core holds systems");
    T& added = *system;
    const uint32_t slot = detail::SystemSlot<T>();
    if (slot >= bySlot_.size()) bySlot_.resize(slot + 1, nullptr);
    bySlot_[slot] = &added;
    systems_.push_back(std::move(system));
    return added;
  }

  // The system of exactly class T in this core, or nullptr.
  template <typename T>
  T* Find() const {
    const uint32_t slot = detail::SystemSlot<T>();
    return slot < bySlot_.size() ? static_cast<T*>(bySlot_[slot]) : nullptr;
  }

  // The systems in update order.
  const std::vector<std::unique_ptr<System>>& Systems() const { return systems_; }

  // Calls HandleMessage on every system present when the broadcast starts, in list order.
  void Broadcast(const Message& message);

  // Ends the frame loop after the current frame with the given process exit code.
  static void Quit(int exitCode);

  bool updatesEnabled = true;

 private:
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<System*> bySlot_;
};

// The process-wide core; null before construction and after destruction.
extern Core* core;

// The system of class T in the process-wide core, or nullptr when there is none.
template <typename T>
T* FindSystem() {
  return core != nullptr ? core->Find<T>() : nullptr;
}

}  // namespace TarnEngine
