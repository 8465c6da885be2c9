// The four menus' own rules: the title menu's how-to-play panel and wallpapers, the
// options menu's full-screen box, the pause menu's resume, panel and lock, the quit
// prompt and the window's close button, and the replay event.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/core/Random.h"
#include "engine/object/NamedActions.h"
#include "engine/serialization/Serializer.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/MenuEvents.h"
#include "game/frontend/OptionsMenu.h"
#include "game/frontend/PauseMenu.h"
#include "game/frontend/QuitMenu.h"
#include "game/frontend/UIButton.h"
#include "game/frontend/UICheckBox.h"
#include "game/frontend/UISlider.h"
#include "tests/game/frontend/MenuTestWorld.h"

namespace TarnEngine::Testing {
namespace {

// The title screen: buttons, the hidden "HowToPlay" panel, two wallpapers, and its quit
// prompt (hidden) replacing "MainMenu".
struct TitleScreen {
  // The wallpapers are made before the menu, and the buttons after it and before the panel and the
  // quit prompt. Button i sits 0.3 below button i-1, so the buttons run from y 0.6 down to -0.6.
  // That makes Selection 1 the ToggleHowToPlay button and Selection 4 the PromptQuit button, which
  // the tests below rely on.
  explicit TitleScreen(MenuTestWorld& w) {
    w.MakeIndicator();
    GameObject& wallpaper = w.MakeUi("Wallpaper", {0.0f, 0.0f}, {2.0f, 2.0f});
    wallpaper.GetComponent<GraphicsComponent>().TextureName = "abyss";
    GameObject& wallpaper2 = w.MakeUi("Wallpaper2", {0.0f, 0.0f}, {2.0f, 2.0f});
    wallpaper2.GetComponent<GraphicsComponent>().TextureName = "volcano";
    menu = &w.MakeMenu<MainMenu>("MainMenu");
    const char* names[] = {"PlayGameButton", "HowToPlayButton", "OptionsButton", "CreditButton", "QuitGameButton"};
    const char* actions[] = {"NoAction", "ToggleHowToPlay", "NoAction", "NoAction", "PromptQuit"};
    for (int i = 0; i < 5; ++i) {
      w.MakeWidget<UIButton>(names[i], actions[i], {0.45f, 0.6f - 0.3f * static_cast<float>(i)});
    }
    w.MakeHowToPlayPanel();
    // The prompt is told to hide "MainMenu" while it is up and to give it back when it is
    // cancelled.
    quit = &w.MakeQuitPrompt("MainMenu");
  }
  MainMenu* menu;
  QuitMenu* quit;
};

// A level's menus: the pause menu with its panel, and the quit prompt replacing it.
struct LevelMenus {
  // The buttons sit at y 0.4, 0.1, -0.2 and -0.5. Selection 0 fires Resume and Selection 2 opens
  // the how-to-play panel.
  explicit LevelMenus(MenuTestWorld& w) {
    w.MakeIndicator();
    pause = &w.MakeMenu<PauseMenu>("PauseMenu");
    const char* names[] = {"ButtonResume", "ButtonMenu", "ButtonHowToPlay", "QuitGameButton"};
    const char* actions[] = {"Resume", "NoAction", "ToggleHowToPlay", "PromptQuit"};
    for (int i = 0; i < 4; ++i) {
      w.MakeWidget<UIButton>(names[i], actions[i], {0.0f, 0.4f - 0.3f * static_cast<float>(i)});
    }
    w.MakeHowToPlayPanel();
    quit = &w.MakeQuitPrompt("PauseMenu");
  }
  PauseMenu* pause;
  QuitMenu* quit;
};

// The player pauses a running match, as the level behaviour does it.
void PauseMatch(MenuTestWorld& w) {
  // The global flag is set before Pause is sent, so any handler that reads it during the message
  // already sees a paused match.
  gamePaused = true;
  w.world.Send(MessageType::Pause);
}

// A press and what it should do.
struct PressCase {
  const char* what;
  InputPress press;
  bool expected;
};

// Returns true only when every widget has ShowUi set and its picture visible, and the indicator is
// visible too. It stops at the first widget that is hidden.
bool MainWidgetsShown(MainMenu& menu) {
  for (size_t i = 0; i < menu.widgets.size(); ++i) {
    if (!menu.WidgetAt(i)->ShowUi || !Pooled<GraphicsComponent>::Resolve(menu.widgets[i].picture).IsVisible) {
      return false;
    }
  }
  return MenuTestWorld::PictureOf("MenuIndicator").IsVisible;
}

// Each case builds a fresh world, so no open panel, selection or lock carries over from one press
// to the next.
TEST(MainMenuTest, TheHowToPlayPanelOpensFromItsButtonAndClosesOnShootSnatchOrAnyPadButton) {
  // Whether the press closes the panel.
  const PressCase cases[] = {
      {"T", {Key::T}, true},
      {"Y", {Key::Y}, true},
      {"keypad 0", {Key::Keypad0}, true},
      {"keypad decimal point", {Key::KeypadDecimal}, true},
      {"pad 1 X", {0, 0, GamepadButton::X}, true},
      {"pad 2 Start", {0, 1, GamepadButton::START}, true},
      {"S", {Key::S}, false},
      {"Escape", {Key::Escape}, false},
  };
  for (const PressCase& c : cases) {
    MenuTestWorld w;
    TitleScreen title(w);
    MainMenu& menu = *title.menu;
    w.Start();
    // Selection 1 is HowToPlayButton, so confirming runs ToggleHowToPlay and opens the panel.
    menu.Selection = 1;
    w.ConfirmAndWait();
    ASSERT_TRUE(menu.HowToPlayShown()) << c.what;
    EXPECT_FALSE(MainWidgetsShown(menu)) << c.what;
    EXPECT_FALSE(MenuTestWorld::PictureOf("MenuIndicator").IsVisible) << c.what;
    EXPECT_TRUE(MenuTestWorld::PictureOf("MainMenu").IsVisible) << c.what << ": the menu's own picture stays";

    // While the panel is up the menu does not navigate.
    w.WaitForLock();
    w.PressOnce(Key::S);
    ASSERT_TRUE(menu.HowToPlayShown()) << c.what;
    EXPECT_EQ(menu.Selection, 1u) << c.what;

    w.PressOnce(c.press);
    // The panel is closed exactly when the case expects the press to close it. An ignored key must
    // leave it open.
    EXPECT_EQ(!menu.HowToPlayShown(), c.expected) << c.what;
    if (c.expected) {
      EXPECT_TRUE(MainWidgetsShown(menu)) << c.what;
    }
    EXPECT_EQ(menu.Selection, 1u) << c.what << ": closing does nothing else";
  }
}

// The alpha steps below show it rising by 1/960 per frame of 1/64 s, so a full fade takes 960
// frames, which is 15 s.
TEST(MainMenuTest, WallpapersCrossFadeEveryFifteenSeconds) {
  MenuTestWorld w;
  TitleScreen title(w);
  MainMenu& menu = *title.menu;
  w.Start();
  GraphicsComponent& front = MenuTestWorld::PictureOf("Wallpaper");
  GraphicsComponent& back = MenuTestWorld::PictureOf("Wallpaper2");
  // Seeding after Start makes every later wallpaper pick repeatable.
  SeedRandomStreams(7);

  // 7.5 s at 1/64 s per frame is 480 frames: the front fades in to 0.5 over the back.
  w.Frames(479);
  // After 479 frames the alpha is 479/960, just under the 0.5 reached at 480 frames.
  EXPECT_NEAR(front.Alpha, 479.0f / 960.0f, 1e-4f);
  EXPECT_EQ(front.TextureName, "abyss");
  EXPECT_EQ(back.TextureName, "volcano");
  w.Frames(2);
  // Half way: the front shows what was behind, the back gets a new wallpaper, and the
  // front fades out over it.
  EXPECT_EQ(front.TextureName, "volcano");
  // The back's new wallpaper is recorded so the test can check it holds until the next swap, then
  // moves to the front.
  const std::string next = back.TextureName;
  // After 481 frames the alpha is one step below 0.5, which shows the fade has turned around and
  // is now falling.
  EXPECT_NEAR(front.Alpha, 0.5f - 1.0f / 960.0f, 1e-4f);
  w.Frames(400);
  // After 881 frames in total the alpha is (960 - 881) / 960 = 79/960.
  EXPECT_NEAR(front.Alpha, (960.0f - 881.0f) / 960.0f, 1e-4f);
  EXPECT_EQ(back.TextureName, next);
  w.Frames(79);
  // Fifteen seconds: the front takes the new wallpaper and the timer starts again.
  EXPECT_EQ(front.TextureName, next);
  // After 960 frames in total the timer is back at its full interval.
  EXPECT_FLOAT_EQ(menu.wallpaperTimer, MainMenu::kChangeInterval);
  w.Frame();
  // One frame later the new cycle's fade-in has taken its first 1/960 step.
  EXPECT_NEAR(front.Alpha, 1.0f / 960.0f, 1e-4f);

  // Every wallpaper comes up about equally often.
  std::map<std::string, int> picks;
  constexpr int kChanges = 2000;
  for (int i = 0; i < kChanges; ++i) {
    // Four frames of 3.75 s make one change.
    w.Frames(4, 3.75f);
    ++picks[back.TextureName];
  }
  // All four wallpaper names must appear. Each is then expected about 500 times out of 2000,
  // within 100.
  ASSERT_EQ(picks.size(), 4u);
  for (const char* name : {"abyss", "Icemountain", "volcano", "wind"}) {
    EXPECT_NEAR(picks[name], kChanges / 4, kChanges / 20) << name;
  }
}

TEST(OptionsMenuTest, TheFullScreenBoxFollowsTheWindowEveryFrame) {
  MenuTestWorld w;
  w.MakeIndicator();
  OptionsMenu& menu = w.MakeMenu<OptionsMenu>("OptionsMenu");
  // This gap checks that the options menu sets its own indicator gap rather than the 0.02 default
  // shown in the last test.
  EXPECT_FLOAT_EQ(menu.indicatorGap, 0.96f);
  w.MakeWidget<UICheckBox>("SetFullScreen", "FullScreen", {0.3f, 0.0f});
  w.MakeWidget<UIButton>("BackToMenu", "NoAction", {0.3f, -0.3f});
  // The test starts windowed, so picture frame 0 means windowed and frame 1 means full screen.
  app.fullScreen = false;
  w.Start();
  GraphicsComponent& box = MenuTestWorld::PictureOf("SetFullScreen");
  enum Change { kNone, kConfirm, kWindowed, kFullScreen };
  struct Step {
    const char* what;
    Change change;
    float frame;
  };
  const Step steps[] = {
      {"windowed", kNone, 0.0f},
      {"checked by the box", kConfirm, 1.0f},
      {"windowed by the window, not the box", kWindowed, 0.0f},
      {"full screen again", kFullScreen, 1.0f},
  };
  for (const Step& s : steps) {
    // Here the app flag is changed directly, as the window would change it. The box must follow on
    // the next frame without being confirmed.
    if (s.change == kWindowed || s.change == kFullScreen) app.fullScreen = s.change == kFullScreen;
    if (s.change == kConfirm) {
      // The checkbox is the first widget, so T confirms it once the lock has passed.
      w.WaitForLock();
      w.PressOnce(Key::T);
    }
    w.Frame();
    EXPECT_EQ(box.CurrentFrame, s.frame) << s.what;
  }
}

// Enter and pad B confirm in other menus. They must not resume here, because only Escape, Start
// and Back do.
TEST(PauseMenuTest, PauseShowsPlayHidesAndEscapeStartOrBackResume) {
  // Whether the press resumes the match.
  const PressCase cases[] = {
      {"Escape", {Key::Escape}, true},
      {"pad 1 Start", {0, 0, GamepadButton::START}, true},
      {"pad 2 Back", {0, 1, GamepadButton::BACK}, true},
      {"Enter", {0x0D}, false},
      {"pad 1 B", {0, 0, GamepadButton::B}, false},
  };
  for (const PressCase& c : cases) {
    MenuTestWorld w;
    LevelMenus level(w);
    PauseMenu& pause = *level.pause;
    w.Start();
    EXPECT_FALSE(pause.Enable) << c.what << ": the scene's Play hides it";
    EXPECT_FALSE(MenuTestWorld::PictureOf("PauseMenu").IsVisible) << c.what;
    EXPECT_FALSE(MenuTestWorld::PictureOf("ButtonResume").IsVisible) << c.what;
    PauseMatch(w);
    EXPECT_TRUE(pause.Enable) << c.what;
    EXPECT_TRUE(MenuTestWorld::PictureOf("ButtonResume").IsVisible) << c.what;
    EXPECT_TRUE(MenuTestWorld::PictureOf("MenuIndicator").IsVisible) << c.what;
    w.Frame();

    w.PressOnce(c.press);
    EXPECT_EQ(!gamePaused, c.expected) << c.what;
    EXPECT_EQ(!pause.Enable, c.expected) << c.what;
    // Pausing and resuming never stop the scene itself. Only gamePaused and the menu's Enable
    // change.
    EXPECT_TRUE(scenePlaying) << c.what;
  }
}

TEST(PauseMenuTest, ResumeConfirmedFromTheMenuAndTheLockAtTheEndOfTheMatch) {
  MenuTestWorld w;
  LevelMenus level(w);
  PauseMenu& pause = *level.pause;
  // The scene system's resume event, as the real game registers it.
  RegisterAction("Resume", [&w] {
    scenePlaying = true;
    gamePaused = false;
    w.world.Send(MessageType::Play);
  });
  w.Start();
  PauseMatch(w);
  // Selection starts at 0, which is ButtonResume, so this confirm fires the Resume action
  // registered above.
  w.ConfirmAndWait();
  EXPECT_FALSE(gamePaused);
  EXPECT_FALSE(pause.Enable);

  // The match ends: the level behaviour locks the menu and puts it away through the
  // hook the pause menu's pool installed.
  PauseMatch(w);
  ASSERT_TRUE(pause.Enable);
  ASSERT_NE(matchScreenHooks.lockPauseMenu, nullptr);
  // The hook is given the pause menu's own handle, looked up by name in the current scene.
  matchScreenHooks.lockPauseMenu(currentScene->FindObjectHandle("PauseMenu"));
  EXPECT_TRUE(pause.locked);
  gamePaused = false;
  w.world.Send(MessageType::Play);
  // The match is paused three times, with 20 frames after each, and the locked menu must stay
  // hidden every time.
  for (int attempt = 0; attempt < 3; ++attempt) {
    PauseMatch(w);
    w.Frames(20);
    EXPECT_FALSE(pause.Enable);
    EXPECT_FALSE(MenuTestWorld::PictureOf("ButtonResume").IsVisible);
    EXPECT_FALSE(MenuTestWorld::PictureOf("MenuIndicator").IsVisible);
  }
  RegisterAction("Resume", [] {});
}

TEST(PauseMenuTest, ItsHowToPlayPanelClosesOnSnatchOrB) {
  // Whether the press closes the panel.
  const PressCase cases[] = {
      {"player 1 Snatch", {Key::Y}, true},
      {"player 2 Snatch", {Key::KeypadDecimal}, true},
      {"pad 2 B", {0, 1, GamepadButton::B}, true},
      {"T", {Key::T}, false},
      {"Escape does not resume under the panel", {Key::Escape}, false},
  };
  for (const PressCase& c : cases) {
    MenuTestWorld w;
    LevelMenus level(w);
    PauseMenu& pause = *level.pause;
    w.Start();
    PauseMatch(w);
    // Selection 2 is ButtonHowToPlay. Opening the panel hides the pause menu, and closing it must
    // bring the menu back.
    pause.Selection = 2;
    w.ConfirmAndWait();
    ASSERT_TRUE(pause.HowToPlayShown()) << c.what;
    EXPECT_FALSE(pause.Enable) << c.what;
    EXPECT_FALSE(MenuTestWorld::PictureOf("ButtonResume").IsVisible) << c.what;

    w.PressOnce(c.press);
    EXPECT_EQ(!pause.HowToPlayShown(), c.expected) << c.what;
    EXPECT_EQ(pause.Enable, c.expected) << c.what;
    EXPECT_EQ(MenuTestWorld::PictureOf("ButtonResume").IsVisible, c.expected) << c.what;
    // Closing the panel never resumes the match, even with Escape.
    EXPECT_TRUE(gamePaused) << c.what;
  }
}

TEST(QuitMenuTest, ClosingTheWindowAsksAndNoGivesTheHiddenMenuBack) {
  struct Case {
    const char* what;
    bool paused;
    bool pauseMenuBack;
  };
  // A match that is not paused has no menu up: the prompt replaces nothing, and
  // cancelling it brings no pause menu up over the running match.
  const Case cases[] = {{"paused match", true, true}, {"running match", false, false}};
  for (const Case& c : cases) {
    MenuTestWorld w;
    LevelMenus level(w);
    w.Start();
    if (c.paused) PauseMatch(w);
    w.Frames(20);
    EXPECT_FALSE(level.quit->Enable) << c.what << ": the prompt waits hidden";

    w.world.Send(MessageType::Window_Close);
    EXPECT_TRUE(level.quit->Enable) << c.what;
    EXPECT_FALSE(level.pause->Enable) << c.what;
    EXPECT_TRUE(MenuTestWorld::PictureOf("QuitNoButton").IsVisible) << c.what;
    EXPECT_TRUE(MenuTestWorld::PictureOf("QuitPrompt").IsVisible) << c.what;
    EXPECT_FALSE(MenuTestWorld::PictureOf("ButtonResume").IsVisible) << c.what;
    // Asked again while it is up: nothing changes, and No still gives back what the
    // first request put away.
    w.world.Send(MessageType::Window_Close);
    EXPECT_TRUE(level.quit->Enable) << c.what;
    EXPECT_FALSE(level.pause->Enable) << c.what;

    // The prompt's Selection 0 is No, because the title-screen test must press S once to reach
    // Yes.
    w.ConfirmAndWait();
    EXPECT_FALSE(level.quit->Enable) << c.what;
    EXPECT_FALSE(MenuTestWorld::PictureOf("QuitNoButton").IsVisible) << c.what;
    EXPECT_EQ(level.pause->Enable, c.pauseMenuBack) << c.what;
    EXPECT_EQ(MenuTestWorld::PictureOf("ButtonResume").IsVisible, c.pauseMenuBack) << c.what;
    EXPECT_EQ(MenuTestWorld::PictureOf("MenuIndicator").IsVisible, c.pauseMenuBack) << c.what;
  }
}

TEST(QuitMenuTest, YesQuitsAndTheTitleScreensQuitButtonPrompts) {
  MenuTestWorld w;
  TitleScreen title(w);
  w.Start();
  app.running = true;
  // Selection 4 is QuitGameButton, whose PromptQuit action opens the prompt in place of the title
  // menu.
  title.menu->Selection = 4;
  w.ConfirmAndWait();
  EXPECT_TRUE(title.quit->Enable);
  EXPECT_FALSE(title.menu->Enable);
  EXPECT_FALSE(MenuTestWorld::PictureOf("PlayGameButton").IsVisible);
  EXPECT_TRUE(app.running);
  w.WaitForLock();
  w.PressOnce(Key::S);
  // S moves the prompt from No (0) to Yes (1), and confirming Yes stops the app with exit code 0.
  EXPECT_EQ(title.quit->Selection, 1u);
  w.ConfirmAndWait();
  EXPECT_FALSE(app.running);
  EXPECT_EQ(app.exitCode, 0);
}

TEST(QuitMenuTest, ClosingTheWindowDuringAnActivationPutsTheButtonBackAndFiresNothing) {
  MenuTestWorld w;
  TitleScreen title(w);
  int played = 0;
  // The lambda counts fires of a local variable, and it is reset to a no-op before played goes out
  // of scope.
  RegisterAction("MenuTestPlay", [&played] { ++played; });
  w.Start();
  title.menu->WidgetAt(0)->Action = "MenuTestPlay";
  const Vec2 rest = MenuTestWorld::PlacementOf("PlayGameButton").UIPosition;
  w.WaitForLock();
  // T confirms the PlayGameButton, and its activation runs for several frames, moving the button
  // away from rest.
  w.PressOnce(Key::T);
  w.Frames(10);
  ASSERT_NE(MenuTestWorld::PlacementOf("PlayGameButton").UIPosition, rest);

  w.world.Send(MessageType::Window_Close);
  // The close must snap the button back to rest, restore full alpha and clear the shared
  // transition flag, all without firing the action.
  EXPECT_EQ(MenuTestWorld::PlacementOf("PlayGameButton").UIPosition, rest);
  EXPECT_FLOAT_EQ(MenuTestWorld::PictureOf("PlayGameButton").Alpha, 1.0f);
  EXPECT_FALSE(BaseMenu::shared.transitionRunning);
  // The prompt works at once, and the title menu is back whole after No.
  w.ConfirmAndWait();
  EXPECT_TRUE(title.menu->Enable);
  // No is found at its rest position, which shows the prompt's own buttons were left whole.
  EXPECT_EQ(MenuTestWorld::PlacementOf("QuitNoButton").UIPosition, (Vec2{-0.2f, -0.2f}));
  EXPECT_EQ(played, 0);
  // With the title menu back and Selection still 0, a second confirm now fires the play action
  // once.
  w.ConfirmAndWait();
  EXPECT_EQ(played, 1);
  RegisterAction("MenuTestPlay", [] {});
}

TEST(QuitMenuTest, ClosingTheWindowWhereNoPromptExistsEndsTheGame) {
  struct Case {
    const char* what;
    bool withPrompt;
    bool running;
  };
  for (const Case& c : {Case{"no quit prompt", false, false}, Case{"a quit prompt", true, true}}) {
    MenuTestWorld w;
    // `title` goes out of scope at the brace, but only its two pointers are lost. The objects it
    // made stay in w.
    if (c.withPrompt) {
      TitleScreen title(w);
    }
    w.Start();
    app.running = true;
    app.exitCode = 0;
    w.world.Send(MessageType::Window_Close);
    // Without a prompt, the close ends the game at once. With a prompt, the prompt appears instead
    // and the game keeps running.
    EXPECT_EQ(app.running, c.running) << c.what;
    EXPECT_EQ(app.exitCode, 0) << c.what;
  }
}

TEST(MenuEventsTest, ReplayLevelLoadsTheLevelStartedLast) {
  MenuTestWorld w;
  std::vector<std::string> loaded;
  RegisterAction("LoadLevelMenuTestArena", [&loaded] { loaded.push_back("MenuTestArena"); });
  // The level name is a global, so it is cleared first in case an earlier test set it.
  currentLevelName.clear();
  // The event still reports true when no level has started, but it loads nothing.
  EXPECT_TRUE(CallAction(kReplayLevelEvent));
  EXPECT_TRUE(loaded.empty()) << "no level started yet";
  // The loader is registered as LoadLevel plus the level name, so the replay of MenuTestArena must
  // reach it.
  currentLevelName = "MenuTestArena";
  CallAction(kReplayLevelEvent);
  EXPECT_EQ(loaded, std::vector<std::string>{"MenuTestArena"});
  currentLevelName = "NoSuchLevel";
  CallAction(kReplayLevelEvent);
  // A level without a registered loader adds nothing to the list.
  EXPECT_EQ(loaded.size(), 1u);
  currentLevelName.clear();
  RegisterAction("LoadLevelMenuTestArena", [] {});
}

TEST(MenuKeysTest, KeysRoundTripAndAReusedSlotStartsClean) {
  MenuTestWorld w;
  QuitMenu& quit = w.MakeMenu<QuitMenu>("QuitPrompt");
  // The input has no Component header, but the output gains one ahead of the keys, in the same key
  // order.
  std::istringstream in("\nIsHorizontal 1\nOtherMenu PauseMenu");
  Serializer reader(in);
  quit.Read(reader);
  EXPECT_TRUE(quit.IsHorizontal);
  EXPECT_EQ(quit.OtherMenu, "PauseMenu");
  std::ostringstream out;
  Serializer writer(out);
  quit.Write(writer);
  EXPECT_EQ(out.str(), "\nComponent QuitMenu\nIsHorizontal 1\nOtherMenu PauseMenu");

  // These values differ from the defaults, so a reused slot that kept them would fail the checks
  // below.
  quit.Enable = false;
  quit.Selection = 1;
  quit.indicatorGap = 3.0f;
  GameObject& owner = *quit.owner;
  const ObjectHandle handle = quit.GetHandle();
  quit.RemoveComponent();
  // The owner's update applies the removal before the next AddComponent, so the freed slot is free
  // to be used again.
  owner.Update(0.0f);
  QuitMenu& again = Pooled<QuitMenu>::Resolve(w.Make("Next").AddComponent<QuitMenu>());
  // The index must match. Otherwise the default checks below would test a fresh slot and prove
  // nothing about reuse.
  ASSERT_EQ(again.GetHandle().index, handle.index);
  EXPECT_FALSE(again.IsHorizontal);
  EXPECT_EQ(again.OtherMenu, "");
  EXPECT_TRUE(again.Enable);
  EXPECT_EQ(again.Selection, 0u);
  EXPECT_FLOAT_EQ(again.indicatorGap, 0.02f);
  EXPECT_TRUE(again.widgets.empty());
}

}  // namespace
}  // namespace TarnEngine::Testing
