#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Gamepad.h"

namespace TarnEngine {

// Recorded input: every input event the game applied, one per line, stamped with the
// frame (loop iteration, from 1) it was applied in. The same text drives replays and
// end-to-end tests; README.md documents it.
//
//   <frame> key down|repeat|up <code>        virtual-key code, 1-254 (decimal or 0x..)
//   <frame> mouse move <x> <y>               cursor in client pixels
//   <frame> mouse down|up <button>           1 left, 2 middle, 3 right, ...
//   <frame> pad <n> off                      pad n (0-3) failed its poll
//   <frame> pad <n> on <buttons> <lt> <rt> <lx> <ly> <rx> <ry>
//   <frame> focus lost|gained                the window lost or got the focus
//
// Blank lines and lines starting with '#' are ignored. Frames never go back.
enum class RecordedKind : uint8_t {
  KeyDown,
  KeyRepeat,
  KeyUp,
  MouseMove,
  MouseDown,
  MouseUp,
  PadOff,
  PadOn,
  FocusLost,
  FocusGained,
};

struct RecordedEvent {
  uint64_t frame = 0;
  RecordedKind kind = RecordedKind::KeyDown;
  // Key code; mouse x or button; pad number.
  int32_t a = 0;
  // Mouse y.
  int32_t b = 0;
  Platform::GamepadState pad;

  friend bool operator==(const RecordedEvent&, const RecordedEvent&) = default;
};

// Reads recorded input. On a malformed line returns false with `error` naming the line
// and what is wrong with it; `out` is then unspecified.
bool ParseRecordedInput(std::string_view text, std::vector<RecordedEvent>& out, std::string& error);

// The line for one event, without the newline.
std::string FormatRecordedEvent(const RecordedEvent& event);

// Writes events to a file as they happen, without allocating per event.
class InputRecorder {
 public:
  InputRecorder() = default;
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;
  ~InputRecorder() { Close(); }

  bool Open(const std::string& path, std::string& error);
  bool IsOpen() const { return file_ != nullptr; }
  void Write(const RecordedEvent& event);
  // Pushes what was written to the file; called once per frame so that a run that is
  // killed keeps everything up to its last frame.
  void Flush();
  void Close();

 private:
  std::FILE* file_ = nullptr;
  bool dirty_ = false;
};

// Hands recorded events back frame by frame and keeps the latest recorded state of
// every pad for the playback gamepads.
class InputPlayback {
 public:
  explicit InputPlayback(std::vector<RecordedEvent> events) : events_(std::move(events)) {}

  // Calls apply(event) for each keyboard and mouse event up to and including `frame`
  // and takes in the pad states recorded up to it.
  template <typename Apply>
  void Advance(uint64_t frame, Apply&& apply) {
    while (next_ < events_.size() && events_[next_].frame <= frame) {
      const RecordedEvent& e = events_[next_++];
      if (e.kind == RecordedKind::PadOff || e.kind == RecordedKind::PadOn) {
        pads_[static_cast<size_t>(e.a)] = {e.kind == RecordedKind::PadOn, e.pad};
      } else {
        apply(e);
      }
    }
  }

  struct PadState {
    bool on = false;
    Platform::GamepadState state;
  };
  const PadState& Pad(uint32_t pad) const { return pads_[pad]; }
  bool Finished() const { return next_ >= events_.size(); }

 private:
  std::vector<RecordedEvent> events_;
  size_t next_ = 0;
  std::array<PadState, Platform::kMaxGamepads> pads_{};
};

}  // namespace TarnEngine
