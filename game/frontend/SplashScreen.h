#pragma once
#include "engine/graphics/GraphicsComponent.h"
#include "engine/object/Fields.h"
#include "game/frontend/UIButton.h"
#include "game/gameplay/LogicComponent.h"

namespace TarnEngine {

// A logo that fades in, optionally plays its clip once while fully shown (holding the
// clip's last frame), fades out, and then presses the scene's "Button" (whose event
// normally loads the next screen).
//
// Keys: "Steps" (opacity added per frame, not per second: 0.02 fades in over 50 frames;
// 0 holds the logo for good) and "PlayAnimation". The owner's GraphicsComponent is the
// logo; its Alpha in the scene is where the fade starts.
class SplashScreen final : public FieldComponent<SplashScreen, LogicComponent> {
 public:
  TARN_COMPONENT_TYPE(SplashScreen)

  // The play position the logo holds while it fades out after its clip: the last frame
  // of the ten-frame splash clip.
  static constexpr float kHeldFrame = 9.0f;

  // Finds the logo and the button; the fade starts from the logo's Alpha.
  void Initialize() override;
  void Update(float dt) override;

  float Steps = 0.0f;
  bool PlayAnimation = false;
  ComponentHandle<GraphicsComponent> picture;
  ComponentHandle<UIButton> button;
  // Opacity before clamping: above 1 the logo is fully shown, below 0 it is gone.
  float fade = 0.0f;
  // The button was pressed; the splash has nothing more to do.
  bool finished = false;

  static constexpr auto Fields() {
    using T = SplashScreen;
    return FieldList(Key("Steps", &T::Steps), Key("PlayAnimation", &T::PlayAnimation), State(&T::picture),
                     State(&T::button), State(&T::fade), State(&T::finished));
  }

 private:
  // The logo's clip has played to its end: fade out from full, holding its last frame.
  void AnimationEnded();
};

}  // namespace TarnEngine
