#include "game/gameplay/Switch.h"

namespace TarnEngine {

void Switch::Initialize() {}
void Switch::Fire() {}

}  // namespace TarnEngine
