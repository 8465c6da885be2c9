#include "game/gameplay/LevelBehaviour.h"

#include "game/gameplay/PlayerController.h"

namespace TarnEngine {

void LevelBehaviour::Activate() { FieldComponent::Activate(); }
void LevelBehaviour::Initialize() {}
void LevelBehaviour::Update(float) {}
void LevelBehaviour::Shutdown() {}
void LevelBehaviour::OnShot(PlayerController&) {}
MatchRecord LevelBehaviour::BuildRecord() const { return {}; }

}  // namespace TarnEngine
