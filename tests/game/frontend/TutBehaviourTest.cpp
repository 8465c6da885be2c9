// The tutorial pages on the fixture tutorial screen through the real systems, with the
// checkout's sprite sheets: the page order, each page shown to its own last frame, and
// the keys that move on to character select.
#include "game/frontend/TutBehaviour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "tests/game/frontend/ScreenTestWorld.h"

namespace TarnEngine::Testing {
namespace {

class TutBehaviourTest : public ::testing::Test {
 protected:
  void Open() {
    world.reset();
    world.emplace(std::vector<SceneFile>{{"Tutorial", FixtureScene("TutorialPages")},
                                         {"CharacterScreen", MarkerScene("CharacterScreenMarker")}});
    world->Start("Tutorial");
  }
  static GraphicsComponent& Page() { return ScreenTestWorld::Component<GraphicsComponent>("Tutorial"); }

  std::optional<ScreenTestWorld> world;
};

TEST_F(TutBehaviourTest, PagesPlayInOrderEachToItsLastFrameForAsLongAsThePlayerWaits) {
  Open();
  const std::vector<std::string> order = {"TutorialAni", "TutorialJAni", "Tutorial2Ani", "Tutorial3Ani",
                                          "Tutorial4Ani"};
  EXPECT_EQ(Page().ClipName, "tutorial");
  std::vector<std::string> shown = {Page().TextureName};
  // The last frame each page reached, per page shown.
  std::vector<int> lastFrame = {0};
  // Two rounds of all five pages, at the fixture's 8 frames a second.
  for (int frame = 0; frame < 60 * 30; ++frame) {
    world->Frame();
    if (Page().TextureName != shown.back()) {
      // Turned before this frame's advance: the new page shows its first frame.
      EXPECT_LT(Page().CurrentFrame, 1.0f) << "a page starts at its first frame";
      shown.push_back(Page().TextureName);
      lastFrame.push_back(0);
    }
    lastFrame.back() = std::max(lastFrame.back(), static_cast<int>(std::trunc(Page().CurrentFrame)));
  }
  ASSERT_GE(shown.size(), 11u);
  for (size_t i = 0; i + 1 < shown.size(); ++i) {
    EXPECT_EQ(shown[i], order[i % order.size()]) << "page " << i;
    // Every frame of the page's clip is shown, and the clip never starts over.
    const auto& clips = world->graphics->textureInfo.clips.at(shown[i]);
    ASSERT_EQ(clips.size(), 1u) << shown[i];
    const ClipRange range = clips.begin()->second;
    EXPECT_EQ(lastFrame[i], static_cast<int>(range.last - range.first)) << "page " << i << " " << shown[i];
  }
}

TEST_F(TutBehaviourTest, APageThatIsNoTutorialPageStartsOverAtTheFirst) {
  Open();
  Page().TextureName = "abyss";
  Page().CurrentFrame = 30.0f;
  world->Frame();
  EXPECT_EQ(Page().TextureName, "TutorialAni");
  EXPECT_EQ(Page().ClipName, "tutorial");
}

TEST_F(TutBehaviourTest, EnterTKeypad0OrAOrStartMovesOnToCharacterSelect) {
  struct Case {
    Press press;
    bool leaves;
  };
  const Case cases[] = {
      {KeyPress("Enter", 0x0D), true},
      {KeyPress("T", 0x54), true},
      {KeyPress("keypad 0", 0x60), true},
      {PadPress("pad A", 0, GamepadButton::A), true},
      {PadPress("pad Start", 0, GamepadButton::START), true},
      {KeyPress("Y", 0x59), false},
      {KeyPress("Space", 0x20), false},
      {PadPress("pad B", 0, GamepadButton::B), false},
  };
  for (const Case& c : cases) {
    Open();
    world->PlugPad(0);
    world->Seconds(1.0f);
    world->Do(c.press);
    EXPECT_EQ(ScreenTestWorld::Holds("CharacterScreenMarker"), c.leaves) << c.press.label;
    EXPECT_EQ(ScreenTestWorld::Holds("Tutorial"), !c.leaves) << c.press.label;
  }
}

}  // namespace
}  // namespace TarnEngine::Testing
