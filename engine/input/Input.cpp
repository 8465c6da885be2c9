#include "engine/input/Input.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/AppState.h"
#include "platform/Window.h"

namespace TarnEngine {

Input input;

namespace {

struct DefaultBinding {
  const char* name;
  int32_t code;
};

constexpr DefaultBinding kDefaultBindings[] = {
    {"P1_Left", 0x41},  {"P1_Right", 0x44}, {"P1_Down", 0x53},  {"P1_Jump", 0x57},
    {"P1_Up", 0x57},    {"P1_Shoot", 0x54}, {"P1_Snatch", 0x59}, {"P1_Skill", 0x55},
    {"P2_Left", 0x25},  {"P2_Right", 0x27}, {"P2_Down", 0x28},  {"P2_Jump", 0x26},
    {"P2_Up", 0x26},    {"P2_Shoot", 0x60}, {"P2_Snatch", 0x6E}, {"P2_Skill", 0x6C},
};

constexpr int32_t kRightButton = 3;

bool IsKeyCode(int32_t code) { return code >= 0 && code < Input::kKeyCount; }

// Recorded pad states stand in for the devices: each pad answers what was recorded
// for it up to the frame being played.
class PlaybackGamepads final : public Platform::GamepadDevices {
 public:
  explicit PlaybackGamepads(const InputPlayback& playback) : playback_(playback) {}
  bool Startup(std::string&) override { return true; }
  void Shutdown() override {}
  void DeviceAdded(int32_t) override {}
  void DeviceRemoved(int32_t) override {}
  bool Poll(uint32_t pad, Platform::GamepadState& state) override {
    if (pad >= Platform::kMaxGamepads || !playback_.Pad(pad).on) return false;
    state = playback_.Pad(pad).state;
    return true;
  }
  void SetVibration(uint32_t, uint16_t, uint16_t) override {}

