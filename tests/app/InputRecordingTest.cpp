// Recorded input: the line format, refusal of malformed files, and a recorded run
// played back through the real frame loop giving the same input every frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/AppState.h"
#include "app/Application.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"
#include "tests/support/ScriptedGamepads.h"
#include "tests/support/ScriptedWindow.h"

namespace TarnEngine {
namespace {

using Platform::Event;
using Platform::EventType;

// The prefix keeps these files apart from other files in gtest's shared temporary folder.
std::string TempPath(const std::string& name) { return ::testing::TempDir() + "courtclash_" + name; }

// The temporary stream is flushed and closed at the end of the statement, so the file is complete
// before the next line reads it.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Round trip: every event kind is formatted, joined with a comment and a blank line, then parsed
// back and must compare equal field for field.
TEST(InputRecordingFormatTest, EveryKindOfEventSurvivesALine) {
  std::vector<RecordedEvent> events = {
      {.frame = 1, .kind = RecordedKind::KeyDown, .a = 0x41},
      {.frame = 1, .kind = RecordedKind::KeyRepeat, .a = 0x41},
      {.frame = 2, .kind = RecordedKind::KeyUp, .a = 0xA5},
      {.frame = 2, .kind = RecordedKind::MouseMove, .a = -12, .b = 700},
      {.frame = 3, .kind = RecordedKind::MouseDown, .a = 3},
      {.frame = 3, .kind = RecordedKind::MouseUp, .a = 1},
      {.frame = 4, .kind = RecordedKind::PadOn, .a = 3,
       .pad = {.buttons = 0xF3FF, .leftTrigger = 255, .rightTrigger = 30, .thumbLX = -32768, .thumbLY = 32767,
               .thumbRX = 0, .thumbRY = -1}},
      {.frame = 5, .kind = RecordedKind::FocusLost},
      {.frame = 6, .kind = RecordedKind::FocusGained},
      {.frame = 900000000000, .kind = RecordedKind::PadOff, .a = 0},
  };
  // The leading comment and blank line check that the parser skips them.
  std::string text = "# a comment\n\n";
  for (const RecordedEvent& e : events) text += FormatRecordedEvent(e) + "\n";
  EXPECT_EQ(FormatRecordedEvent(events[0]), "1 key down 0x41");
  // Fixes the pad line's field order: pad number, on, buttons in hex, left trigger, right trigger,
  // left stick x and y, right stick x and y. The frame 900000000000 in the last event checks that
  // frame numbers are not cut to 32 bits.
  EXPECT_EQ(FormatRecordedEvent(events[6]), "4 pad 3 on 0xF3FF 255 30 -32768 32767 0 -1");
  std::vector<RecordedEvent> parsed;
  std::string error;
  ASSERT_TRUE(ParseRecordedInput(text, parsed, error)) << error;
  EXPECT_EQ(parsed, events);
}

TEST(InputRecordingFormatTest, HandWrittenFilesReadToo) {
  std::vector<RecordedEvent> parsed;
  std::string error;
  // A comment after the values is not part of the format: it is refused, not ignored.
  EXPECT_FALSE(ParseRecordedInput("5 key up 0x41 # done\n", parsed, error));
  // Accepts leading spaces, tabs between words, CRLF endings, decimal key codes and a last line
  // with no newline.
  ASSERT_TRUE(ParseRecordedInput("  5\tkey down 65\r\n5 key up 0x41\n7 pad 1 on 0 0 0 0 0 0 0", parsed, error))
      << error;
  ASSERT_EQ(parsed.size(), 3u);
  // Decimal 65 and hex 0x41 parse to the same code.
  EXPECT_EQ(parsed[0].a, 0x41);
  EXPECT_EQ(parsed[2].kind, RecordedKind::PadOn);
}

TEST(InputRecordingFormatTest, MalformedLinesAreRefusedNamingTheLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"1 key down 0x41\n3 jump 4\n", "line 2: unknown word 'jump' (expected key, mouse, pad or focus)"},
      {"1 key press 65\n", "line 1: unknown key event 'press' (expected down, repeat or up)"},
      {"1 key down\n", "line 1: missing key code"},
      {"1 key down 0x4G\n", "line 1: bad key code '0x4G' (expected 1 to 254)"},
      {"1 key down 0\n", "line 1: bad key code '0' (expected 1 to 254)"},
      {"1 key down 255\n", "line 1: bad key code '255' (expected 1 to 254)"},
      {"1 key down -0x41\n", "line 1: bad key code '-0x41'"},
      {"1 key down 65 66\n", "line 1: unexpected '66' at the end of the line"},
      {"# header\n4 key down 65\n\n3 key up 65\n", "line 4: frame 3 comes after frame 4; frames must not go back"},
      {"0 key down 65\n", "line 1: expected a frame number from 1, found '0'"},
      {"x key down 65\n", "line 1: expected a frame number from 1, found 'x'"},
      {"99999999999999999999 key down 65\n", "line 1: expected a frame number"},
      {"7\n", "line 1: missing event after the frame number"},
      {"7 focus regained\n", "line 1: unknown focus change 'regained' (expected lost or gained)"},
      {"1 mouse move 5\n", "line 1: missing cursor y"},
      {"1 mouse move 5 1e3\n", "line 1: bad cursor y '1e3'"},
      {"1 mouse down 0\n", "line 1: bad mouse button '0' (expected 1 to 255)"},
      {"1 mouse wheel 1\n", "line 1: unknown mouse event 'wheel'"},
      {"1 pad 4 off\n", "line 1: bad pad number '4' (expected 0 to 3)"},
      {"1 pad 0 plugged\n", "line 1: unknown pad state 'plugged' (expected on or off)"},
      {"1 pad 0 on 0x10000 0 0 0 0 0 0\n", "line 1: bad pad buttons '0x10000' (expected 0 to 65535)"},
      {"1 pad 0 on 0 256 0 0 0 0 0\n", "line 1: bad left trigger '256' (expected 0 to 255)"},
      {"1 pad 0 on 0 0 0 0 40000 0 0\n", "line 1: bad left stick y '40000' (expected -32768 to 32767)"},
      {"1 pad 0 on 0 0 0 0 0 0\n", "line 1: missing right stick y"},
  };
  for (const auto& c : cases) {
    std::vector<RecordedEvent> parsed;
    std::string error;
    EXPECT_FALSE(ParseRecordedInput(c.text, parsed, error)) << c.text;
    // The match is by substring, so the parser may add detail after the expected text.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
  }
}

