// What every menu shares, on real menus in a real logic system: moving the selection
// with either key set, either stick or either d-pad; the input lock and the repeat of a
// held direction; the indicator's place and bob; confirming buttons (the slide and fade,
// then the event once) and check boxes (at once); showing and hiding a menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/object/NamedActions.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/OptionsMenu.h"
#include "game/frontend/QuitMenu.h"
#include "game/frontend/UIButton.h"
#include "game/frontend/UICheckBox.h"
#include "game/frontend/UISlider.h"
#include "tests/game/frontend/MenuTestWorld.h"

namespace TarnEngine::Testing {
namespace {

const char* const kMainButtons[] = {"PlayGameButton", "HowToPlayButton", "OptionsButton", "CreditButton",
                                    "QuitGameButton"};
constexpr float kButtonX = 0.45f;
constexpr float kFirstButtonY = 0.6f;
constexpr float kButtonStep = 0.3f;

// What the buttons' events did, in order.
std::vector<std::string> fired;

// The buttons' test events, registered for one test and emptied after it.
class MenuNavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fired.clear();
    for (int i = 0; i < 5; ++i) {
      const std::string event = "MenuTestEvent" + std::to_string(i);
      RegisterAction(event, [event] { fired.push_back(event); });
    }
  }
  void TearDown() override {
    for (int i = 0; i < 5; ++i) RegisterAction("MenuTestEvent" + std::to_string(i), [] {});
  }
};

// The title menu with five buttons down the right, firing MenuTestEvent0-4.
MainMenu& MakeMainMenu(MenuTestWorld& w) {
  w.MakeIndicator();
  MainMenu& menu = w.MakeMenu<MainMenu>("MainMenu");
  for (int i = 0; i < 5; ++i) {
    w.MakeWidget<UIButton>(kMainButtons[i], "MenuTestEvent" + std::to_string(i),
                           {kButtonX, kFirstButtonY - kButtonStep * static_cast<float>(i)});
  }
  return menu;
}

TEST_F(MenuNavigationTest, SelectionWrapsOverFiveWidgetsBothWays) {
  MenuTestWorld w;
  MainMenu& menu = MakeMainMenu(w);
  w.Start();
  struct Case {
    const char* what;
    std::vector<int32_t> keys;
    uint32_t expected;
  };
  const Case cases[] = {
      {"Up from the first selects the fifth", {Key::W}, 4},
      {"Down from the fifth selects the first", {Key::W, Key::S}, 0},
      {"Down through all five comes round", {Key::S, Key::S, Key::S, Key::S, Key::S}, 0},
      {"player 2's arrows move it too", {Key::Down, Key::Down, Key::Up}, 1},
      {"Up twice from the first", {Key::Up, Key::W}, 3},
  };
  for (const Case& c : cases) {
    menu.Selection = 0;
    for (int32_t key : c.keys) {
      w.WaitForLock();
      w.PressOnce(key);
    }
    EXPECT_EQ(menu.Selection, c.expected) << c.what;
  }
}

TEST_F(MenuNavigationTest, EachMoveClicksAndLocksEveryMenu) {
  MenuTestWorld w;
  MainMenu& main = MakeMainMenu(w);
  // The title screen's second menu: its quit prompt, waiting hidden.
  QuitMenu& quit = w.MakeQuitPrompt("MainMenu");
  w.Start();

  // A newly loaded menu ignores input for its first 0.2 s of lock. Every menu's update
  // spends dt of it, so with two menus it runs out in the main menu's eighth update.
  MenuTestWorld::Press(Key::S);
  EXPECT_EQ(w.FramesUntil([&] { return main.Selection == 1; }, 40), 8);
  EXPECT_EQ(quit.Selection, 0u) << "the hidden prompt reads nothing";
  const AudioComponent& click = main.owner->GetComponent<AudioComponent>();
  EXPECT_EQ(click.AudioName, "Selection");
  EXPECT_TRUE(click.IsPlaying);
  EXPECT_FLOAT_EQ(click.AudioVolume, 0.8f);
  // Restarted by the move; the quit menu's update then added its dt.
  EXPECT_FLOAT_EQ(BaseMenu::shared.menuTime, kMenuDt);
  MenuTestWorld::Release(Key::S);

  // The main menu's move locks the prompt too: shown now, it reads its first key only
  // once the two updates a frame have spent the 0.2 s again (after the main menu's own
  // update and the prompt's in the moving frame, 5.4 more frames).
  main.Enable = false;
  quit.Enable = true;
  MenuTestWorld::Press(Key::Down);
  w.Frames(5);
  EXPECT_EQ(quit.Selection, 0u);
  w.Frame();
  EXPECT_EQ(quit.Selection, 1u);
}

