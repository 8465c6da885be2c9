// The three widgets against the real named properties: sliders stepping a volume,
// a check box switching full screen, buttons firing events, and what every widget does
// to its picture when the scene starts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/graphics/GraphicsComponent.h"
#include "engine/object/NamedActions.h"
#include "engine/scene/UIComponent.h"
#include "engine/serialization/Serializer.h"
#include "game/frontend/UIButton.h"
#include "game/frontend/UICheckBox.h"
#include "game/frontend/UISlider.h"
#include "tests/game/gameplay/LogicTestWorld.h"

namespace TarnEngine::Testing {
namespace {

class WidgetTest : public ::testing::Test {
 protected:
  // A UI object with a picture, a placement and the widget T bound to `action`.
  template <typename T>
  T& MakeWidget(const std::string& action) {
    GameObject& object = world.Make("Widget");
    LogicTestWorld::Add<GraphicsComponent>(object);
    LogicTestWorld::Add<UIComponent>(object);
    T& widget = LogicTestWorld::Add<T>(object);
    widget.Action = action;
    return widget;
  }
  static GraphicsComponent& PictureOf(UIBase& widget) {
    return Pooled<GraphicsComponent>::Resolve(widget.graphicsHandle);
  }

  LogicTestWorld world;
};

TEST_F(WidgetTest, SlidersStepTheirPropertyInTenths) {
  enum Step { Down, Up };
  struct Case {
    const char* action;
    float setting;
    int32_t startLevel;
    std::vector<Step> steps;
    int32_t endLevel;
    float endSetting;
  };
  const Case cases[] = {
      {"SFXVolume", 0.9f, 9, {Up, Up}, 10, 1.0f},
      {"SFXVolume", 0.9f, 9, {Up, Up, Up}, 10, 1.0f},
      {"SFXVolume", 0.55f, 5, {Down}, 4, 0.4f},
      // Starting at 0 shows the lowest bar; Decrease still reaches 0 and stays there.
      {"SFXVolume", 0.0f, 1, {}, 1, 0.0f},
      {"SFXVolume", 0.0f, 1, {Down, Down}, 0, 0.0f},
      {"BGMVolume", 0.1f, 1, {Up}, 2, 0.2f},
      // Outside 0..1 the start level stays within the picture's frames.
      {"BGMVolume", 7.0f, 10, {Down}, 9, 0.9f},
  };
  for (const Case& c : cases) {
    (*FindNamed(sliderActions, c.action))(c.setting);
    UISlider& slider = MakeWidget<UISlider>(c.action);
    slider.Initialize();
    EXPECT_EQ(slider.Level, c.startLevel) << c.action << " " << c.setting;
    EXPECT_EQ(PictureOf(slider).CurrentFrame, static_cast<float>(c.startLevel)) << c.action << " " << c.setting;
    for (Step step : c.steps) step == Up ? slider.Increase() : slider.Decrease();
    EXPECT_EQ(slider.Level, c.endLevel) << c.action << " " << c.setting;
    EXPECT_EQ(PictureOf(slider).CurrentFrame, static_cast<float>(c.endLevel)) << c.action << " " << c.setting;
    EXPECT_FLOAT_EQ((*FindNamed(sliderQueries, c.action))(), c.endSetting) << c.action << " " << c.setting;
  }
}

TEST_F(WidgetTest, TestSliderAndNoActionAreRegisteredForWidgets) {
  UISlider& test = MakeWidget<UISlider>("TestSlider");
  testSliderValue = -1.0f;
  test.Initialize();
  EXPECT_EQ(test.Level, 1);
  test.Increase();
  EXPECT_FLOAT_EQ(testSliderValue, 0.2f);
  EXPECT_FLOAT_EQ((*FindNamed(sliderQueries, "TestSlider"))(), 0.0f);

  // "NoAction" is in every registry, and does nothing in each.
  ASSERT_NE(FindNamed(actions, "NoAction"), nullptr);
  EXPECT_FALSE((*FindNamed(toggleQueries, "NoAction"))());
  EXPECT_FLOAT_EQ((*FindNamed(sliderQueries, "NoAction"))(), 0.0f);
  UISlider& none = MakeWidget<UISlider>("NoAction");
  none.Initialize();
  none.Increase();
  EXPECT_EQ(none.Level, 2);
  UICheckBox& box = MakeWidget<UICheckBox>("NoAction");
  box.Initialize();
  EXPECT_FALSE(box.Checked);
  box.ActivateAction();
  EXPECT_TRUE(box.Checked);
}

TEST_F(WidgetTest, ACheckBoxOnFullScreenSwitchesToWindowedAndBack) {
  app.fullScreen = true;
  UICheckBox& box = MakeWidget<UICheckBox>("FullScreen");
  box.Initialize();
  EXPECT_TRUE(box.Checked);
  EXPECT_EQ(PictureOf(box).CurrentFrame, 1.0f);
  box.ActivateAction();
  EXPECT_FALSE(box.Checked);
  EXPECT_FALSE(app.fullScreen);
  // The menu keeps the picture in step, not the check box.
  EXPECT_EQ(PictureOf(box).CurrentFrame, 1.0f);
  box.ActivateAction();
  EXPECT_TRUE(app.fullScreen);
}

TEST_F(WidgetTest, ButtonsFireTheirEventByNameAndNothingForAnUnknownName) {
  int fired = 0;
  RegisterAction("WidgetTestEvent", [&fired] { ++fired; });
  struct Case {
    const char* action;
    int expectedFires;
  };
  for (const Case& c : {Case{"WidgetTestEvent", 1}, Case{"NoAction", 0}, Case{"NoSuchEvent", 0}, Case{"", 0}}) {
    fired = 0;
    const size_t registered = actions.size();
    UIButton& button = MakeWidget<UIButton>(c.action);
    button.Initialize();
    button.ActivateAction();
    button.Decrease();
    button.Increase();
    EXPECT_EQ(fired, c.expectedFires) << c.action;
    EXPECT_EQ(actions.size(), registered) << c.action;
  }
  // An event registered after the button was set up is still found when it fires.
  UIButton& early = MakeWidget<UIButton>("WidgetTestLateEvent");
  early.Initialize();
  RegisterAction("WidgetTestLateEvent", [&fired] { fired = 7; });
  early.ActivateAction();
  EXPECT_EQ(fired, 7);
  // Leave no callable behind that refers to this test's locals.
  RegisterAction("WidgetTestEvent", [] {});
  RegisterAction("WidgetTestLateEvent", [] {});
}

TEST_F(WidgetTest, StartingTheSceneFindsThePictureDimsItAndHidesTheWidget) {
  UICheckBox& box = MakeWidget<UICheckBox>("FullScreen");
  box.ShowUi = true;
  PictureOf(box).material.diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
  box.owner->Initialize();
  EXPECT_EQ(box.graphicsHandle, box.owner->FindComponent(TypeNumber::GraphicsComponent));
  EXPECT_EQ(box.uiHandle, box.owner->FindComponent(TypeNumber::UIComponent));
  EXPECT_FALSE(box.ShowUi);
  const SpriteMaterial& material = PictureOf(box).material;
  for (const Vec4& colour : {material.diffuse, material.specular}) {
    EXPECT_EQ(colour.x, 0.5f);
    EXPECT_EQ(colour.y, 0.5f);
    EXPECT_EQ(colour.z, 0.5f);
    EXPECT_EQ(colour.w, 0.5f);
  }

  // Without a picture there is nothing to show a frame on, and nothing fails.
  GameObject& bare = world.Make("Bare");
  UISlider& slider = LogicTestWorld::Add<UISlider>(bare);
  slider.Action = "SFXVolume";
  slider.Initialize();
  EXPECT_TRUE(slider.graphicsHandle.IsNull());
  slider.Increase();
}

TEST_F(WidgetTest, KeysRoundTripAndAReusedSlotForgetsItsBinding) {
  UIButton& button = MakeWidget<UIButton>("LoadLevel MainMenu");
  button.ShowUi = true;
  std::ostringstream out;
  Serializer writer(out);
  button.Write(writer);
  EXPECT_EQ(out.str(), "\nComponent UIButton\nAction LoadLevel MainMenu\nShowUi 1");

  std::istringstream in("\nAction QuitGame\nShowUi 0");
  Serializer reader(in);
  button.Read(reader);
  EXPECT_EQ(button.Action, "QuitGame");
  EXPECT_FALSE(button.ShowUi);

  const ObjectHandle handle = button.GetHandle();
  button.RemoveComponent();
  button.owner->Update(0.0f);
  const ObjectHandle again = world.Make("Next").AddComponent<UIButton>();
  ASSERT_EQ(again.index, handle.index);
  EXPECT_EQ(Pooled<UIButton>::Resolve(again).Action, "");
}

}  // namespace
}  // namespace TarnEngine::Testing