// What a behaviour sees of the input during the systems' updates of one frame.
struct InputSnapshot {
  // The codes of held keys, in ascending order because Update scans them from 0 upward; the
  // comparison at frame 11 relies on that order.
  std::vector<int> held;
  bool shootTriggered = false;
  bool escapeTriggered = false;
  int32_t mouseX = 0, mouseY = 0;
  bool rightHeld = false, rightPressed = false;
  bool padForPlay = false, padA = false, padATriggered = false;
  float stickX = 0.0f, stickY = 0.0f, trigger = 0.0f;

  friend bool operator==(const InputSnapshot&, const InputSnapshot&) = default;
  friend void PrintTo(const InputSnapshot& s, std::ostream* os) {
    *os << "held";
    for (int k : s.held) *os << " " << k;
    *os << " shoot " << s.shootTriggered << " esc " << s.escapeTriggered << " mouse " << s.mouseX << "," << s.mouseY
        << " right " << s.rightHeld << s.rightPressed << " pad " << s.padForPlay << s.padA << s.padATriggered << " "
        << s.stickX << "," << s.stickY << " " << s.trigger;
  }
};

// Appends one InputSnapshot to the caller's vector on each Update, so the vector holds one entry
// per frame whose systems ran.
class SnapshotSystem : public System {
 public:
  SnapshotSystem(Core& core, std::vector<InputSnapshot>& out) : System(core), out_(out) {}
  void HandleMessage(const Message&) override {}
  // The test's expectations rely on the default bindings, under which P1_Shoot fires on the
  // frame-2 press of key 0x54.
  void Initialize() override { input.RestoreDefaultBindings(); }
  void Update(float) override {
    InputSnapshot s;
    for (int k = 0; k < Input::kKeyCount; ++k) {
      if (input.keyDown[static_cast<size_t>(k)]) s.held.push_back(k);
    }
    // Asking takes the press, so a replay must also agree on when presses were new.
    s.shootTriggered = input.KeyTriggered("P1_Shoot");
    s.escapeTriggered = input.KeyTriggered(0x1B);
    s.mouseX = input.mouseX;
    s.mouseY = input.mouseY;
    s.rightHeld = input.mouseRightHeld;
    s.rightPressed = input.mouseRightPressed;
    // Pad 1 is the slot that the scripted devices in the replay test plug in and drive.
    const Gamepad& pad = input.Pad(1);
    s.padForPlay = pad.ConnectedForPlay();
    s.padA = pad.ButtonHeld(GamepadButton::A);
    s.padATriggered = pad.ButtonTriggered(GamepadButton::A);
    s.stickX = pad.LeftStick().Vector().x;
    s.stickY = pad.LeftStick().Vector().y;
    s.trigger = pad.RightTrigger();
    out_.push_back(s);
  }