TEST_F(MenuNavigationTest, AHeldDirectionWaitsForTheLockThenRepeatsByTheRepeatTimer) {
  // After a move the lock holds for 13 frames; the repeat timer, restarted at 5.0 and
  // spent dt at each of the sixteen direction tests of a frame (twelve of them still in
  // the moving frame), runs out 20 read frames later for a held d-pad (the fourth source
  // tested) and 21 for the sources tested before it.
  struct Case {
    const char* source;
    int32_t key;
    uint16_t dpad;
    int16_t stickY;
    std::vector<int> moveFrames;
  };
  const Case cases[] = {
      {"player 1's key", Key::S, 0, 0, {1, 34, 67}},
      {"player 2's key", Key::Down, 0, 0, {1, 34, 67}},
      {"pad 2's stick", 0, 0, -32000, {1, 34, 67}},
      {"pad 2's d-pad", 0, GamepadButton::DPAD_DOWN, 0, {1, 33, 65}},
  };
  for (const Case& c : cases) {
    MenuTestWorld w;
    MainMenu& menu = MakeMainMenu(w);
    w.Start();
    w.WaitForLock();
    if (c.key != 0) MenuTestWorld::Press(c.key);
    if (c.dpad != 0 || c.stickY != 0) w.SetPad(1, c.dpad, 0, c.stickY);
    std::vector<int> moves;
    uint32_t last = menu.Selection;
    for (int frame = 1; frame <= 70; ++frame) {
      w.Frame();
      if (menu.Selection != last) moves.push_back(frame);
      last = menu.Selection;
    }
    EXPECT_EQ(moves, c.moveFrames) << c.source;
  }
}

TEST_F(MenuNavigationTest, EitherPadsStickOrDPadNavigatesWhileThePadAnswers) {
  struct Case {
    const char* what;
    int32_t pad;
    uint16_t buttons;
    int16_t x;
    int16_t y;
    uint32_t expected;
  };
  const Case cases[] = {
      {"pad 1 d-pad down", 0, GamepadButton::DPAD_DOWN, 0, 0, 1},
      {"pad 2 d-pad up", 1, GamepadButton::DPAD_UP, 0, 0, 4},
      {"pad 1 stick down", 0, 0, 0, -20000, 1},
      {"pad 2 stick up", 1, 0, 0, 32767, 4},
      {"a diagonal counts for its larger side", 0, 0, -9000, -20000, 1},
      {"inside the dead zone", 0, 0, 0, -7800, 0},
      {"right steps a button: nothing", 0, GamepadButton::DPAD_RIGHT, 0, 0, 0},
      {"pads 3 and 4 do not drive menus", 2, GamepadButton::DPAD_DOWN, 0, 0, 0},
  };
  for (const Case& c : cases) {
    MenuTestWorld w;
    MainMenu& menu = MakeMainMenu(w);
    w.Start();
    w.WaitForLock();
    if (c.pad < 2) {
      w.SetPad(c.pad, c.buttons, c.x, c.y);
    } else {
      Gamepad& pad = input.Pad(c.pad);
      pad.Flip();
      pad.ApplyPoll(true, Platform::GamepadState{c.buttons, 0, 0, c.x, c.y, 0, 0});
    }
    w.Frame();
    EXPECT_EQ(menu.Selection, c.expected) << c.what;
  }

  // A pad that stops answering keeps its last buttons; they no longer count.
  MenuTestWorld w;
  MainMenu& menu = MakeMainMenu(w);
  w.Start();
  w.WaitForLock();
  w.SetPad(0, GamepadButton::DPAD_DOWN);
  w.Frame();
  EXPECT_EQ(menu.Selection, 1u);
  w.padPlugged[0] = false;
  for (int i = 0; i < 80; ++i) {
    input.Pad(0).Flip();
    input.Pad(0).ApplyPoll(false, {});
    w.Frame();
  }
  EXPECT_EQ(menu.Selection, 1u);
}

