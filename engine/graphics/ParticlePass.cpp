// The particle batch's share of the frame. The emitters fill one vertex array with every
// live particle (positions in view space, six vertices per particle) and it is drawn in
// one call between the sprites and the text:
//
//   ResetParticleBatch()     Initialize, step 2: empty batch, emitters reset, clips read
//   BuildParticleBatch(dt)   each frame before rendering: update emitters, write vertices
//   DrawParticles()          after the sprites: one draw with the texture "particles"
#include "engine/graphics/GraphicsSystem.h"

namespace TarnEngine {

void GraphicsSystem::ResetParticleBatch() { particleBatch_.Reset(); }

void GraphicsSystem::BuildParticleBatch(float dt) { particleBatch_.Build(dt, view); }

void GraphicsSystem::DrawParticles() {
  if (particleBatch_.VertexCount() == 0) return;
  const LoadedTexture* texture = FindTexture("particles");
  DrawParticleBatch(particleBatch_.Vertices(), particleBatch_.VertexCount(),
                    texture != nullptr ? texture->handle : Platform::kNoGpuObject);
}

}  // namespace TarnEngine
