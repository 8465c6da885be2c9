// The frame loop and the window-state handling, driven through a scripted window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/AppState.h"
#include "app/Application.h"
#include "engine/core/Core.h"
#include "engine/object/NamedActions.h"
#include "tests/support/ScriptedWindow.h"

namespace TarnEngine {
namespace {

using Platform::Event;
using Platform::EventType;

// Every call any recording system sees, in order, as "<name>:<what>".
std::vector<std::string> journal;

// Adds each call it receives to the shared journal, tagged with its name, and stores every dt it
// is updated with. onUpdate lets a test act from inside an update.
class RecordingSystem : public System {
 public:
  RecordingSystem(Core& core, std::string name) : System(core), name_(std::move(name)) {}
  void HandleMessage(const Message& message) override {
    std::string entry = name_ + ":msg" + std::to_string(message.id);
    // The size is logged only for these two messages, so a test can check that app already holds
    // the new size when they are broadcast.
    if (message.Is(MessageType::Window_Resized) || message.Is(MessageType::Window_Restored)) {
      entry += "@" + std::to_string(app.screenWidth) + "x" + std::to_string(app.screenHeight);
    }
    journal.push_back(entry);
  }
  void Initialize() override { journal.push_back(name_ + ":init"); }
  void Update(float dt) override {
    dts.push_back(dt);
    journal.push_back(name_ + ":update");
    // The hook runs after the dt has been recorded, so a hook that counts dts sees the current
    // update already counted.
    if (onUpdate) onUpdate(*this);
  }
  void Shutdown() override { journal.push_back(name_ + ":shutdown"); }

  std::vector<float> dts;
  std::function<void(RecordingSystem&)> onUpdate;

 private:
  std::string name_;
};

class LoopTest : public ::testing::Test {
 protected:
  // Core's callback adds A, B and C in that order. systems keeps non-owning pointers to them,
  // while engine owns them.
  void SetUp() override {
    app = AppState{};
    // journal lives at namespace level, so it has to be cleared before each test.
    journal.clear();
    engine = std::make_unique<Core>([this](Core& c) {
      for (const char* name : {"A", "B", "C"}) {
        auto s = std::make_unique<RecordingSystem>(c, name);
        systems.push_back(s.get());
        c.Add(std::move(s));
      }
    });
  }
  void TearDown() override { engine.reset(); }

  // Builds a fresh Application over the scripted window on every call. unpaced keeps the loop from
  // waiting between frames, and frames sets how many iterations run.
  int RunFrames(uint64_t frames, Options options = {}) {
    options.frames = frames;
    options.unpaced = true;
    Application application(window, *engine, options);
    EXPECT_EQ(application.Init(), 0);
    return application.Run();
  }

  // Drops every entry that contains suffix anywhere in it.
  std::vector<std::string> JournalWithout(const std::string& suffix) const {
    std::vector<std::string> out;
    for (const auto& e : journal) {
      if (e.find(suffix) == std::string::npos) out.push_back(e);
    }
    return out;
  }

