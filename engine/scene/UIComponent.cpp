#include "engine/scene/UIComponent.h"

namespace TarnEngine {

void UIComponent::Update(float dt) { (void)dt; }

}  // namespace TarnEngine
