#include "game/gameplay/PlayerController.h"

namespace TarnEngine {

void PlayerController::Activate() { FieldComponent::Activate(); }
void PlayerController::Deactivate() { FieldComponent::Deactivate(); }
void PlayerController::Initialize() {}
void PlayerController::Update(float) {}
void PlayerController::OnCollisionEnter(ColliderComponent&) {}
void PlayerController::OnCollision(ColliderComponent&) {}
void PlayerController::OnCollisionExit(ColliderComponent&) {}
void PlayerController::OnTrigger(ColliderComponent&) {}
void PlayerController::KnockBack(float) {}

}  // namespace TarnEngine
