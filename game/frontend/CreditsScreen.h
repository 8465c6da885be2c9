#pragma once
#include "engine/graphics/GraphicsComponent.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/object/Fields.h"
#include "engine/scene/TransformComponent.h"
#include "game/gameplay/LogicComponent.h"

namespace TarnEngine {

// The credits: a logo, then the credits picture tilted back and crawling away into the
// distance, then a thank-you picture that fades in with a burst of particles. Enter,
// Space or Escape, or B or Start on a pad, goes back to the main menu at any moment;
// nothing happens by itself when the crawl is over.
//
// Scene objects, found by name when the scene starts: "credits" and "Logo" (transform
// and picture), "Thankyou" (transform and picture) and "Environment" (a particle
// emitter, started when the thank-you is shown). The crawl is made for the game camera
// at z = -22: it starts below and partly behind the eye and rises into view as it
// recedes, while the logo starts just in front of the eye.
class CreditsScreen final : public FieldComponent<CreditsScreen, LogicComponent> {
 public:
  TARN_COMPONENT_TYPE(CreditsScreen)

  // Where the pictures start, and how the crawl moves: ZIndex 10000 is one unit of depth.
  static constexpr float kCrawlTilt = 1.221f;
  static constexpr int32_t kCrawlStartZIndex = -380000;
  static constexpr float kCrawlStartY = -12.0f;
  static constexpr int32_t kLogoStartZIndex = -195000;
  static constexpr float kRecedePerSecond = 8000.0f;
  static constexpr float kRisePerSecond = 0.3f;
  static constexpr int32_t kLogoFadeZIndex = -120000;
  static constexpr float kLogoFadePerSecond = 0.25f;
  static constexpr int32_t kCrawlHideZIndex = 220000;
  static constexpr int32_t kThanksZIndex = 130000;
  static constexpr float kThanksFadePerSecond = 0.125f;
  static constexpr float kThanksShownAlpha = 0.7f;
  static constexpr int32_t kThanksFrontZIndex = -2300;

  // Places the pictures at their starting points.
  void Initialize() override;
  void Update(float dt) override;

  ComponentHandle<TransformComponent> creditsPlace;
  ComponentHandle<GraphicsComponent> creditsPicture;
  ComponentHandle<TransformComponent> logoPlace;
  ComponentHandle<GraphicsComponent> logoPicture;
  ComponentHandle<TransformComponent> thanksPlace;
  ComponentHandle<GraphicsComponent> thanksPicture;
  ComponentHandle<ParticleEmitter> environment;
  bool playing = false;
  bool firstFrame = false;
  bool thanksShown = false;

  static constexpr auto Fields() {
    using T = CreditsScreen;
    return FieldList(State(&T::creditsPlace), State(&T::creditsPicture), State(&T::logoPlace),
                     State(&T::logoPicture), State(&T::thanksPlace), State(&T::thanksPicture),
                     State(&T::environment), State(&T::playing), State(&T::firstFrame), State(&T::thanksShown));
  }

 private:
  void Crawl(float dt);
};

}  // namespace TarnEngine
