// The input layer's share of a frame: four pads polled and vibrating, a frame's worth
// of key events recorded, the sixteen binding queries two players make; and loading a
// long recording for a replay.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"
#include "platform/Window.h"
#include "tests/support/ScriptedGamepads.h"

using namespace TarnEngine;

namespace {

const char* const kBindings[] = {"P1_Left", "P1_Right", "P1_Down", "P1_Jump", "P1_Up", "P1_Shoot", "P1_Snatch",
                                 "P1_Skill", "P2_Left", "P2_Right", "P2_Down", "P2_Jump", "P2_Up", "P2_Shoot",
                                 "P2_Snatch", "P2_Skill"};

void StartWithFourPads(const std::string& recordPath) {
  app = AppState{};
  app.focused = true;
  input.Reset();
  auto pads = std::make_unique<Platform::ScriptedGamepads>();
  for (uint32_t i = 0; i < Platform::kMaxGamepads; ++i) {
    pads->plugged[i] = true;
    pads->states[i] = {.buttons = 0x1000, .leftTrigger = 128, .thumbLX = 20000, .thumbLY = -9000};
  }
  input.UseGamepads(std::move(pads));
  std::string error;
  input.Startup("", recordPath, error);
  input.RestoreDefaultBindings();
  for (uint32_t i = 0; i < Platform::kMaxGamepads; ++i) input.Pad(static_cast<int32_t>(i)).Vibrate(0.5f, 0.5f, 1e9f);
}

// One frame: a key pressed and one released, then every binding queried the way the
// two player controllers and a menu do, then the input update.
void Frame(int i) {
  const int32_t code = 0x41 + i % 26;
  input.HandleEvent(Platform::Event{.type = Platform::EventType::KeyDown, .key = code});
  input.HandleEvent(Platform::Event{.type = Platform::EventType::KeyUp, .key = code});
  input.BeginFrame();
  int held = 0;
  for (const char* name : kBindings) held += input.KeyDown(name) + input.KeyTriggered(name);
  benchmark::DoNotOptimize(held);
  input.Update(1.0f / 60.0f);
}

}  // namespace

static void BM_InputFrame(benchmark::State& state) {
  StartWithFourPads("");
  int i = 0;
  for (auto _ : state) Frame(i++);
  input.Reset();
}
BENCHMARK(BM_InputFrame);

// The same frame while everything is written to a recording (pads change each frame).
static void BM_InputFrameRecording(benchmark::State& state) {
  // Formatting and writing, without the disk.
  StartWithFourPads("/dev/null");
  int i = 0;
  for (auto _ : state) Frame(i++);
  input.Reset();
}
BENCHMARK(BM_InputFrameRecording);

// Reading a three-minute match's worth of recorded input (about 11000 frames with a
// few events each).
static void BM_ParseRecording(benchmark::State& state) {
  std::string text;
  for (uint64_t frame = 1; frame <= 10800; ++frame) {
    text += std::to_string(frame) + " key down 0x41\n" + std::to_string(frame) + " key up 0x41\n";
    text += std::to_string(frame) + " pad 0 on 0x1000 0 255 -20000 9000 0 0\n";
  }
  std::vector<RecordedEvent> events;
  std::string error;
  for (auto _ : state) {
    ParseRecordedInput(text, events, error);
    benchmark::DoNotOptimize(events.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseRecording)->Unit(benchmark::kMillisecond);
