/*
 * Tests the named registries: actions looked up by name, toggles and sliders that each fill a
 * setter registry and a query registry, and an action that replaces itself while running. Also
 * tests the message types' names and their range markers.
 */
#include <gtest/gtest.h>

#include "engine/object/Message.h"
#include "engine/object/NamedActions.h"

namespace TarnEngine {
namespace {

TEST(NamedActionsTest, LaterRegistrationReplacesAndUnknownNamesFindNothing) {
  int calls = 0;
  RegisterAction("TestAction", [&] { calls += 1; });
  // The second registration under the same name replaces the first, so one call adds 10, not 11.
  RegisterAction("TestAction", [&] { calls += 10; });
  EXPECT_TRUE(CallAction("TestAction"));
  EXPECT_EQ(calls, 10);
  EXPECT_FALSE(CallAction("NoSuchAction"));
  EXPECT_EQ(FindNamed(actions, "NoSuchAction"), nullptr);
}

TEST(NamedActionsTest, TogglesAndSlidersFillBothRegistries) {
  bool state = false;
  float value = 0.0f;
  // Each register call stores the setter in one registry and the getter in the matching query
  // registry.
  RegisterToggle("TestToggle", [&](bool on) { state = on; }, [&] { return state; });
  RegisterSlider("TestSlider", [&](float v) { value = v; }, [&] { return value; });
  (*FindNamed(toggleActions, "TestToggle"))(true);
  EXPECT_TRUE((*FindNamed(toggleQueries, "TestToggle"))());
  (*FindNamed(sliderActions, "TestSlider"))(0.25f);
  EXPECT_FLOAT_EQ((*FindNamed(sliderQueries, "TestSlider"))(), 0.25f);
}

TEST(NamedActionsTest, AnActionMayReplaceItselfWhileRunning) {
  int calls = 0;
  RegisterAction("SelfReplacing", [&] {
    ++calls;
    RegisterAction("SelfReplacing", [&] { calls += 100; });
  });
  // The first call runs the old body, which registers the new one; the second call runs the new
  // one, giving 1 + 100.
  EXPECT_TRUE(CallAction("SelfReplacing"));
  EXPECT_TRUE(CallAction("SelfReplacing"));
  EXPECT_EQ(calls, 101);
}

TEST(MessageTest, EngineNamesAndRangeMarkers) {
  struct Case {
    MessageType type;
    const char* name;
  };
  // Some types have no name and give an empty string, as the unlisted id 11 does.
  const Case cases[] = {{MessageType::Play, "Play"},
                        {MessageType::Pause, "Pause"},
                        {MessageType::Stop, "Stop"},
                        {MessageType::CycleCamera, ""},
                        {MessageType::Window_Minimize, "Window_Minimize"},
                        {MessageType::Window_Restored, "Window_Restored"},
                        {MessageType::Window_Resized, ""},
                        {MessageType::Window_Close, ""}};
  for (const Case& c : cases) EXPECT_EQ(Message(c.type).GetName(), c.name);
  EXPECT_EQ(Message(11u).GetName(), "");
  // Each range's Max marker equals the first id of the next range, and collision messages end at
  // 20.
  EXPECT_EQ(ToId(MessageType::Max_Engine_Messages), ToId(MessageType::Created));
  EXPECT_EQ(ToId(MessageType::Max_Component_Messages), ToId(MessageType::OnCollisionEnter));
  EXPECT_EQ(ToId(MessageType::Max_Collision_Messages), 20u);
}

}  // namespace
}  // namespace TarnEngine