 private:
  std::vector<InputSnapshot>& out_;
};

class InputReplayTest : public ::testing::Test {
 protected:
  // app and input are shared by every test, so each test starts and ends with them reset and none
  // leaks state into the next.
  void SetUp() override {
    app = AppState{};
    input.Reset();
  }
  void TearDown() override { input.Reset(); }

  // Runs the real loop for `frames` frames and returns what the systems saw each frame.
  std::vector<InputSnapshot> Run(Platform::ScriptedWindow& window, Options options, uint64_t frames) {
    std::vector<InputSnapshot> seen;
    // The snapshot vector is captured by reference and outlives engine, which is destroyed when
    // Run returns.
    Core engine([&](Core& c) { c.Add(std::make_unique<SnapshotSystem>(c, seen)); });
    options.frames = frames;
    options.unpaced = true;
    options.fixedDt = 1.0f / 60.0f;
    Application application(window, engine, options);
    // The hook is copied into the application, so clearing afterFrame later only affects later
    // runs.
    if (afterFrame) application.afterFrame.push_back(afterFrame);
    EXPECT_EQ(application.Init(), 0);
    application.Run();
    return seen;
  }

  std::function<void(uint64_t)> afterFrame;
};

TEST_F(InputReplayTest, ARecordedRunPlaysBackToTheSameInputEveryFrame) {
  // A short match's worth of input: keys with auto-repeat, the mouse, a pad that is
  // plugged, used and pulled out, and a focus loss that freezes the game for two
  // frames and swallows a key release.
  Platform::ScriptedWindow live;
  // Queues a key event in the live window for the given frame.
  auto key = [&](uint64_t frame, EventType type, int32_t code, bool repeat = false) {
    live.QueueAt(frame, Event{.type = type, .key = code, .repeat = repeat});
  };
  key(2, EventType::KeyDown, 0x54);
  key(4, EventType::KeyDown, 0x54, true);
  key(5, EventType::KeyDown, 0x41);
  key(6, EventType::KeyUp, 0x54);
  // A release and a new press in the same frame, so the shoot binding triggers again at frame 6.
  key(6, EventType::KeyDown, 0x54);
  key(7, EventType::KeyDown, 0x1B);
  // A press and its auto-repeat arrive in the same frame; the test expects no trigger from Escape
  // on that frame.
  key(7, EventType::KeyDown, 0x1B, true);
  live.QueueAt(8, Event{.type = EventType::MouseMove, .x = 100, .y = -5});
  live.QueueAt(8, Event{.type = EventType::MouseButtonDown, .button = 3});
  // Focus lost at frame 9 and regained at frame 11 stops the systems for frames 9 and 10, and the
  // release of 0x41 at frame 9 is swallowed, so 0x41 is still held at frame 11.
  live.QueueAt(9, Event{.type = EventType::FocusLost});
  key(9, EventType::KeyUp, 0x41);
  live.QueueAt(11, Event{.type = EventType::FocusGained});
  live.QueueAt(11, Event{.type = EventType::MouseButtonUp, .button = 3});
  key(11, EventType::KeyUp, 0x1B);
  // Escape up then down again on the regained frame gives a fresh trigger at snapshot 8, which is
  // frame 11.
  key(11, EventType::KeyDown, 0x1B);

  auto devices = std::make_unique<Platform::ScriptedGamepads>();
  Platform::ScriptedGamepads* pads = devices.get();
  // input takes ownership of the devices, and the raw pointer lets the hook change what they
  // report between frames.
  input.UseGamepads(std::move(devices));
  // The hand on the pad, between frames.
  afterFrame = [&](uint64_t frame) {
    // The hook runs after a frame and shapes the next one. After frame 5 the pad holds A, so frame
    // 6 (snapshot 5) sees it plugged with A newly pressed. From frame 12 on it is unplugged, so
    // frame 14 (snapshot 11) sees no pad for play.
    pads->plugged[1] = frame >= 3 && frame < 12;
    pads->states[1] = {};
    if (frame >= 5) pads->states[1].buttons = GamepadButton::A;
    if (frame >= 7) pads->states[1] = {.rightTrigger = 200, .thumbLX = -20000, .thumbLY = 9000};
  };
  Options live_options;
  live_options.recordPath = TempPath("replay.txt");
  // Fourteen frames are asked for, but the two frozen frames take no snapshot, which leaves 12.
  const std::vector<InputSnapshot> recorded = Run(live, live_options, 14);
  ASSERT_EQ(recorded.size(), 12u);  // frames 9 and 10 stood still
  EXPECT_TRUE(recorded[1].shootTriggered);
  EXPECT_TRUE(recorded[5].shootTriggered);
  EXPECT_FALSE(recorded[6].escapeTriggered);  // repeated before anyone asked
  EXPECT_TRUE(recorded[8].escapeTriggered);  // frame 11
  EXPECT_EQ(recorded[8].held, (std::vector<int>{0x1B, 0x41, 0x54}));  // A's release was lost
  EXPECT_TRUE(recorded[5].padForPlay);
  EXPECT_TRUE(recorded[5].padATriggered);
  EXPECT_FALSE(recorded[11].padForPlay);

  // Clearing the hook means pad input during the replay comes only from the recorded file.
  app = AppState{};
  input.Reset();
  afterFrame = nullptr;
  Platform::ScriptedWindow replayWindow;
  // Events from the devices during a replay are not the replay's, nor is the real
  // window's focus.
  replayWindow.QueueAt(3, Event{.type = EventType::KeyDown, .key = 0x44});
  replayWindow.QueueAt(3, Event{.type = EventType::MouseMove, .x = 1, .y = 1});
  replayWindow.QueueAt(4, Event{.type = EventType::FocusLost});
  Options options;
  options.inputPath = TempPath("replay.txt");
  // Recording while replaying produces a second file, which must match the first byte for byte.
  options.recordPath = TempPath("replay2.txt");
  const std::vector<InputSnapshot> replayed = Run(replayWindow, options, 14);
  ASSERT_EQ(replayed.size(), recorded.size());
  // i + 1 is the snapshot number, not the frame number, once frames 9 and 10 have been skipped.
  for (size_t i = 0; i < recorded.size(); ++i) EXPECT_EQ(replayed[i], recorded[i]) << "frame " << i + 1;
  // Recording the replay writes the same events again.
  EXPECT_EQ(ReadFile(TempPath("replay2.txt")), ReadFile(TempPath("replay.txt")));
}

