// The character and level choice on the fixture screen, driven by keys and scripted
// pads through the real systems: picking, readying, the pan to the level stage, the
// level list, leaving, and a screen whose objects are missing.
#include "game/frontend/CharacterScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/input/Gamepad.h"
#include "game/gameplay/MatchState.h"
#include "tests/game/frontend/ScreenTestWorld.h"

namespace TarnEngine::Testing {
namespace {

// Player 1's and player 2's keys and Escape, as the tests tap them through the world; a player
// without a plugged pad uses its own set.
constexpr int32_t kP1Left = 0x41;     // A
constexpr int32_t kP1Right = 0x44;    // D
constexpr int32_t kP1Up = 0x57;       // W
constexpr int32_t kP1Shoot = 0x54;    // T
constexpr int32_t kP1Snatch = 0x59;   // Y
constexpr int32_t kP2Left = 0x25;     // Left arrow
constexpr int32_t kP2Right = 0x27;    // Right arrow
constexpr int32_t kP2Down = 0x28;     // Down arrow
constexpr int32_t kP2Shoot = 0x60;    // keypad 0
constexpr int32_t kP2Snatch = 0x6E;   // keypad .
constexpr int32_t kEscape = 0x1B;

// The fixture screen as "CharacterScreen", a main menu, and one scene per level name
// holding a "LevelBehaviour" object and a marker named after the level.
std::vector<SceneFile> ScreenScenes(const std::vector<std::string>& levels) {
  // The character screen comes from the "CharacterSelect" fixture, and the main menu is a lone
  // marker so leaving can be detected with Holds("MainMenuMarker").
  std::vector<SceneFile> scenes = {{"CharacterScreen", FixtureScene("CharacterSelect")},
                                   {"MainMenu", MarkerScene("MainMenuMarker")}};
  for (const std::string& level : levels) {
    // Joining two marker scenes gives one level file with two objects, e.g. "Volcano" holds
    // LevelBehaviour and VolcanoMarker, so a test can tell which level was started.
    scenes.push_back({level, MarkerScene("LevelBehaviour") + MarkerScene(level + "Marker")});
  }
  return scenes;
}

class CharacterScreenTest : public ::testing::Test {
 protected:
  // Opens the screen with these levels in .play (one per line, as the game writes it)
  // and waits out the input delay.
  void Open(const std::vector<std::string>& levels = {"Abyss", "Icy", "Volcano"}, bool settle = true,
            std::vector<int32_t> padsPlugged = {}) {
    // The level names are joined one per line, so the default gives "Abyss\nIcy\nVolcano\n".
    std::string play;
    for (const std::string& level : levels) play += level + "\n";
    // Each call builds a new world, so the loops that call Open once per case start every case
    // from a fresh screen.
    world.reset();
    world.emplace(ScreenScenes(levels), play);
    // Pads are plugged before Start, so the ready prompts read "StartA" from the first frame, as
    // the pad test checks right after opening.
    for (int32_t pad : padsPlugged) world->PlugPad(pad);
    world->Start("CharacterScreen");
    // 0.6 s outlasts the input delay: taps after 0.45 s are ignored and taps after 0.55 s count.
    if (settle) world->Seconds(0.6f);
  }
  // Lookups go by object name through ScreenTestWorld's static Component, which is why these
  // helpers can be static.
  static CharacterScreen& Screen() { return ScreenTestWorld::Component<CharacterScreen>("CharacterScreen"); }
  static GraphicsComponent& Picture(const std::string& name) {
    return ScreenTestWorld::Component<GraphicsComponent>(name);
  }
  // A key tap, then long enough for a portrait swap to finish.
  void Step(int32_t key) {
    world->Tap(key);
    // 0.25 s lets the portrait swap started by the tap finish before the next step or check.
    world->Seconds(0.25f);
  }
  void ReadyBoth() {
    Step(kP1Shoot);
    Step(kP2Shoot);
  }
  // The camera's height tells the stage: 0 on the characters and -18 once the pan to the levels
  // has ended.
  float CameraY() { return ScreenTestWorld::Component<TarnCamera>("Camera").Position.y; }

