/*
 * Sets up the options screen's widgets. Each frame, before BaseMenu handles input, it keeps the
 * full-screen box's frame in step with app.fullScreen.
 */
#include "game/frontend/OptionsMenu.h"

#include "engine/core/AppState.h"
#include "engine/graphics/GraphicsComponent.h"
#include "game/gameplay/BehaviourPool.h"

namespace TarnEngine {

TARN_BEHAVIOUR(OptionsMenu);

void OptionsMenu::Activate() {
  FieldComponent::Activate();
  // This is set after the base Activate, so the options gap is the value left once activation is
  // done.
  indicatorGap = kOptionsIndicatorGap;
}

void OptionsMenu::Initialize() {
  SetWidgets({"BGMVolumeSlider", "SFXVolumeSlider", "ShakeSlider", "SetFullScreen", "BackToMenu"});
  fullScreenPictureHandle = FindPicture("SetFullScreen");
  BaseMenu::Initialize();
}

void OptionsMenu::Update(float dt) {
  if (GraphicsComponent* box = PictureOf(fullScreenPictureHandle)) {
    // Frame 1 shows the box checked and frame 0 unchecked.
    box->CurrentFrame = app.fullScreen ? 1.0f : 0.0f;
  }
  BaseMenu::Update(dt);
}

}  // namespace TarnEngine
