#include "game/frontend/UISlider.h"

#include <algorithm>

#include "game/gameplay/BehaviourPool.h"

namespace TarnEngine {

TARN_BEHAVIOUR(UISlider);

namespace {
constexpr float kLevelsPerUnit = static_cast<float>(UISlider::kMaxLevel);

// The level a setting starts at. A setting outside 0..1 (or not a number) still gives
// one of the picture's eleven frames.
int32_t StartLevel(float setting) {
  const float scaled = setting * kLevelsPerUnit;
  if (!(scaled > 1.0f)) return 1;
  return static_cast<int32_t>(std::min(scaled, kLevelsPerUnit));
}
}  // namespace

void UISlider::Initialize() {
  UIBase::Initialize();
  const SliderAction* set = FindNamed(sliderActions, Action);
  const SliderQuery* get = FindNamed(sliderQueries, Action);
  target = set != nullptr ? *set : SliderAction{};
  Level = StartLevel(get != nullptr && *get ? (*get)() : 0.0f);
  ShowLevel();
}

void UISlider::ActivateAction() {
  if (target) target(static_cast<float>(Level) / kLevelsPerUnit);
}

void UISlider::Decrease() {
  if (Level > 0) {
    --Level;
    ShowLevel();
  }
  ActivateAction();
}

void UISlider::Increase() {
  if (Level < kMaxLevel) {
    ++Level;
    ShowLevel();
  }
  ActivateAction();
}

void UISlider::ShowLevel() { SetPictureFrame(Level); }

}  // namespace TarnEngine
