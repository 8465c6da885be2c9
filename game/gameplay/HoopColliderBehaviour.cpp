#include "game/gameplay/HoopColliderBehaviour.h"

namespace TarnEngine {

void HoopColliderBehaviour::Initialize() {}
void HoopColliderBehaviour::Update(float) {}
void HoopColliderBehaviour::ShowScoreFeedback(int32_t, float) {}

}  // namespace TarnEngine
