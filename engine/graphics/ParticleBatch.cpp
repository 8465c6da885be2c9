#include "engine/graphics/ParticleBatch.h"

namespace TarnEngine {

ParticleBatch::ParticleBatch() : vertices_(new ParticleVertex[kParticleVertexCapacity]) {}

void ParticleBatch::Reset(const std::string& clipFile) {
  vertexCount_ = 0;
  for (ParticleEmitter& emitter : pool_) emitter.Reset();
  clipTable = LoadParticleInfo(clipFile);
}

const std::vector<ParticleFrame>& ParticleBatch::Frames(const std::string& clip) const {
  static const std::vector<ParticleFrame> none;
  auto it = clipTable.clips.find(clip);
  return it == clipTable.clips.end() ? none : it->second;
}

void ParticleBatch::Build(float dt, const Mat4& view) {
  vertexCount_ = 0;
  for (ParticleEmitter& emitter : pool_) {
    if (!emitter.IsAlive()) continue;
    // Every active emitter is updated even once the array is full: a crowded frame
    // leaves particles undrawn, it does not stop time for the emitters after them.
    emitter.Update(dt);
    if (emitter.LiveCount() == 0) continue;
    const uint32_t room = kParticleVertexCapacity - vertexCount_;
    if (room < kVerticesPerParticle) continue;
    vertexCount_ += emitter.WriteVertices(vertices_.get() + vertexCount_, room, view, Frames(emitter.clipname));
  }
}

}  // namespace TarnEngine
