#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace TarnEngine {

// Process-wide registries that map a name to a callable, so scene data (a button's
// "Action" key, a check box or slider name) can reach engine behaviour by name.
// Ordered by byte-wise name; a later registration replaces an earlier one.
using Action = std::function<void()>;
using ToggleAction = std::function<void(bool)>;
using ToggleQuery = std::function<bool()>;
using SliderAction = std::function<void(float)>;
using SliderQuery = std::function<float()>;

template <typename F>
using Registry = std::map<std::string, F, std::less<>>;

extern Registry<Action> actions;
extern Registry<ToggleAction> toggleActions;
extern Registry<ToggleQuery> toggleQueries;
extern Registry<SliderAction> sliderActions;
extern Registry<SliderQuery> sliderQueries;

void RegisterAction(std::string_view name, Action action);
// A toggle or slider is always registered in both of its registries, setter first.
void RegisterToggle(std::string_view name, ToggleAction set, ToggleQuery get);
void RegisterSlider(std::string_view name, SliderAction set, SliderQuery get);

// Lookups find nothing (nullptr) for an unregistered name.
template <typename F>
const F* FindNamed(const Registry<F>& registry, std::string_view name) {
  auto it = registry.find(name);
  return it == registry.end() ? nullptr : &it->second;
}

// Calls the action if it is registered; returns whether there was one to call.
bool CallAction(std::string_view name);

}  // namespace TarnEngine