  Platform::ScriptedWindow window;
  std::unique_ptr<Core> engine;
  std::vector<RecordingSystem*> systems;
};

// Each phase runs over all systems in list order before the next phase starts.
TEST_F(LoopTest, InitializeUpdateAndShutdownFollowListOrder) {
  EXPECT_EQ(RunFrames(2), 0);
  const std::vector<std::string> expected = {"A:init",   "B:init",   "C:init",     "A:update",   "B:update",
                                             "C:update", "A:update", "B:update",   "C:update",   "A:shutdown",
                                             "B:shutdown", "C:shutdown"};
  EXPECT_EQ(journal, expected);
}

// The resize stores the new size first, then two messages go to every system in list order. The
// size suffix shows that both messages already see 1024x600.
TEST_F(LoopTest, RestoreStoresTheSizeThenResizedThenRestoredToEverySystem) {
  window.QueueAt(1, Event{.type = EventType::WindowSized, .width = 1024, .height = 600});
  RunFrames(1);
  const std::vector<std::string> expected = {"A:msg6@1024x600", "B:msg6@1024x600", "C:msg6@1024x600",
                                             "A:msg5@1024x600", "B:msg5@1024x600", "C:msg5@1024x600"};
  EXPECT_EQ(JournalWithout(":update").size(), 12u);  // 3 init + 6 messages + 3 shutdown
  std::vector<std::string> messages;
  for (const auto& e : journal) {
    if (e.find(":msg") != std::string::npos) messages.push_back(e);
  }
  EXPECT_EQ(messages, expected);
}

// A close request is broadcast as a message and restores the window with one showNormal call, but
// the loop keeps going through all three frames.
TEST_F(LoopTest, CloseRequestBroadcastsWindowCloseAndDoesNotQuit) {
  window.QueueAt(1, Event{.type = EventType::WindowClose});
  RunFrames(3);
  EXPECT_EQ(systems[0]->dts.size(), 3u);  // the loop went on after the close request
  EXPECT_EQ(window.showNormalCalls, 1);
  const std::vector<std::string> expected = {"A:msg7", "B:msg7", "C:msg7"};
  std::vector<std::string> messages;
  for (const auto& e : journal) {
    if (e.find(":msg") != std::string::npos) messages.push_back(e);
  }
  EXPECT_EQ(messages, expected);
}

// An event queued at frame 1 is seen before that frame's update, so focus is lost for frames 2 to
// 5, which leaves four updates out of eight. Each dt equals the 16 ms tick step, with no jump for
// the time spent inactive.
TEST_F(LoopTest, DeactivationStopsUpdatesAndReactivationHasNoDtJump) {
  window.tickStep = 16;
  window.QueueAt(2, Event{.type = EventType::FocusLost});
  window.QueueAt(6, Event{.type = EventType::FocusGained});
  RunFrames(8);
  // Frames 2-5 ran without system updates.
  ASSERT_EQ(systems[0]->dts.size(), 4u);
  for (float dt : systems[0]->dts) EXPECT_FLOAT_EQ(dt, 0.016f);
  EXPECT_EQ(window.minimizeCalls, 1);  // full screen by default: minimised on deactivation
  EXPECT_TRUE(app.focused);
}

// In windowed mode there is no minimise call. Focus is lost before the first update, so neither of
// the two frames updates any system.
TEST_F(LoopTest, WindowedDeactivationDoesNotMinimise) {
  Options options;
  options.windowed = true;
  window.QueueAt(1, Event{.type = EventType::FocusLost});
  RunFrames(2, options);
  EXPECT_EQ(window.minimizeCalls, 0);
  EXPECT_TRUE(systems[0]->dts.empty());
}

// CallAction("QuitGame") runs during A's third update, yet B and C still update in that frame.
// Only then does the loop end and every system shut down.
TEST_F(LoopTest, QuitGameEndsAfterTheCurrentIteration) {
  systems[0]->onUpdate = [](RecordingSystem& s) {
    if (s.dts.size() == 3) CallAction("QuitGame");
  };
  RunFrames(100);
  // The rest of the frame still ran for every system, then the loop ended.
  EXPECT_EQ(systems[0]->dts.size(), 3u);
  EXPECT_EQ(systems[2]->dts.size(), 3u);
  EXPECT_EQ(journal.back(), "C:shutdown");
}

// Quit stops the event draining, so the WindowClose queued behind it in the same frame never
// reaches the systems. That frame still updates, which gives two dts.
TEST_F(LoopTest, QuitEventFinishesItsIterationThenShutsDown) {
  window.QueueAt(2, Event{.type = EventType::Quit});
  window.QueueAt(2, Event{.type = EventType::WindowClose});  // never drained
  RunFrames(100);
  EXPECT_EQ(systems[0]->dts.size(), 2u);
  for (const auto& e : journal) EXPECT_EQ(e.find(":msg7"), std::string::npos);
}

// The ticks start 20 ms before the 32-bit counter wraps. Unsigned subtraction still gives 16 ms
// per step, so every dt is 0.016.
TEST_F(LoopTest, DtUsesUnsignedMillisecondsAcrossAClockWrap) {
  window.ticks = 0xFFFFFFFFu - 20;  // wraps during the first frames
  window.tickStep = 16;
  RunFrames(3);
  for (float dt : systems[0]->dts) EXPECT_FLOAT_EQ(dt, 0.016f);
}

// When fixedDt is set, the 250 ms tick step is ignored and every update gets exactly the fixed
// value.
TEST_F(LoopTest, FixedDtReplacesTheClock) {
  Options options;
  options.fixedDt = 0.0166667f;
  window.tickStep = 250;
  RunFrames(2, options);
  for (float dt : systems[0]->dts) EXPECT_FLOAT_EQ(dt, 0.0166667f);
}

// SendMessage delivers at once to every system in list order, the sender B included, without the
// loop running.
TEST_F(LoopTest, SendMessageReachesTheSenderToo) {
  systems[1]->SendMessage(Message(MessageType::Pause));
  const std::vector<std::string> expected = {"A:msg1", "B:msg1", "C:msg1"};
  EXPECT_EQ(journal, expected);
}

// The cursor in app is already hidden once Core is built in SetUp, before any run, and opening the
// window then hides it there as well.
TEST_F(LoopTest, CoreHidesTheCursorAndTheWindowStartsWithoutIt) {
  EXPECT_FALSE(app.cursorVisible);
  RunFrames(1);
  EXPECT_FALSE(window.cursorVisible);
  EXPECT_EQ(window.title, "Courtclash");
  EXPECT_EQ(window.lastDesc.width, 1920);  // the primary display's size
  EXPECT_TRUE(window.lastDesc.fullScreen);
}

// When the window fails to open, Init returns nonzero and writes the error to stderr. Run then
// returns 0 without initialising or updating any system.
TEST_F(LoopTest, WindowFailureIsReportedAndRunDoesNothing) {
  window.failOpen = true;
  Options options;
  options.headless = true;  // no message box: nobody would dismiss it
  Application application(window, *engine, options);
  testing::internal::CaptureStderr();
  EXPECT_NE(application.Init(), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Could not create the game window"), std::string::npos);
  EXPECT_EQ(application.Run(), 0);
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace TarnEngine