 private:
  const InputPlayback& playback_;
};

bool ReadWholeFile(const std::string& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream buffer;
  buffer << file.rdbuf();
  text = buffer.str();
  return !file.bad();
}

}  // namespace

Input::Input() {
  for (uint32_t i = 0; i < Platform::kMaxGamepads; ++i) pads_[i] = Gamepad(i);
}

// A run that never reached the loop's shutdown still leaves no pad shaking.
Input::~Input() { Shutdown(); }

// --- Keyboard ---------------------------------------------------------------------

int32_t& Input::BindingSlot(std::string_view binding) {
  auto it = bindings_.find(binding);
  if (it == bindings_.end()) it = bindings_.emplace(std::string(binding), 0).first;
  return it->second;
}

int32_t Input::Binding(std::string_view binding) { return BindingSlot(binding); }

void Input::RestoreDefaultBindings() {
  for (const DefaultBinding& b : kDefaultBindings) BindingSlot(b.name) = b.code;
}

bool Input::KeyDown(std::string_view binding) { return KeyDown(BindingSlot(binding)); }

bool Input::KeyDown(int32_t code) const { return IsKeyCode(code) && keyDown[static_cast<size_t>(code)]; }

bool Input::KeyTriggered(std::string_view binding) { return KeyTriggered(BindingSlot(binding)); }

bool Input::KeyTriggered(int32_t code) {
  if (!IsKeyCode(code)) return false;
  const auto k = static_cast<size_t>(code);
  if (keyPrevious[k] || !keyDown[k]) return false;
  // Reporting the press marks it seen, so later callers this press get false.
  keyPrevious[k] = true;
  return true;
}

void Input::SetKey(int32_t code, bool down) {
  // 0 is what unbound names read and must stay up; 255 is no key at all.
  if (code <= 0 || code >= kKeyCount - 1) return;
  const auto k = static_cast<size_t>(code);
  // An auto-repeat comes here as another key-down: it copies the held state into
  // keyPrevious, so a press nobody asked about before the repeat is no longer new.
  keyPrevious[k] = keyDown[k];
  keyDown[k] = down;
}

// --- Events -------------------------------------------------------------------------

void Input::Apply(const RecordedEvent& e) {
  switch (e.kind) {
    case RecordedKind::KeyDown:
    case RecordedKind::KeyRepeat:
      SetKey(e.a, true);
      break;
    case RecordedKind::KeyUp:
      SetKey(e.a, false);
      break;
    case RecordedKind::MouseMove:
      mouseX = e.a;
      mouseY = e.b;
      break;
    case RecordedKind::MouseDown:
      if (e.a == kRightButton) mouseRightHeld = mouseRightPressed = true;
      break;
    case RecordedKind::MouseUp:
      if (e.a == kRightButton) mouseRightHeld = mouseRightPressed = false;
      break;
    case RecordedKind::FocusLost:
    case RecordedKind::FocusGained:
      // The loop acts on the focus and records it through AcceptFocusEvent.
      if (replayFocus) {
        replayingFocus_ = true;
        replayFocus(Platform::Event{.type = e.kind == RecordedKind::FocusLost ? Platform::EventType::FocusLost
                                                                               : Platform::EventType::FocusGained});
        replayingFocus_ = false;
      }
      return;
    case RecordedKind::PadOff:
    case RecordedKind::PadOn:
      return;
  }
  RecordedEvent stamped = e;
  stamped.frame = frame_;
  recorder_.Write(stamped);
}

void Input::HandleEvent(const Platform::Event& event) {
  using Platform::EventType;
  if (event.type == EventType::GamepadAdded || event.type == EventType::GamepadRemoved) {
    if (devices_ == nullptr) return;
    if (event.type == EventType::GamepadAdded) {
      devices_->DeviceAdded(event.device);
    } else {
      devices_->DeviceRemoved(event.device);
    }
    return;
  }
  // Recorded input replaces the keyboard and mouse entirely.
  if (playback_ != nullptr) return;

  RecordedEvent e;
  switch (event.type) {
    case EventType::MouseMove:
      // The cursor follows the window even without the focus.
      e.kind = RecordedKind::MouseMove;
      e.a = event.x;
      e.b = event.y;
      Apply(e);
      return;
    case EventType::KeyDown:
    case EventType::KeyUp:
    case EventType::MouseButtonDown:
    case EventType::MouseButtonUp:
      break;
    default:
      return;
  }
  // Keys and buttons only count while the game's window is the active one.
  if (!app.focused) return;
  switch (event.type) {
    case EventType::KeyDown:
      e.kind = event.repeat ? RecordedKind::KeyRepeat : RecordedKind::KeyDown;
      e.a = event.key;
      break;
    case EventType::KeyUp:
      e.kind = RecordedKind::KeyUp;
      e.a = event.key;
      break;
    case EventType::MouseButtonDown:
      e.kind = RecordedKind::MouseDown;
      e.a = event.button;
      break;
    default:
      e.kind = RecordedKind::MouseUp;
      e.a = event.button;
      break;
  }
  if ((e.kind == RecordedKind::KeyDown || e.kind == RecordedKind::KeyRepeat || e.kind == RecordedKind::KeyUp) &&
      (e.a <= 0 || e.a >= kKeyCount - 1)) {
    return;
  }
  Apply(e);
}

bool Input::AcceptFocusEvent(const Platform::Event& event) {
  if (playback_ != nullptr && !replayingFocus_) return false;
  RecordedEvent e;
  e.frame = frame_;
  e.kind = event.type == Platform::EventType::FocusLost ? RecordedKind::FocusLost : RecordedKind::FocusGained;
  recorder_.Write(e);
  return true;
}

void Input::BeginFrame() {
  if (playback_ != nullptr) playback_->Advance(frame_, [this](const RecordedEvent& e) { Apply(e); });
}

// --- Per-frame update ---------------------------------------------------------------

void Input::Update(float dt) {
  mouseRightPressed = false;
  for (uint32_t i = 0; i < Platform::kMaxGamepads; ++i) {
    Gamepad& pad = pads_[i];
    pad.Flip();
    const auto [left, right] = pad.NextMotorSpeeds(dt);
    Platform::GamepadState state;
    bool ok = false;
    if (devices_ != nullptr) {
      // Sent to every pad, plugged or not: an absent pad ignores it.
      devices_->SetVibration(i, left, right);
      ok = devices_->Poll(i, state);
    }
    pad.ApplyPoll(ok, state);

    // Pads are recorded when what they answer changes, which covers plugging and
    // unplugging too.
    InputPlayback::PadState& last = lastRecordedPad_[i];
    if (recorder_.IsOpen() && (ok != last.on || (ok && !(state == last.state)))) {
      RecordedEvent e;
      e.frame = frame_;
      e.kind = ok ? RecordedKind::PadOn : RecordedKind::PadOff;
      e.a = static_cast<int32_t>(i);
      e.pad = ok ? state : Platform::GamepadState{};
      recorder_.Write(e);
    }
    last = {ok, ok ? state : Platform::GamepadState{}};
  }
  recorder_.Flush();
  ++frame_;
}

// --- Lifecycle ----------------------------------------------------------------------

bool Input::Startup(const std::string& playbackPath, const std::string& recordPath, std::string& error) {
  playback_.reset();
  recorder_.Close();
  frame_ = 1;
  lastRecordedPad_ = {};
  if (!playbackPath.empty()) {
    std::string text;
    if (!ReadWholeFile(playbackPath, text)) {
      error = "cannot read recorded input " + playbackPath;
      return false;
    }
    std::vector<RecordedEvent> events;
    std::string why;
    if (!ParseRecordedInput(text, events, why)) {
      error = "recorded input " + playbackPath + " " + why;
      return false;
    }
    playback_ = std::make_unique<InputPlayback>(std::move(events));
    devices_ = std::make_unique<PlaybackGamepads>(*playback_);
  } else if (devices_ == nullptr) {
    devices_ = Platform::CreateSdlGamepads();
  }
  std::string why;
  if (!devices_->Startup(why)) {
    // A machine without game-controller support still plays on the keyboard.
    std::fprintf(stderr, "courtclash: no gamepads (%s); playing on the keyboard\n", why.c_str());
    devices_.reset();
  }
  if (!recordPath.empty() && !recorder_.Open(recordPath, error)) {
    Shutdown();
    return false;
  }
  return true;
}

void Input::Shutdown() {
  if (devices_ != nullptr) {
    // No pad keeps vibrating after the game.
    for (uint32_t i = 0; i < Platform::kMaxGamepads; ++i) devices_->SetVibration(i, 0, 0);
    devices_->Shutdown();
    devices_.reset();
  }
  playback_.reset();
  recorder_.Close();
  replayFocus = nullptr;
}

void Input::UseGamepads(std::unique_ptr<Platform::GamepadDevices> devices) { devices_ = std::move(devices); }

Gamepad& Input::Pad(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(Platform::kMaxGamepads)) {
    absentPad_ = Gamepad(Platform::kMaxGamepads);
    return absentPad_;
  }
  return pads_[static_cast<size_t>(index)];
}

void Input::Reset() {
  Shutdown();
  keyDown = {};
  keyPrevious = {};
  mouseX = mouseY = 0;
  mouseRightHeld = mouseRightPressed = false;
  bindings_.clear();
  for (Gamepad& pad : pads_) pad.Reset();
  lastRecordedPad_ = {};
  frame_ = 1;
}

}  // namespace TarnEngine
