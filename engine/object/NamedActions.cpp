/*
 * Holds the five process-wide name registries: each Register call stores callables under a name,
 * replacing an earlier entry, and CallAction runs a copy of a found action.
 */
#include "engine/object/NamedActions.h"

#include <utility>

namespace TarnEngine {

Registry<Action> actions;
Registry<ToggleAction> toggleActions;
Registry<ToggleQuery> toggleQueries;
Registry<SliderAction> sliderActions;
Registry<SliderQuery> sliderQueries;

namespace {
template <typename F>
void Store(Registry<F>& registry, std::string_view name, F callable) {
  // Emplace alone would keep an existing entry, so a found name is assigned over instead.
  auto it = registry.find(name);
  if (it == registry.end()) {
    registry.emplace(std::string(name), std::move(callable));
  } else {
    it->second = std::move(callable);
  }
}
}  // namespace

void RegisterAction(std::string_view name, Action action) { Store(actions, name, std::move(action)); }

void RegisterToggle(std::string_view name, ToggleAction set, ToggleQuery get) {
  Store(toggleActions, name, std::move(set));
  Store(toggleQueries, name, std::move(get));
}

void RegisterSlider(std::string_view name, SliderAction set, SliderQuery get) {
  Store(sliderActions, name, std::move(set));
  Store(sliderQueries, name, std::move(get));
}

bool CallAction(std::string_view name) {
  // Copy first: the action may re-register itself (a menu activating) while it runs.
  const Action* action = FindNamed(actions, name);
  // An empty std::function counts as absent, so it is never invoked (which would throw
  // bad_function_call).
  if (action == nullptr || !*action) return false;
  Action call = *action;
  call();
  return true;
}

}  // namespace TarnEngine
