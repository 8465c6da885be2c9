/*
 * Implements the gamepad tests the screens share. Each test first asks whether the pad is
 * connected for play, so a pad that is not connected never reports a press or a push.
 */
#include "game/frontend/ScreenSupport.h"

#include "engine/input/Input.h"

namespace TarnEngine {

namespace {
// Projects the stick onto the direction, positive when pushed that way; for example, (-0.7, 0.1)
// gives 0.7 for kLeft.
float Along(Vec2 stick, StickDirection direction) {
  switch (direction) {
    case StickDirection::kLeft:
      return -stick.x;
    case StickDirection::kRight:
      return stick.x;
    case StickDirection::kUp:
      return stick.y;
    case StickDirection::kDown:
      return -stick.y;
  }
  return 0.0f;
}
}  // namespace

bool PadConnected(int32_t pad) { return input.Pad(pad).ConnectedForPlay(); }

bool PadTriggered(int32_t pad, uint16_t mask) {
  const Gamepad& gamepad = input.Pad(pad);
  return gamepad.ConnectedForPlay() && gamepad.ButtonTriggered(mask);
}

bool AnyPadTriggered(uint16_t mask) {
  for (int32_t pad = 0; pad < static_cast<int32_t>(Platform::kMaxGamepads); ++pad) {
    if (PadTriggered(pad, mask)) return true;
  }
  return false;
}

bool StickPushed(int32_t pad, StickDirection direction) {
  const Gamepad& gamepad = input.Pad(pad);
  if (!gamepad.ConnectedForPlay()) return false;
  const GamepadStick& stick = gamepad.LeftStick();
  // An edge test: 0.8 now after 0.5 counts, but 0.8 held on the next poll does not, so a held
  // stick gives one step.
  return Along(stick.Vector(), direction) > kStickPushThreshold &&
         Along(stick.PreviousVector(), direction) <= kStickPushThreshold;
}

}  // namespace TarnEngine
