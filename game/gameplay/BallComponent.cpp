#include "game/gameplay/BallComponent.h"

namespace TarnEngine {

void BallComponent::Activate() { FieldComponent::Activate(); }
void BallComponent::Initialize() {}
void BallComponent::Update(float) {}
void BallComponent::OnCollision(ColliderComponent&) {}
void BallComponent::OnCollisionExit(ColliderComponent&) {}
void BallComponent::OnSwitch() {}

}  // namespace TarnEngine
