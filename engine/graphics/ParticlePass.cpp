// The particle batch's share of the frame. The emitters fill one vertex array with every
// live particle (positions in view space, six vertices per particle) and it is drawn in
// one call between the sprites and the text:
//
//   ResetParticleBatch()     Initialize, step 2: empty batch, emitters reset
//   BuildParticleBatch(dt)   each frame before rendering: update emitters, write vertices
//   DrawParticles()          after the sprites: DrawParticleBatch(vertices, count,
//                            texture "particles")
//
// The particle emitters are not part of the engine yet: these draw nothing.
#include "engine/graphics/GraphicsSystem.h"

namespace TarnEngine {

void GraphicsSystem::ResetParticleBatch() {}

void GraphicsSystem::BuildParticleBatch(float dt) { (void)dt; }

void GraphicsSystem::DrawParticles() {}

}  // namespace TarnEngine
