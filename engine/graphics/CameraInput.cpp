// The built-in camera's debug controls read the shared input state.
#include "engine/input/Input.h"
#include "engine/graphics/TarnCamera.h"

namespace TarnEngine {

CameraDebugInput ReadCameraDebugInput() {
  CameraDebugInput in;
  in.rightHeld = input.mouseRightHeld;
  in.rightPressed = input.mouseRightPressed;
  in.mouseX = input.mouseX;
  in.mouseY = input.mouseY;
  for (const char key : {'W', 'S', 'A', 'D', 'E', 'Q', 'Z', 'X', 'I', 'K', 'J', 'L'}) {
    in.held[static_cast<unsigned char>(key)] = input.KeyDown(key);
  }
  // A new press goes to its first reader, so the camera takes R, B and N only while
  // its controls are engaged and leaves them to gameplay otherwise.
  if (in.rightHeld) {
    for (const char key : {'R', 'B', 'N'}) {
      in.pressed[static_cast<unsigned char>(key)] = input.KeyTriggered(key);
    }
  }
  return in;
}

}  // namespace TarnEngine
