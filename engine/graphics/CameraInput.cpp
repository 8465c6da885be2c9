#include "engine/graphics/TarnCamera.h"

namespace TarnEngine {

CameraDebugInput ReadCameraDebugInput() { return CameraDebugInput{}; }

}  // namespace TarnEngine
