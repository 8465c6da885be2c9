#include "game/gameplay/PunchIndicator.h"

namespace TarnEngine {

int32_t PunchIndicator::instanceCount = 0;

void PunchIndicator::Activate() { FieldComponent::Activate(); }
void PunchIndicator::Initialize() {}
void PunchIndicator::Shutdown() {}
void PunchIndicator::Update(float) {}

}  // namespace TarnEngine
