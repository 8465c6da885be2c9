// The splash fade on the fixture splash screen through the real systems: its timing,
// its one press of the button, the clip played once while fully shown, and a splash
// that never ends.
#include "game/frontend/SplashScreen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/object/NamedActions.h"
#include "tests/game/frontend/ScreenTestWorld.h"

namespace TarnEngine::Testing {
namespace {

class SplashScreenTest : public ::testing::Test {
 protected:
  // The fixture splash (logo at Alpha 0) with its button pointed at a counting event.
  void Open(float steps, bool playAnimation) {
    world.emplace(std::vector<SceneFile>{{"Splash", FixtureScene("SplashFade")},
                                         {"MainMenu", MarkerScene("MainMenuMarker")}});
    world->Start("Splash");
    SplashScreen& splash = ScreenTestWorld::Component<SplashScreen>("SplashLogo");
    splash.Steps = steps;
    splash.PlayAnimation = playAnimation;
    ScreenTestWorld::Component<UIButton>("Button").Action = "SplashTestNext";
  }
  void TearDown() override { RegisterAction("SplashTestNext", [] {}); }
  static GraphicsComponent& Logo() { return ScreenTestWorld::Component<GraphicsComponent>("SplashLogo"); }

  std::optional<ScreenTestWorld> world;
  int presses = 0;
};

TEST_F(SplashScreenTest, FadesInAndOutThenPressesItsButtonOnce) {
  struct Case {
    float steps;
    int fullAfter;     // frames until the logo is fully shown
    int pressedAfter;  // frames until the button is pressed
  };
  for (const Case& c : {Case{0.02f, 50, 101}, Case{0.05f, 20, 41}, Case{0.1f, 10, 21}}) {
    Open(c.steps, false);
    RegisterAction("SplashTestNext", [this] { ++presses; });
    presses = 0;
    int full = -1;
    int pressed = -1;
    // The opening frame already ran one step.
    for (int frame = 2; frame <= 300; ++frame) {
      world->Frame();
      if (full < 0 && Logo().Alpha >= 1.0f) full = frame;
      if (pressed < 0 && presses > 0) pressed = frame;
    }
    EXPECT_NEAR(full, c.fullAfter, 1) << c.steps;
    EXPECT_NEAR(pressed, c.pressedAfter, 2) << c.steps;
    EXPECT_EQ(presses, 1) << c.steps;
    EXPECT_EQ(Logo().Alpha, 0.0f) << c.steps;
  }
}

TEST_F(SplashScreenTest, StepsZeroNeverEnds) {
  Open(0.0f, false);
  RegisterAction("SplashTestNext", [this] { ++presses; });
  // The opening frame took one step of the fixture's 0.02.
  const float alpha = Logo().Alpha;
  world->Seconds(30.0f);
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(Logo().Alpha, alpha);
}

TEST_F(SplashScreenTest, PlaysItsClipOnceWhenShownAndHoldsTheLastFrameWhileFading) {
  Open(0.02f, true);
  RegisterAction("SplashTestNext", [this] { ++presses; });
  world->Frames(55);
  EXPECT_EQ(Logo().Alpha, 1.0f);
  EXPECT_TRUE(Logo().IsPlaying) << "the clip plays once the logo is fully shown";
  // Ten frames at ten frames a second: the clip ends after about a second.
  world->Frames(40);
  EXPECT_EQ(Logo().Alpha, 1.0f) << "still shown while the clip plays";
  EXPECT_EQ(presses, 0);
  int fadingFrames = 0;
  for (int frame = 0; frame < 200 && presses == 0; ++frame) {
    world->Frame();
    if (Logo().Alpha < 1.0f && presses == 0) {
      ++fadingFrames;
      EXPECT_FALSE(Logo().IsPlaying);
      EXPECT_EQ(Logo().CurrentFrame, SplashScreen::kHeldFrame);
    }
  }
  EXPECT_NEAR(fadingFrames, 50, 2);
  EXPECT_EQ(presses, 1);
}

TEST_F(SplashScreenTest, TheButtonOfTheSceneMovesOnToTheNextScreen) {
  Open(0.1f, false);
  ScreenTestWorld::Component<UIButton>("Button").Action = "LoadLevelMainMenu";
  world->Frames(30);
  EXPECT_TRUE(ScreenTestWorld::Holds("MainMenuMarker"));
  EXPECT_FALSE(ScreenTestWorld::Holds("SplashLogo"));
}

}  // namespace
}  // namespace TarnEngine::Testing
