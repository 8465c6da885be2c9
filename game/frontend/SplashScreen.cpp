#include "game/frontend/SplashScreen.h"

#include <algorithm>

#include "game/frontend/ScreenSupport.h"
#include "game/gameplay/BehaviourPool.h"

namespace TarnEngine {

TARN_BEHAVIOUR(SplashScreen);

namespace {
constexpr const char* kButtonObject = "Button";
}  // namespace

void SplashScreen::Initialize() {
  // Taken once the scene has been read: before that the picture holds a reused slot's
  // values, not the logo's.
  picture = FindOwnComponent<GraphicsComponent>(*this);
  button = FindNamedComponent<UIButton>(kButtonObject);
  const GraphicsComponent* logo = Live(picture);
  fade = logo != nullptr ? logo->Alpha : 0.0f;
  finished = false;
}

void SplashScreen::Update(float dt) {
  (void)dt;
  if (finished) return;
  GraphicsComponent* logo = Live(picture);
  if (fade > 1.0f) {
    // Without a picture there is no clip to wait for.
    if (PlayAnimation && logo != nullptr) {
      const ObjectHandle self = GetHandle();
      logo->PlayOnce(
          [self] {
            if (SplashScreen* splash = Pooled<SplashScreen>::TryResolve(self)) splash->AnimationEnded();
          },
          false);
    } else {
      fade = 1.0f;
      Steps = -Steps;
    }
  } else if (fade < 0.0f && !PlayAnimation) {
    // Pressed once: a button whose event does not leave this scene is not pressed again
    // every frame.
    finished = true;
    if (UIButton* next = Live(button)) next->ActivateAction();
    return;
  }
  fade += Steps;
  if (logo != nullptr) logo->SetAlpha(fade);
}

void SplashScreen::AnimationEnded() {
  PlayAnimation = false;
  fade = 1.0f;
  Steps = -Steps;
  if (GraphicsComponent* logo = Live(picture)) logo->CurrentFrame = kHeldFrame;
}

}  // namespace TarnEngine