TEST_F(MenuNavigationTest, TheIndicatorSitsLeftOfTheSelectionAndBobs) {
  struct Case {
    const char* what;
    bool options;
    float gap;
  };
  for (const Case& c : {Case{"main menu", false, 0.02f}, Case{"options menu", true, 0.96f}}) {
    MenuTestWorld w;
    BaseMenu* menu = nullptr;
    if (c.options) {
      w.MakeIndicator();
      menu = &w.MakeMenu<OptionsMenu>("OptionsMenu");
      w.MakeWidget<UISlider>("BGMVolumeSlider", "NoAction", {kButtonX, kFirstButtonY});
      w.MakeWidget<UISlider>("SFXVolumeSlider", "NoAction", {kButtonX, kFirstButtonY - kButtonStep});
    } else {
      menu = &MakeMainMenu(w);
    }
    w.Start();
    UIComponent& indicator = MenuTestWorld::PlacementOf("MenuIndicator");
    // Indicator 0.1 wide, widgets 0.3 wide: half of each plus the gap.
    const float restX = kButtonX - (0.05f + 0.15f + c.gap);
    EXPECT_FLOAT_EQ(indicator.UIPosition.x, restX) << c.what;
    EXPECT_FLOAT_EQ(indicator.UIPosition.y, kFirstButtonY) << c.what;

    MenuTestWorld::Press(Key::S);
    w.WaitForLock();
    w.Frame();
    MenuTestWorld::Release(Key::S);
    EXPECT_EQ(menu->Selection, 1u) << c.what;
    float lowest = 1.0f;
    float highest = -1.0f;
    // Over three seconds: a whole period of sin(2 t).
    for (int frame = 0; frame < 200; ++frame) {
      // Placed only in frames that read input.
      const bool reads = BaseMenu::shared.inputLock < 0.0f;
      w.Frame();
      if (!reads) continue;
      const float bob = std::sin(2.0f * BaseMenu::shared.menuTime) * 0.005f;
      ASSERT_NEAR(indicator.UIPosition.x, restX + bob, 1e-6f) << c.what << " frame " << frame;
      EXPECT_FLOAT_EQ(indicator.UIPosition.y, kFirstButtonY - kButtonStep) << c.what;
      lowest = std::min(lowest, indicator.UIPosition.x);
      highest = std::max(highest, indicator.UIPosition.x);
    }
    EXPECT_NEAR(highest - restX, 0.005f, 0.0002f) << c.what;
    EXPECT_NEAR(restX - lowest, 0.005f, 0.0002f) << c.what;
  }
}

TEST_F(MenuNavigationTest, AConfirmedButtonSlidesAndFadesThenFiresOnceAndIsPutBack) {
  MenuTestWorld w;
  MainMenu& menu = MakeMainMenu(w);
  w.Start();
  w.WaitForLock();
  w.PressOnce(Key::S);
  w.WaitForLock();
  UIComponent& button = MenuTestWorld::PlacementOf("HowToPlayButton");
  UIComponent& indicator = MenuTestWorld::PlacementOf("MenuIndicator");
  const Vec2 buttonRest = button.UIPosition;
  const float indicatorRest = indicator.UIPosition.x;
  const char* pictures[] = {"MainMenu", "MenuIndicator", "PlayGameButton", "HowToPlayButton", "QuitGameButton"};

  // Frame k of the animation leaves 0.5 - k/64 s. The indicator slides while at least
  // 0.43 s is left (frames 1-4), the button from 0.47 s on (frames 2-32), and everything
  // fades with the time left.
  MenuTestWorld::Press(Key::T);
  for (int k = 1; k <= 31; ++k) {
    w.Frame();
    MenuTestWorld::Release(Key::T);
    if (k == 20) MenuTestWorld::Press(Key::Keypad0);  // a second confirm changes nothing
    const float left = 0.5f - static_cast<float>(k) * kMenuDt;
    const int buttonSlides = k >= 2 ? k - 1 : 0;
    ASSERT_NEAR(button.UIPosition.x, buttonRest.x + 0.02f * static_cast<float>(buttonSlides), 1e-5f) << k;
    EXPECT_FLOAT_EQ(button.UIPosition.y, buttonRest.y);
    if (k <= 4) {
      EXPECT_NEAR(indicator.UIPosition.x, indicatorRest + 0.02f * static_cast<float>(k), 1e-5f) << k;
    }
    for (const char* name : pictures) {
      EXPECT_FLOAT_EQ(MenuTestWorld::PictureOf(name).Alpha, k >= 2 ? left : 1.0f) << name << " frame " << k;
    }
    ASSERT_TRUE(fired.empty()) << "fired early, frame " << k;
  }
  w.Frame();
  EXPECT_EQ(fired, std::vector<std::string>{"MenuTestEvent1"});
  EXPECT_EQ(button.UIPosition, buttonRest);
  for (const char* name : pictures) EXPECT_FLOAT_EQ(MenuTestWorld::PictureOf(name).Alpha, 1.0f) << name;
  EXPECT_FALSE(BaseMenu::shared.transitionRunning);
  w.Frames(40);
  EXPECT_EQ(fired.size(), 1u);
  EXPECT_EQ(menu.Selection, 1u);
}

