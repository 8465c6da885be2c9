#include "game/gameplay/BallIndicator.h"

namespace TarnEngine {

int32_t BallIndicator::instanceCount = 0;

void BallIndicator::Activate() { FieldComponent::Activate(); }
void BallIndicator::Initialize() {}
void BallIndicator::Shutdown() {}
void BallIndicator::Update(float) {}

}  // namespace TarnEngine
