#pragma once
#include <cstdint>
#include <memory>

#include "engine/graphics/Matrix.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/object/ObjectFactory.h"
#include "engine/object/Pool.h"
#include "engine/serialization/AssetRegistry.h"

namespace TarnEngine {

// Every particle of every emitter, written once per frame into one vertex array that
// the graphics system draws with one call. Owns the emitter pool and the particle clip
// table (frame rectangles by clip name, from ParticleInfo.txt).
class ParticleBatch {
 public:
  static constexpr uint32_t kEmitterPoolSize = PoolCapacityOf<ParticleEmitter>();

  ParticleBatch();
  ParticleBatch(const ParticleBatch&) = delete;
  ParticleBatch& operator=(const ParticleBatch&) = delete;

  // Empty batch, every emitter slot reset, the clip table read again from `clipFile`.
  void Reset(const std::string& clipFile = kParticleInfoPath);
  // Updates every active emitter (pool order) and writes their live particles, in
  // view space through `view`, until the vertex array is full.
  void Build(float dt, const Mat4& view);

  const ParticleVertex* Vertices() const { return vertices_.get(); }
  uint32_t VertexCount() const { return vertexCount_; }
  // The frame rectangles of a clip; empty for an unknown name.
  const std::vector<ParticleFrame>& Frames(const std::string& clip) const;

  ComponentFactory<ParticleEmitter>& Emitters() { return factory_; }
  Pool<ParticleEmitter>& EmitterPool() { return pool_; }

  ParticleInfo clipTable;

 private:
  Pool<ParticleEmitter> pool_{kEmitterPoolSize};
  ComponentFactory<ParticleEmitter> factory_{pool_};
  // Left uninitialised on purpose: its pages take memory only once particles are
  // written there.
  std::unique_ptr<ParticleVertex[]> vertices_;
  uint32_t vertexCount_ = 0;
};

}  // namespace TarnEngine
