// The text's share of the frame: every active text component is updated after the
// sprites' clips (step 1 of the frame) and drawn last, over everything, in pool order
// (with the sprite blend, depth writes on and an identity transform).
//
// The text components are not part of the engine yet: these draw nothing.
#include "engine/graphics/GraphicsSystem.h"

namespace TarnEngine {

void GraphicsSystem::UpdateText(float dt) { (void)dt; }

void GraphicsSystem::DrawText() {}

}  // namespace TarnEngine
