#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/input/Gamepad.h"
#include "engine/input/InputRecording.h"

namespace TarnEngine {

namespace Platform {
struct Event;
class GamepadDevices;
}  // namespace Platform

// Keyboard, mouse and gamepad state that behaviours query during their updates. There
// is one, `input`, shared by the whole process:
//
//   if (input.KeyDown("P1_Left")) ...            // a binding is held
//   if (input.KeyTriggered("P1_Shoot")) ...      // a binding was newly pressed
//   if (input.KeyTriggered(0x1B)) ...            // Escape newly pressed, by key code
//   const Gamepad& pad = input.Pad(playerIndex);
//   if (pad.ConnectedForPlay() && pad.ButtonTriggered(GamepadButton::A)) ...
//   input.Pad(1).Vibrate(0.4f, 0.4f, 0.3f);
//
// Keys are Windows virtual-key codes (letters 0x41-0x5A, keypad 0 0x60, keypad Enter
// 0x6C, left/right Shift 0xA0/0xA1, ...). A newly pressed key is reported to the first
// caller that asks for it and to nobody after; pad buttons are newly pressed for every
// caller until the next poll.
//
// Keyboard and mouse buttons change only while events are drained and only while the
// window has the focus; pads change only in Update, after the systems, so a frame
// always sees one stable pad state.
class Input {
 public:
  static constexpr int32_t kKeyCount = 256;

  Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  ~Input();

  // --- Queries for behaviours ---------------------------------------------------

  // The key bound to `binding` is held. An unbound name reads key 0, never held.
  bool KeyDown(std::string_view binding);
  bool KeyDown(int32_t code) const;
  // True once per press of the bound key: the first caller takes it.
  bool KeyTriggered(std::string_view binding);
  bool KeyTriggered(int32_t code);

  // The code bound to `binding`; looking up a name that is not bound binds it to 0.
  int32_t Binding(std::string_view binding);
  // Puts back the two players' default keys (A/D/S/W/T/Y/U and the arrows with the
  // keypad's 0, decimal point and Enter).
  void RestoreDefaultBindings();

  // Pad 0-3. Any other number answers a pad that is never connected.
  Gamepad& Pad(int32_t index);

  // Held state by key code, and each key's held state before its latest change.
  std::array<bool, kKeyCount> keyDown{};
  std::array<bool, kKeyCount> keyPrevious{};

  // Cursor in client pixels.
  int32_t mouseX = 0;
  int32_t mouseY = 0;
  // The right button is held; it went down since the last input update.
  bool mouseRightHeld = false;
  bool mouseRightPressed = false;

  // --- Driven by the frame loop ---------------------------------------------------

  // Before the first frame. Chooses where input comes from: recorded input from
  // `playbackPath` in place of the devices, or the real devices (SDL game controllers
  // unless UseGamepads installed others); and starts recording to `recordPath`. False
  // with a message naming the file (and line) when either cannot be used.
  bool Startup(const std::string& playbackPath, const std::string& recordPath, std::string& error);
  // A keyboard, mouse or gamepad event from the window's queue.
  void HandleEvent(const Platform::Event& event);
  // A focus change from the window's queue, before the loop acts on it: recorded, and
  // true when it should count. While a recording plays, only its own focus changes
  // count; they come back through replayFocus.
  bool AcceptFocusEvent(const Platform::Event& event);
  // Where recorded focus changes are handed during a replay (the loop's own handling).
  std::function<void(const Platform::Event&)> replayFocus;
  // After the queue is drained and before the systems update: recorded input for this
  // frame is applied here.
  void BeginFrame();
  // Once per loop iteration, after the systems: clears the per-frame flags, sends
  // vibration, polls the pads.
  void Update(float dt);
  // At exit: stops every pad's motors, closes devices and the recording.
  void Shutdown();

  // The gamepads the next Startup uses (tests install a double here).
  void UseGamepads(std::unique_ptr<Platform::GamepadDevices> devices);
  // Loop iteration in progress, from 1; what recorded events are stamped with.
  uint64_t Frame() const { return frame_; }
  // Back to the start state: no keys, no bindings, no pads, no devices, frame 1.
  void Reset();

 private:
  void Apply(const RecordedEvent& event);
  void SetKey(int32_t code, bool down);
  int32_t& BindingSlot(std::string_view binding);

  std::map<std::string, int32_t, std::less<>> bindings_;
  std::array<Gamepad, Platform::kMaxGamepads> pads_;
  Gamepad absentPad_{Platform::kMaxGamepads};
  std::unique_ptr<Platform::GamepadDevices> devices_;
  std::unique_ptr<InputPlayback> playback_;
  InputRecorder recorder_;
  std::array<InputPlayback::PadState, Platform::kMaxGamepads> lastRecordedPad_{};
  uint64_t frame_ = 1;
  bool replayingFocus_ = false;
};

extern Input input;

}  // namespace TarnEngine