// A malformed file, a missing file and an unwritable record path each make Init fail with a reason
// on stderr.
TEST_F(InputReplayTest, AnUnusableFileStopsTheStartSayingWhy) {
  const std::string path = TempPath("bad.txt");
  WriteFile(path, "1 key down 0x41\n2 key up 0x41\n3 jump 4\n");
  Platform::ScriptedWindow window;
  Core engine([](Core&) {});
  Options options;
  options.inputPath = path;
  options.headless = true;
  Application application(window, engine, options);
  testing::internal::CaptureStderr();
  EXPECT_NE(application.Init(), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  // The message names the file's path before the line number.
  EXPECT_NE(err.find(path + " line 3: unknown word 'jump'"), std::string::npos) << err;
  // Run after a failed Init returns 0 without running any frames.
  EXPECT_EQ(application.Run(), 0);

  options.inputPath = TempPath("missing.txt");
  // Deleting the file first makes sure no copy from an earlier run exists.
  std::remove(options.inputPath.c_str());
  Application missing(window, engine, options);
  testing::internal::CaptureStderr();
  EXPECT_NE(missing.Init(), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot read recorded input"), std::string::npos);

  // Clearing the input path leaves the unwritable record path as the only fault; the folder named
  // in it does not exist.
  options.inputPath.clear();
  options.recordPath = TempPath("no such folder/keys.txt");
  Application unwritable(window, engine, options);
  testing::internal::CaptureStderr();
  EXPECT_NE(unwritable.Init(), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot write " + options.recordPath), std::string::npos);
}

}  // namespace
}  // namespace TarnEngine