TEST_F(MenuNavigationTest, TheConfirmedButtonFiresEvenIfTheSelectionMovesDuringItsSlide) {
  MenuTestWorld w;
  MainMenu& menu = MakeMainMenu(w);
  w.Start();
  w.WaitForLock();
  UIComponent& pressed = MenuTestWorld::PlacementOf("PlayGameButton");
  UIComponent& next = MenuTestWorld::PlacementOf("HowToPlayButton");
  const Vec2 pressedRest = pressed.UIPosition;
  const Vec2 nextRest = next.UIPosition;
  w.PressOnce(Key::T);
  w.WaitForLock();
  w.PressOnce(Key::S);
  EXPECT_EQ(menu.Selection, 1u);
  w.Frames(32);
  EXPECT_EQ(fired, std::vector<std::string>{"MenuTestEvent0"});
  EXPECT_EQ(pressed.UIPosition, pressedRest);
  EXPECT_EQ(next.UIPosition, nextRest);
}

TEST_F(MenuNavigationTest, AMenuThatGoesAwayDuringItsActivationFreesItForTheNext) {
  for (bool stopScene : {true, false}) {
    MenuTestWorld w;
    MainMenu& menu = MakeMainMenu(w);
    w.Start();
    w.WaitForLock();
    w.PressOnce(Key::T);
    w.Frames(5);
    ASSERT_TRUE(BaseMenu::shared.transitionRunning);
    if (stopScene) {
      w.scene.Stop();
    } else {
      menu.RemoveComponent();
      menu.owner->Update(0.0f);
    }
    EXPECT_FALSE(BaseMenu::shared.transitionRunning) << (stopScene ? "scene stopped" : "menu removed");
    EXPECT_TRUE(fired.empty());
  }
}

// The options screen's five widgets bound to the real settings.
OptionsMenu& MakeOptionsMenu(MenuTestWorld& w) {
  w.MakeIndicator();
  OptionsMenu& menu = w.MakeMenu<OptionsMenu>("OptionsMenu");
  w.MakeWidget<UISlider>("BGMVolumeSlider", "BGMVolume", {0.3f, 0.5f});
  w.MakeWidget<UISlider>("SFXVolumeSlider", "SFXVolume", {0.3f, 0.3f});
  w.MakeWidget<UISlider>("ShakeSlider", "TestSlider", {0.3f, 0.1f});
  w.MakeWidget<UICheckBox>("SetFullScreen", "FullScreen", {0.3f, -0.1f});
  w.MakeWidget<UIButton>("BackToMenu", "MenuTestEvent4", {0.3f, -0.4f});
  return menu;
}

TEST_F(MenuNavigationTest, LeftAndRightStepTheSelectedSliderAndNothingElse) {
  struct Case {
    const char* what;
    uint32_t selection;
    std::vector<int32_t> keys;
    int32_t expectedLevel;  // of the selected slider; -1 for other widgets
  };
  const Case cases[] = {
      {"Right raises music a tenth", 0, {Key::D}, 9},
      {"Left lowers it", 0, {Key::A}, 7},
      {"player 2's arrows too", 0, {Key::Right, Key::Right, Key::Left}, 9},
      {"effects slider", 1, {Key::A, Key::A}, 7},
      {"the button ignores both", 4, {Key::D, Key::A, Key::Right}, -1},
      {"the check box ignores both", 3, {Key::D, Key::Left}, -1},
  };
  for (const Case& c : cases) {
    MenuTestWorld w;
    (*FindNamed(sliderActions, "BGMVolume"))(0.8f);
    (*FindNamed(sliderActions, "SFXVolume"))(0.9f);
    app.fullScreen = true;
    OptionsMenu& menu = MakeOptionsMenu(w);
    w.Start();
    menu.Selection = c.selection;
    AudioComponent& click = menu.owner->GetComponent<AudioComponent>();
    for (int32_t key : c.keys) {
      w.WaitForLock();
      click.IsPlaying = false;
      w.PressOnce(key);
      EXPECT_TRUE(click.IsPlaying) << c.what << ": every step clicks";
    }
    EXPECT_EQ(menu.Selection, c.selection) << c.what;
    if (c.expectedLevel >= 0) {
      auto* slider = static_cast<UISlider*>(menu.SelectedWidget());
      EXPECT_EQ(slider->Level, c.expectedLevel) << c.what;
      const char* setting = c.selection == 0 ? "BGMVolume" : "SFXVolume";
      EXPECT_FLOAT_EQ((*FindNamed(sliderQueries, setting))(), static_cast<float>(c.expectedLevel) / 10.0f) << c.what;
    } else {
      EXPECT_FLOAT_EQ((*FindNamed(sliderQueries, "BGMVolume"))(), 0.8f) << c.what;
      EXPECT_TRUE(app.fullScreen) << c.what;
      EXPECT_TRUE(fired.empty()) << c.what;
    }
  }
}

