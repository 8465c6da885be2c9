#include "game/gameplay/PlayerName.h"

namespace TarnEngine {

int32_t PlayerName::instanceCount = 0;

void PlayerName::Activate() { FieldComponent::Activate(); }
void PlayerName::Initialize() {}
void PlayerName::Shutdown() {}
void PlayerName::Update(float) {}

}  // namespace TarnEngine