  // An optional so Open can rebuild the world inside one test.
  std::optional<ScreenTestWorld> world;
};

TEST_F(CharacterScreenTest, TheFirstHalfSecondIgnoresInput) {
  struct Case {
    float waitBefore;
    int32_t expectedSelection;
  };
  // A tap at 0.45 s is still ignored and one at 0.55 s moves the selection, so the delay ends
  // between them; 0.7 s afterwards leaves time for the step to show.
  for (const Case& c : {Case{0.0f, 0}, Case{0.3f, 0}, Case{0.45f, 0}, Case{0.55f, 1}, Case{2.0f, 1}}) {
    Open({"Abyss"}, /*settle=*/false);
    world->Seconds(c.waitBefore);
    world->Tap(kP1Right);
    world->Seconds(0.7f);
    EXPECT_EQ(Screen().selection[0], c.expectedSelection) << "pressed after " << c.waitBefore << " s";
  }
}

TEST_F(CharacterScreenTest, SelectionsWrapBothWaysAndShowTheCharacter) {
  struct Case {
    std::vector<int32_t> keys;
    int32_t selection;
    const char* preview;
    const char16_t* name;
  };
  // Eight selections, 0 to 7, with 7 the random card; Left from 0 wraps to 7, and eight Rights
  // come round to 0 while seven stop at 7.
  const Case cases[] = {
      {{kP1Left}, 7, "RandomAni", u"RANDOM"},
      {{kP1Left, kP1Left}, 6, "AlpacaAni", u"ALPACA"},
      {{kP1Right}, 1, "GrannyAni", u"GRANNY"},
      {{kP1Left, kP1Right}, 0, "AuntieAni", u"AUNTIE"},
      {{kP1Right, kP1Right, kP1Right, kP1Right, kP1Right, kP1Right, kP1Right, kP1Right}, 0, "AuntieAni", u"AUNTIE"},
      {{kP1Right, kP1Right, kP1Right, kP1Right, kP1Right, kP1Right, kP1Right}, 7, "RandomAni", u"RANDOM"},
  };
  for (const Case& c : cases) {
    Open();
    for (int32_t key : c.keys) Step(key);
    const std::string label = "after " + std::to_string(c.keys.size()) + " steps to " + std::to_string(c.selection);
    EXPECT_EQ(Screen().selection[0], c.selection) << label;
    EXPECT_EQ(Screen().selection[1], 0) << label;
    EXPECT_EQ(Picture("player1Ani").TextureName, c.preview) << label;
    EXPECT_EQ(Picture("player2Ani").TextureName, "AuntieAni") << label;
    // Each of these panels shows the selection as its frame number, e.g. frame 6 for the alpaca.
    for (const char* panel : {"P1Select1", "P1Select2", "SkillsP1", "Star"}) {
      EXPECT_EQ(Picture(panel).CurrentFrame, static_cast<float>(c.selection)) << panel << " " << label;
    }
    EXPECT_EQ(ScreenTestWorld::Component<FontComponent>("Player1Name").Text, c.name) << label;
    EXPECT_EQ(ScreenTestWorld::Component<FontComponent>("Player2Name").Text, u"AUNTIE") << label;
  }
}

TEST_F(CharacterScreenTest, ThePortraitSlidesOutwardAndComesBackInFront) {
  Open();
  for (int32_t p : {0, 1}) {
    const std::string side = p == 0 ? "P1" : "P2";
    TransformComponent& first = ScreenTestWorld::Component<TransformComponent>(side + "Select1");
    TransformComponent& second = ScreenTestWorld::Component<TransformComponent>(side + "Select2");
    const Vec2 rest = first.Translate;
    ASSERT_LT(first.ZIndex, second.ZIndex) << side << ": the first portrait starts in front";

    world->Tap(p == 0 ? kP1Right : kP2Right);
    // The back portrait shows the new character at once; the front one still the old.
    EXPECT_EQ(Picture(side + "Select2").CurrentFrame, 1.0f) << side;
    EXPECT_EQ(Picture(side + "Select1").CurrentFrame, 0.0f) << side;
    // Keeps the signed offset of largest size, so the expectation checks both distance and side.
    float farthest = 0.0f;
    // Fifteen frames cover the slide out and back, as the checks after the loop show the portrait
    // at rest again.
    for (int i = 0; i < 15; ++i) {
      const float offset = second.Translate.x - rest.x;
      if (std::abs(offset) > std::abs(farthest)) farthest = offset;
      world->Frame();
    }
    // Player 1's portraits slide out to the left edge, player 2's to the right.
    EXPECT_NEAR(farthest, p == 0 ? -5.0f : 5.0f, 0.1f) << side;
    // After the swap the z-order is reversed, so the next step slides the other portrait.
    EXPECT_LT(second.ZIndex, first.ZIndex) << side << ": the new portrait is in front";
    EXPECT_EQ(second.Translate.x, rest.x) << side;
    EXPECT_EQ(second.Translate.y, rest.y) << side;
    EXPECT_EQ(Picture(side + "Select1").CurrentFrame, 1.0f) << side;
    EXPECT_EQ(Picture(side + "Select2").CurrentFrame, 1.0f) << side;
  }
}

TEST_F(CharacterScreenTest, ReadyingStoresTheClassAnnouncesAndLocksTheCard) {
  struct Row {
    int32_t characterClass;
    const char* announcer;
  };
  // The rows follow the selection order: selection i readies class i + 1 with that character's
  // announcer line.
  const Row table[] = {{1, "Kopi-soh"}, {2, "AhMaZone"}, {3, "Moleman"}, {4, "FishAman"},
                       {5, "Scarlett"}, {6, "Discharge"}, {7, "Alpaca"}};
  Open();
  AudioComponent& voice = ScreenTestWorld::Component<AudioComponent>("P1Ready");
  // Each row readies, checks that a step is ignored, takes the pick back, then steps Right to the
  // next row's character.
  for (const Row& row : table) {
    Step(kP1Shoot);
    EXPECT_TRUE(Screen().ready[0]) << row.announcer;
    EXPECT_EQ(chosenClass[0], row.characterClass) << row.announcer;
    EXPECT_EQ(chosenClass[1], 0) << row.announcer;
    EXPECT_EQ(voice.AudioName, row.announcer);
    EXPECT_EQ(voice.AudioVolume, 1.0f) << row.announcer;
    EXPECT_EQ(Picture("P1Ready").ClipName, "Standby") << row.announcer;
    EXPECT_EQ(Picture("player1Ani").ClipName, "walk") << row.announcer;
    for (const char* portrait : {"P1Select1", "P1Select2"}) {
      EXPECT_EQ(Picture(portrait).ClipName, "Freeze") << portrait << " " << row.announcer;
      EXPECT_EQ(Picture(portrait).CurrentFrame, 1.0f) << portrait << " " << row.announcer;
      EXPECT_FALSE(Picture(portrait).IsPlaying) << portrait << " " << row.announcer;
    }
    // A ready player's steps are ignored until it takes the pick back.
    Step(kP1Right);
    // The Right tapped while ready left the selection where it was, one below the class number.
    EXPECT_EQ(Screen().selection[0], row.characterClass - 1) << row.announcer;

    Step(kP1Snatch);
    EXPECT_FALSE(Screen().ready[0]) << row.announcer;
    EXPECT_EQ(Picture("P1Ready").ClipName, "StartKey1") << row.announcer;
    EXPECT_EQ(Picture("player1Ani").ClipName, "idle") << row.announcer;
    EXPECT_EQ(Picture("P1Select1").ClipName, "Move") << row.announcer;
    EXPECT_EQ(Picture("P1Select1").CurrentFrame, static_cast<float>(row.characterClass - 1)) << row.announcer;
    // Moves to the next character for the next row; after the last row this reaches the random
    // card, which no row reads.
    Step(kP1Right);
  }
}

TEST_F(CharacterScreenTest, RandomGivesEveryClassIncludingTheSecretEighth) {
  // A fixed seed makes the 400 draws the same on every run.
  SeedRandomStreams(7);
  Open();
  Step(kP1Left);
  ASSERT_EQ(Screen().selection[0], CharacterScreen::kRandomSelection);
  std::map<int32_t, int> seen;
  for (int draw = 0; draw < 400; ++draw) {
    // Tapping without waiting is enough here, since readying and taking back need no portrait
    // swap; each draw is one ready and one unready.
    world->Tap(kP1Shoot);
    ++seen[chosenClass[0]];
    EXPECT_EQ(ScreenTestWorld::Component<AudioComponent>("P1Ready").AudioName, "Random");
    world->Tap(kP1Snatch);
  }
  for (int32_t characterClass = 1; characterClass <= 8; ++characterClass) {
    // 50 expected of each; far below that means a class is starved.
    EXPECT_GT(seen[characterClass], 25) << "class " << characterClass;
  }
  // The check loop's operator[] has already added classes 1 to 8, so a size of 8 means no other
  // class was ever drawn.
  EXPECT_EQ(seen.size(), 8u) << "only classes 1-8 come up";
}

TEST_F(CharacterScreenTest, APlayerWithAPadReadiesWithAOrStartAndOneWithoutWithTheSlotKeys) {
  const Press t = KeyPress("T", kP1Shoot);
  const Press keypad0 = KeyPress("keypad 0", kP2Shoot);
  struct Case {
    std::vector<int32_t> padsPlugged;
    Press press;
    std::array<bool, 2> ready;
  };
  // With pad 1 plugged only player 2 uses a pad, which is why T still readies player 1 in that
  // case.
  const Case cases[] = {
      {{}, t, {true, false}},
      {{}, keypad0, {false, true}},
      {{0}, PadPress("pad A", 0, GamepadButton::A), {true, false}},
      {{0}, PadPress("pad Start", 0, GamepadButton::START), {true, false}},
      {{0}, PadPress("pad B", 0, GamepadButton::B), {false, false}},
      {{0, 1}, PadPress("pad 2 A", 1, GamepadButton::A), {false, true}},
      // With its pad plugged, a player's keys do nothing.
      {{0}, t, {false, false}},
      {{1}, t, {true, false}},
      {{0, 1}, keypad0, {false, false}},
  };
  for (const Case& c : cases) {
    Open({"Abyss"}, true, c.padsPlugged);
    const std::string label = std::string(c.press.label) + " with " + std::to_string(c.padsPlugged.size()) + " pads";
    for (int32_t p : {0, 1}) {
      // Pad numbers match player numbers: pad 0 is player 1's and pad 1 player 2's.
      const bool hasPad = std::find(c.padsPlugged.begin(), c.padsPlugged.end(), p) != c.padsPlugged.end();
      const std::string prompt = hasPad ? "StartA" : (p == 0 ? "StartKey1" : "StartKey2");
      EXPECT_EQ(Picture(p == 0 ? "P1Ready" : "P2Ready").ClipName, prompt) << label;
    }
    world->Do(c.press);
    // One frame lets the screen read the press before the ready flags are checked.
    world->Frame();
    EXPECT_EQ(Screen().ready[0], c.ready[0]) << label;
    EXPECT_EQ(Screen().ready[1], c.ready[1]) << label;
  }
}

TEST_F(CharacterScreenTest, APadStepsWithTheDpadAndOncePerStickPush) {
  // A d-pad tap steps once, like a key.
  Open({"Abyss"}, true, {0});
  world->PadTap(0, GamepadButton::DPAD_RIGHT);
  world->Seconds(0.3f);
  EXPECT_EQ(Screen().selection[0], 1);
  // The stick held over for a second moves once.
  world->PadButtons(0, 0, -30000);
  world->Seconds(1.0f);
  world->PadButtons(0, 0, 0);
  world->Seconds(0.3f);
  EXPECT_EQ(Screen().selection[0], 0);
}

TEST_F(CharacterScreenTest, BothReadyPansDownToTheLevelsAndBackTakesOnePlayerBack) {
  Open();
  Step(kP1Shoot);
  EXPECT_EQ(Screen().stage, CharacterScreen::kCharacters);
  // The second ready switches the stage at once, without waiting for a frame of delay.
  world->Tap(kP2Shoot);
  EXPECT_EQ(Screen().stage, CharacterScreen::kLevels);
  FontComponent& levelText = ScreenTestWorld::Component<FontComponent>("LevelText");
  EXPECT_EQ(levelText.Text, u"Abyss");
  EXPECT_FALSE(levelText.IsVisible) << "shown when the camera arrives";
  EXPECT_EQ(Picture("LevelDisplay").TextureName, "Level_Abyss1");
  // Text does not pan with the camera: the names leave with the character stage.
  FontComponent& name = ScreenTestWorld::Component<FontComponent>("Player1Name");
  EXPECT_FALSE(name.IsVisible);

  world->Seconds(0.5f);
  // The pan takes about a second, so half a second in the camera is near -9 of -18.
  EXPECT_NEAR(CameraY(), -9.0f, 0.5f) << "halfway down";
  // Input waits for the pan.
  world->Tap(kP1Left);
  // The Left tapped mid-pan is dropped, not queued: the index stays 0.
  EXPECT_EQ(Screen().levelIndex, 0);
  world->Seconds(0.6f);
  EXPECT_EQ(CameraY(), -18.0f);
  EXPECT_TRUE(levelText.IsVisible);

  // Player 2 taking its pick back returns both to the characters but leaves player 1 ready.
  world->Tap(kP2Snatch);
  EXPECT_EQ(Screen().stage, CharacterScreen::kCharacters);
  EXPECT_TRUE(Screen().ready[0]);
  EXPECT_FALSE(Screen().ready[1]);
  EXPECT_FALSE(levelText.IsVisible);
  EXPECT_EQ(Picture("P2Ready").ClipName, "StartKey2");
  world->Seconds(0.5f);
  EXPECT_NEAR(CameraY(), -9.0f, 0.5f) << "halfway back up";
  EXPECT_FALSE(name.IsVisible);
  world->Seconds(0.6f);
  EXPECT_EQ(CameraY(), 0.0f);
  EXPECT_TRUE(name.IsVisible);
}

TEST_F(CharacterScreenTest, LeftGoesForwardThroughTheLevelsAndRightBack) {
  const std::vector<std::string> nine = {"L0", "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8"};
  struct Case {
    std::vector<int32_t> keys;
    int32_t index;
  };
  // Left steps forward and Right back, with either player's keys; Right from the first wraps to
  // the ninth, and nine Lefts come round to the first.
  const Case cases[] = {
      {{kP1Left}, 1},
      {{kP2Left, kP2Left}, 2},
      {{kP1Right}, 8},
      {{kP1Right, kP2Left}, 0},
      {{kP1Left, kP1Left, kP1Left, kP1Left, kP1Left, kP1Left, kP1Left, kP1Left, kP1Left}, 0},
  };
  // The pictures go by index, not by level name, so "L0" shows "Level_Abyss1".
  const char* pictures[] = {"Level_Abyss1",   "Level_Abyss2",   "Level_Icy1",  "Level_Icy2",
                            "Level_Volcano1", "Level_Volcano2", "Level_Wind1", "Level_Wind2"};
  for (const Case& c : cases) {
    Open(nine);
    ReadyBoth();
    // ReadyBoth's steps plus 1.1 s let the pan end so the level keys are read.
    world->Seconds(1.1f);
    for (int32_t key : c.keys) world->Tap(key);
    world->Frame();
    // The case's position in the array labels its failures.
    const std::string label = "case " + std::to_string(&c - cases);
    EXPECT_EQ(Screen().levelIndex, c.index) << label;
    // The names are plain ASCII, so widening each char gives the expected text.
    EXPECT_EQ(ScreenTestWorld::Component<FontComponent>("LevelText").Text,
              std::u16string(nine[c.index].begin(), nine[c.index].end()))
        << label;
    // Eight pictures: a ninth level shows none.
    EXPECT_EQ(Picture("LevelDisplay").IsVisible, c.index < 8) << label;
    if (c.index < 8) {
      EXPECT_EQ(Picture("LevelDisplay").TextureName, pictures[c.index]) << label;
    }
  }
}

TEST_F(CharacterScreenTest, ConfirmingStartsTheLevelAndRemembersItsName) {
  Open();
  ReadyBoth();
  world->Seconds(1.1f);
  // Two Lefts from Abyss reach Volcano, the third name in .play.
  world->Tap(kP2Left);
  world->Tap(kP2Left);
  world->Tap(kP1Shoot);
  EXPECT_EQ(currentLevelName, "Volcano");
  EXPECT_TRUE(ScreenTestWorld::Holds("VolcanoMarker"));
  EXPECT_TRUE(ScreenTestWorld::Holds("LevelBehaviour"));
  EXPECT_FALSE(ScreenTestWorld::Holds("CharacterScreen"));
  // A few frames of the loaded level check it runs once the screen is gone.
  world->Frames(3);
}

TEST_F(CharacterScreenTest, EscapeLeavesToTheMainMenuFromEitherStage) {
  enum When { OnOpening, OnCharacters, WhilePanning, OnLevels };
  for (When when : {OnOpening, OnCharacters, WhilePanning, OnLevels}) {
    // OnOpening skips the settle, so Escape is pressed during the input delay and still leaves.
    Open({"Abyss"}, /*settle=*/when != OnOpening);
    // WhilePanning readies both and presses Escape right away, before the camera arrives.
    if (when != OnOpening && when != OnCharacters) ReadyBoth();
    if (when == OnLevels) world->Seconds(1.1f);
    world->Tap(kEscape);
    EXPECT_TRUE(ScreenTestWorld::Holds("MainMenuMarker")) << "case " << when;
    EXPECT_FALSE(ScreenTestWorld::Holds("CharacterScreen")) << "case " << when;
  }
}

TEST_F(CharacterScreenTest, EmptyLevelEntriesAreNotOfferedAndNoLevelsStartsNothing) {
  struct Case {
    std::string play;
    std::vector<std::string> offered;
  };
  // Blank lines and surrounding spaces are dropped, a space separates names just as a new line
  // does, and empty text offers nothing.
  const Case cases[] = {
      {"A\nB\n", {"A", "B"}},
      {"\n\nA\n\n  B  \n\n", {"A", "B"}},
      {"A B", {"A", "B"}},
      {"\n", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    world.reset();
    world.emplace(ScreenScenes({"A", "B"}), c.play);
    world->Start("CharacterScreen");
    world->Seconds(0.6f);
    EXPECT_EQ(Screen().levelNames, c.offered) << c.play;
    ReadyBoth();
    world->Seconds(1.1f);
    // Four Lefts and an Up move the index, which must still point at an offered name.
    for (int i = 0; i < 4; ++i) world->Tap(kP1Left);
    world->Tap(kP1Up);
    // The check is skipped when nothing is offered, so an empty list is never indexed.
    EXPECT_TRUE(c.offered.empty() || !Screen().levelNames[Screen().levelIndex].empty()) << c.play;
    // Confirming with no levels leaves the screen in place; otherwise the level scene loads.
    world->Tap(kP1Shoot);
    // With nothing to start the screen stays.
    EXPECT_EQ(ScreenTestWorld::Holds("CharacterScreen"), c.offered.empty()) << c.play;
    EXPECT_EQ(ScreenTestWorld::Holds("LevelBehaviour"), !c.offered.empty()) << c.play;
  }
}

TEST_F(CharacterScreenTest, ARandomLevelIsAnyOfThemWithEqualChances) {
  SeedRandomStreams(11);
  Open();
  ReadyBoth();
  world->Seconds(1.1f);
  std::array<int, 3> picks{};
  for (int draw = 0; draw < 300; ++draw) {
    // Both players' keys draw a random level, alternated here.
    world->Tap(draw % 2 == 0 ? kP1Up : kP2Down);
    ++picks[static_cast<size_t>(Screen().levelIndex)];
  }
  for (size_t level = 0; level < picks.size(); ++level) {
    // 100 expected of each.
    EXPECT_GT(picks[level], 60) << "level " << level;
  }
  const int32_t index = Screen().levelIndex;
  // Lengths are compared because the text is UTF-16 while the names are std::string.
  EXPECT_EQ(ScreenTestWorld::Component<FontComponent>("LevelText").Text.size(),
            Screen().levelNames[static_cast<size_t>(index)].size());
}

TEST_F(CharacterScreenTest, AScreenWithoutItsObjectsStillPlaysThrough) {
  // A screen object with only a transform and the CharacterScreen component, none of the pictures,
  // voices or camera it drives.
  world.emplace(std::vector<SceneFile>{{"Bare", "\nGameObject Screen\nTag 0\nComponent TransformComponent\nScale\nx 1"
                                                "\ny 1\nTranslate\nx 0\ny 0\nRotation 0\nZIndex 0\nComponent "
                                                "CharacterScreen"},
                                       {"Abyss", MarkerScene("LevelBehaviour")}},
                "Abyss\n");
  world->Start("Bare");
  world->Seconds(0.6f);
  // Right, Left, Left ends on the random card, so player 1's class is anywhere from 1 to 8 while
  // player 2, still on selection 0, gets class 1.
  Step(kP1Right);
  Step(kP1Left);
  Step(kP1Left);
  ReadyBoth();
  EXPECT_GE(chosenClass[0], 1);
  EXPECT_LE(chosenClass[0], 8);
  EXPECT_EQ(chosenClass[1], 1);
  world->Seconds(1.1f);
  // With a single level, Left and the random Up both stay on Abyss.
  world->Tap(kP1Left);
  world->Tap(kP1Up);
  world->Tap(kP1Shoot);
  EXPECT_EQ(currentLevelName, "Abyss");
  EXPECT_TRUE(ScreenTestWorld::Holds("LevelBehaviour"));
}

}  // namespace
}  // namespace TarnEngine::Testing