TEST_F(MenuNavigationTest, AConfirmedCheckBoxTogglesAtOnceWithoutTheAnimation) {
  MenuTestWorld w;
  app.fullScreen = true;
  OptionsMenu& menu = MakeOptionsMenu(w);
  w.Start();
  menu.Selection = 3;
  w.WaitForLock();
  w.PressOnce(Key::T);
  EXPECT_FALSE(app.fullScreen);
  EXPECT_FALSE(BaseMenu::shared.transitionRunning);
  EXPECT_FLOAT_EQ(MenuTestWorld::PictureOf("SetFullScreen").Alpha, 1.0f);
  w.WaitForLock();
  // A slider is not confirmed at all.
  menu.Selection = 0;
  const int32_t level = static_cast<UISlider*>(menu.SelectedWidget())->Level;
  w.PressOnce(Key::T);
  EXPECT_EQ(static_cast<UISlider*>(menu.SelectedWidget())->Level, level);
  EXPECT_FALSE(BaseMenu::shared.transitionRunning);
  EXPECT_FALSE(app.fullScreen);
}

TEST_F(MenuNavigationTest, AHorizontalMenuMovesWithLeftAndRightAndStepsWithUpAndDown) {
  struct Case {
    const char* what;
    std::vector<int32_t> keys;
    uint32_t selection;
    int32_t firstSliderLevel;
  };
  const Case cases[] = {
      {"Right moves on", {Key::D}, 1, 5},
      {"Left from the first wraps to the last", {Key::Left}, 4, 5},
      {"Down raises the selected slider", {Key::S, Key::Down}, 0, 7},
      {"Up lowers it", {Key::W}, 0, 4},
  };
  for (const Case& c : cases) {
    MenuTestWorld w;
    (*FindNamed(sliderActions, "BGMVolume"))(0.5f);
    OptionsMenu& menu = MakeOptionsMenu(w);
    menu.IsHorizontal = true;
    w.Start();
    for (int32_t key : c.keys) {
      w.WaitForLock();
      w.PressOnce(key);
    }
    EXPECT_EQ(menu.Selection, c.selection) << c.what;
    EXPECT_EQ(static_cast<UISlider*>(menu.WidgetAt(0))->Level, c.firstSliderLevel) << c.what;
  }
}

TEST_F(MenuNavigationTest, DisablingHidesWidgetsIndicatorAndPictureAndStopsInput) {
  MenuTestWorld w;
  MainMenu& menu = MakeMainMenu(w);
  // The last button has no picture: it is skipped, not a failure.
  GameObject& bare = *w.scene.FindObject("QuitGameButton");
  Pooled<GraphicsComponent>::Resolve(bare.FindComponent(TypeNumber::GraphicsComponent)).RemoveComponent();
  bare.Update(0.0f);
  w.Start();
  ASSERT_EQ(menu.widgets.size(), 5u);

  for (bool on : {false, true, false}) {
    menu.SetMenuEnabled(on);
    EXPECT_EQ(menu.Enable, on);
    for (size_t i = 0; i < menu.widgets.size(); ++i) EXPECT_EQ(menu.WidgetAt(i)->ShowUi, on) << i;
    for (const char* name : {"PlayGameButton", "HowToPlayButton", "OptionsButton", "CreditButton"}) {
      EXPECT_EQ(MenuTestWorld::PictureOf(name).IsVisible, on) << name;
    }
    EXPECT_EQ(MenuTestWorld::PictureOf("MenuIndicator").IsVisible, on);
    EXPECT_EQ(MenuTestWorld::PictureOf("MainMenu").IsVisible, on);
  }
  w.WaitForLock();
  w.PressOnce(Key::S);
  w.Frames(40);
  EXPECT_EQ(menu.Selection, 0u) << "a disabled menu reads no input";
}

}  // namespace
}  // namespace TarnEngine::Testing
