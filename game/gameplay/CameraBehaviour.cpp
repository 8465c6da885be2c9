#include "game/gameplay/CameraBehaviour.h"

namespace TarnEngine {

void CameraBehaviour::Initialize() {}
void CameraBehaviour::Update(float) {}

}  // namespace TarnEngine
