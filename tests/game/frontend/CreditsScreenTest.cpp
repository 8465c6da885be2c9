// The credits crawl on the fixture credits screen through the real systems: where the
// pictures start, the crawl's timeline, and leaving it with a key at any moment.
#include "game/frontend/CreditsScreen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "tests/game/frontend/ScreenTestWorld.h"

namespace TarnEngine::Testing {
namespace {

class CreditsScreenTest : public ::testing::Test {
 protected:
  void Open() {
    world.reset();
    world.emplace(std::vector<SceneFile>{{"Credits", FixtureScene("CreditsCrawl")},
                                         {"MainMenu", MarkerScene("MainMenuMarker")}});
    world->Start("Credits");
  }
  static TransformComponent& Place(const std::string& name) {
    return ScreenTestWorld::Component<TransformComponent>(name);
  }
  static GraphicsComponent& Picture(const std::string& name) {
    return ScreenTestWorld::Component<GraphicsComponent>(name);
  }

  std::optional<ScreenTestWorld> world;
};

TEST_F(CreditsScreenTest, ThePicturesStartInPlaceUnlit) {
  Open();
  // The opening frame has already moved the crawl by one step.
  const TransformComponent& credits = Place("credits");
  EXPECT_FLOAT_EQ(credits.RotX, 1.221f);
  EXPECT_NEAR(credits.ZIndex, -380000 + 133, 1);
  EXPECT_NEAR(credits.Translate.y, -12.0f + 0.005f, 1e-5f);
  EXPECT_EQ(credits.Translate.x, 0.0f);
  EXPECT_NEAR(Place("Logo").ZIndex, -195000 + 133, 1);
  EXPECT_TRUE(Picture("Logo").IsVisible);
  EXPECT_EQ(Picture("Logo").Alpha, 1.0f);
  EXPECT_EQ(Picture("Thankyou").Alpha, 0.0f);
  for (const char* picture : {"credits", "Logo", "Thankyou"}) {
    EXPECT_EQ(Picture(picture).material.flags, 1) << picture;
  }
}

TEST_F(CreditsScreenTest, TheCrawlRecedesTheLogoFadesAndTheThanksComeUp) {
  Open();
  struct Moment {
    float at;  // seconds since the screen opened
    bool logoShown;
    bool creditsShown;
    bool thanksShown;
    bool emitting;
  };
  // The logo fades from about 9.4 s (4 s long), the thank-you from about 63.8 s and is
  // shown at 0.7 after 5.6 s more; the crawl is hidden from 75 s.
  const Moment timeline[] = {
      {5.0f, true, true, false, false},   {11.0f, true, true, false, false}, {14.0f, false, true, false, false},
      {63.0f, false, true, false, false}, {68.0f, false, true, false, false}, {70.0f, false, true, true, true},
      {76.0f, false, false, true, true},  {120.0f, false, false, true, true},
  };
  float now = ScreenTestWorld::kDt;
  for (const Moment& m : timeline) {
    while (now < m.at) {
      world->Frame();
      now += ScreenTestWorld::kDt;
    }
    const std::string label = "at " + std::to_string(m.at) + " s";
    EXPECT_EQ(Picture("Logo").IsVisible, m.logoShown) << label;
    EXPECT_EQ(Picture("credits").IsVisible, m.creditsShown) << label;
    EXPECT_EQ(Place("Thankyou").ZIndex == CreditsScreen::kThanksFrontZIndex, m.thanksShown) << label;
    EXPECT_EQ(ScreenTestWorld::Component<ParticleEmitter>("Environment").Emitting, m.emitting) << label;
    // About 0.8 units of depth (the per-frame truncation makes it a little uneven) and
    // 0.3 units of height a second.
    EXPECT_NEAR(Place("credits").ZIndex, -380000 + 8000 * m.at, 2500) << label;
    EXPECT_NEAR(Place("credits").Translate.y, -12.0f + 0.3f * m.at, 0.02f) << label;
  }
  EXPECT_EQ(Picture("Thankyou").Alpha, 1.0f);
  // Nothing happens by itself at the end.
  EXPECT_TRUE(ScreenTestWorld::Holds("CreditsScreen"));
}

TEST_F(CreditsScreenTest, AKeyOrPadButtonGoesBackToTheMenuAtAnyMoment) {
  struct Case {
    Press press;
    float after;
    bool leaves;
  };
  const Case cases[] = {
      {KeyPress("Enter", 0x0D), 0.0f, true},
      {KeyPress("Enter", 0x0D), 10.0f, true},
      {KeyPress("Enter", 0x0D), 90.0f, true},
      {KeyPress("Space", 0x20), 3.0f, true},
      {KeyPress("Escape", 0x1B), 66.0f, true},
      {PadPress("pad B", 1, GamepadButton::B), 1.0f, true},
      {PadPress("pad Start", 1, GamepadButton::START), 1.0f, true},
      {KeyPress("T", 0x54), 1.0f, false},
      {PadPress("pad A", 1, GamepadButton::A), 1.0f, false},
  };
  for (const Case& c : cases) {
    Open();
    world->PlugPad(1);
    world->Seconds(c.after);
    world->Do(c.press);
    const std::string label = std::string(c.press.label) + " after " + std::to_string(c.after) + " s";
    EXPECT_EQ(ScreenTestWorld::Holds("MainMenuMarker"), c.leaves) << label;
    EXPECT_EQ(ScreenTestWorld::Holds("CreditsScreen"), !c.leaves) << label;
  }
}

}  // namespace
}  // namespace TarnEngine::Testing
