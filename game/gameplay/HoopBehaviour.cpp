#include "game/gameplay/HoopBehaviour.h"

namespace TarnEngine {

void HoopBehaviour::Activate() { FieldComponent::Activate(); }
void HoopBehaviour::Initialize() {}
void HoopBehaviour::Shutdown() {}
void HoopBehaviour::Update(float) {}
void HoopBehaviour::OnSwitch() { Relocate(); }
void HoopBehaviour::Score(int32_t, float) {}
void HoopBehaviour::Relocate() {}

}  // namespace TarnEngine
