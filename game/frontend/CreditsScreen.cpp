/*
 * Runs the credits scene frame by frame. Initialize looks up the pictures, transforms and particle
 * emitter by name once and puts them at their starting places. Update then moves the crawl along
 * and leaves for "MainMenu" on a key or pad press. Every handle is resolved again through Live
 * each time it is used, so an object that is missing or gone is skipped rather than touched.
 * thanksShown makes the thank-you's move to the front and the emitter start happen only once.
 */
#include "game/frontend/CreditsScreen.h"

#include <cmath>

#include "engine/input/Input.h"
#include "game/frontend/ScreenSupport.h"
#include "game/gameplay/BehaviourPool.h"

namespace TarnEngine {

TARN_BEHAVIOUR(CreditsScreen);

namespace {

constexpr const char* kMenuScene = "MainMenu";
constexpr int32_t kEnterKey = 0x0D;
constexpr int32_t kSpaceKey = 0x20;
constexpr int32_t kEscapeKey = 0x1B;
// The pictures are shown as painted, without the scene's lighting.
constexpr int32_t kUnlitFlag = 1;

// Moves a transform back by dt's share of `perSecond` ZIndex steps. The sum is
// truncated, so a step of less than one ZIndex a frame moves nothing.
void Recede(TransformComponent& place, float dt, float perSecond) {
  // Example: with a 0.016 s frame at 8000 per second, 128 is added, so -380000 becomes -379872.
  place.ZIndex = static_cast<int32_t>(std::trunc(static_cast<float>(place.ZIndex) + dt * perSecond));
}

}  // namespace

void CreditsScreen::Initialize() {
  creditsPlace = FindNamedComponent<TransformComponent>("credits");
  creditsPicture = FindNamedComponent<GraphicsComponent>("credits");
  logoPlace = FindNamedComponent<TransformComponent>("Logo");
  logoPicture = FindNamedComponent<GraphicsComponent>("Logo");
  thanksPlace = FindNamedComponent<TransformComponent>("Thankyou");
  thanksPicture = FindNamedComponent<GraphicsComponent>("Thankyou");
  environment = FindNamedComponent<ParticleEmitter>("Environment");

  if (GraphicsComponent* picture = Live(creditsPicture)) picture->material.flags = kUnlitFlag;
  if (GraphicsComponent* picture = Live(logoPicture)) picture->material.flags = kUnlitFlag;
  // The crawl starts tilted back, 38 units of depth behind its later positions and 12 units below
  // centre, so it rises into view while receding.
  if (TransformComponent* place = Live(creditsPlace)) {
    place->RotX = kCrawlTilt;
    place->ZIndex = kCrawlStartZIndex;
    place->Translate = {0.0f, kCrawlStartY};
  }
  if (TransformComponent* place = Live(logoPlace)) {
    place->ZIndex = kLogoStartZIndex;
    place->Translate = {0.0f, 0.0f};
  }
  // Update does nothing until this has run; firstFrame makes the next Crawl show the logo at full
  // opacity.
  playing = true;
  firstFrame = true;
  thanksShown = false;
  if (GraphicsComponent* picture = Live(thanksPicture)) {
    // The thank-you starts fully transparent so Crawl can fade it in.
    picture->Alpha = 0.0f;
    picture->material.flags = kUnlitFlag;
  }
}

void CreditsScreen::Update(float dt) {
  if (!playing) return;
  Crawl(dt);
  // The crawl is moved before the exit test, so the frame that leaves still advances it.
  if (input.KeyTriggered(kEnterKey) || input.KeyTriggered(kSpaceKey) || input.KeyTriggered(kEscapeKey) ||
      AnyPadTriggered(GamepadButton::B | GamepadButton::START)) {
    LoadScene(kMenuScene);
  }
}

void CreditsScreen::Crawl(float dt) {
  GraphicsComponent* logo = Live(logoPicture);
  if (firstFrame) {
    firstFrame = false;
    if (logo != nullptr) {
      logo->IsVisible = true;
      logo->Alpha = 1.0f;
    }
  }

  TransformComponent* credits = Live(creditsPlace);
  if (credits != nullptr) {
    Recede(*credits, dt, kRecedePerSecond);
    credits->Translate.y += dt * kRisePerSecond;
  }
  if (TransformComponent* logoAt = Live(logoPlace)) {
    Recede(*logoAt, dt, kRecedePerSecond);
    // The logo fades only once it has receded past -120000. From -195000 at 8000 per second that
    // takes about 9.4 s, and at 0.25 per second it fades from full in about 4 s. Once it is hidden
    // the IsVisible test stops the fading.
    if (logo != nullptr && logo->IsVisible && logoAt->ZIndex > kLogoFadeZIndex) {
      logo->SetAlpha(logo->Alpha - dt * kLogoFadePerSecond);
      if (logo->Alpha < GraphicsComponent::kMinVisibleAlpha) logo->IsVisible = false;
    }
  }
  // The thank-you and the crawl's hiding both depend on the crawl's depth, so without its
  // transform nothing more happens.
  if (credits == nullptr) return;

  // From -380000, the credits pass 130000 after about 63.75 s and are hidden at 220000 after about
  // 75 s.
  if (credits->ZIndex > kCrawlHideZIndex) {
    if (GraphicsComponent* picture = Live(creditsPicture)) picture->IsVisible = false;
  }
  if (credits->ZIndex > kThanksZIndex) {
    if (GraphicsComponent* thanks = Live(thanksPicture)) {
      thanks->SetAlpha(thanks->Alpha + dt * kThanksFadePerSecond);
      // At 0.125 per second from 0, the thank-you reaches 0.7 after about 5.6 s.
      if (!thanksShown && thanks->Alpha >= kThanksShownAlpha) {
        thanksShown = true;
        if (TransformComponent* place = Live(thanksPlace)) place->ZIndex = kThanksFrontZIndex;
        if (ParticleEmitter* emitter = Live(environment)) emitter->Emitting = true;
      }
    }
  }
}

}  // namespace TarnEngine
