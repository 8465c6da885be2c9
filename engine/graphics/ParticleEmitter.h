#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/Matrix.h"
#include "engine/graphics/ParticleStore.h"
#include "engine/object/Fields.h"
#include "engine/object/Vectors.h"
#include "engine/serialization/AssetRegistry.h"

namespace TarnEngine {

// The vertex the particle pipeline draws: position in view space, colour, texture
// coordinate, three unused floats (48 bytes).
struct ParticleVertex {
  float position[3];
  float color[4];
  float uv[2];
  float unused[3];
};
static_assert(sizeof(ParticleVertex) == 48);

// The particle batch holds at most this many vertices (30 000 particles of six).
inline constexpr uint32_t kParticleVertexCapacity = 180000;
inline constexpr uint32_t kVerticesPerParticle = 6;

// The random ranges new particles are drawn from ("min"/"max" bound a uniform draw).
struct ParticleRanges {
  float Minparticlelife = 0.5f;
  float Maxparticlelife = 1.0f;
  float Minparticlesize = 0.5f;
  float Maxparticlesize = 1.0f;
  Vec3 MinparticleVelocity{-1.0f, -1.0f, -1.0f};
  Vec3 MaxparticleVelocity{1.0f, 1.0f, 1.0f};
  Vec3 MinparticleAcceleration{0.0f, 0.0f, 0.0f};
  Vec3 MaxparticleAcceleration{0.0f, 0.0f, 0.0f};
  // Range of the start colour, then of the end colour.
  Vec4 MinminparticleColor{1.0f, 1.0f, 1.0f, 1.0f};
  Vec4 MaxminparticleColor{1.0f, 1.0f, 1.0f, 1.0f};
  Vec4 MinmaxparticleColor{1.0f, 1.0f, 1.0f, 1.0f};
  Vec4 MaxmaxparticleColor{1.0f, 1.0f, 1.0f, 1.0f};
  // Frames per second.
  float MinparticleAnimatespeed = 0.0f;
  float MaxparticleAnimatespeed = 0.0f;
  // Degrees per second.
  float MinDegreeChange = 0.0f;
  float MaxDegreeChange = 0.0f;
};

// Spawns short-lived coloured, textured squares: periodically while Emitting, or all at
// once with Burst. The graphics system's particle batch updates every active emitter
// once per frame and writes its live particles into the one particle vertex array.
class ParticleEmitter : public FieldComponent<ParticleEmitter>, public ParticleRanges {
 public:
  TARN_COMPONENT_TYPE(ParticleEmitter)

  enum SpawnMode : int32_t { kStandardSpawn = 0, kRadialSpawn = 1 };
  // The clip names the inspector offers; each names a clip of ParticleInfo.txt.
  static const std::array<const char*, 16> kClipNames;

  ParticleEmitter() = default;
  ParticleEmitter(const ParticleEmitter&) = delete;
  ParticleEmitter& operator=(const ParticleEmitter&) = delete;

  // The keys, then the inspector position of the clip name.
  void Read(Serializer& serializer) override;
  // Moves with the owner (or its own velocity), updates the particles, emits when the
  // period has passed. Called by the particle batch, not by a system of its own.
  void Update(float dt) override;
  // Stores the owner, then Reset.
  void SetOwner(GameObject& newOwner) override;
  // Every field at its default, the clip and size change included.
  void Activate() override;

  // Kills every particle and sets the defaults again; clipname and ParticleSizeChange
  // stay (Activate resets them with the rest).
  void Reset();
  // Emits Emissionrate particles now, whatever Emitting and the timer say.
  void Burst();
  void SetSpawnMode(int32_t mode);

  // Writes six vertices per live particle (view space, frames of `frames`) into `out`,
  // at most `room` vertices; returns how many were written.
  uint32_t WriteVertices(ParticleVertex* out, uint32_t room, const Mat4& view,
                         const std::vector<ParticleFrame>& frames);

  uint32_t LiveCount() const { return store_.LiveCount(); }
  uint32_t FreeCount() const { return store_.FreeCount(); }
  Particle& LiveParticle(uint32_t i) { return store_.Live(i); }
  const ParticleStore& Store() const { return store_; }

  Vec3 Position{0.0f, 0.0f, 0.0f};
  Vec3 Velocity{0.0f, 0.0f, 0.0f};
  int32_t Emissionrate = 1;
  uint32_t NumberOfPartices = 0;
  bool Animating = false;
  bool UseTransform = true;
  bool Emitting = false;
  float ParticleSizeChange = 0.0f;
  std::string clipname = "default";
  int32_t emittedInBurst = 0;
  // A fresh slot waits a second between emissions until its first Reset.
  float Emissionperiod = 1.0f;
  float emissionTimer = 0.0f;
  float lastDt = 0.0f;
  int32_t spawnMode = kStandardSpawn;
  bool Parenting = false;
  int32_t startFrame = 0;
  // Position of clipname in kClipNames (-1 when it is not one of them), for the inspector.
  int32_t clipIndex = 0;

  // CopyFrom takes neither clipname nor Parenting.
  static constexpr auto Fields() {
    using T = ParticleEmitter;
    return FieldList(
        Key("Emitting", &T::Emitting), Key("Parenting", &T::Parenting).NotCopied(), Key("Position", &T::Position),
        Key("Velocity", &T::Velocity),
        // Older scenes lack this key: the keyed read then yields 0 and leaves the word for
        // "Emissionperiod".
        Key("Emissionrate", &T::Emissionrate), Key("Emissionperiod", &T::Emissionperiod).ResetTo(0.01f),
        Key("Animating", &T::Animating), Key("UseTransform", &T::UseTransform),
        Key("clipname", &T::clipname).NotCopied().KeptBySoftReset(),
        Key("ParticleSizeChange", &T::ParticleSizeChange).KeptBySoftReset(),
        Key("MinparticleAcceleration", &T::MinparticleAcceleration),
        Key("MaxparticleAcceleration", &T::MaxparticleAcceleration),
        Key("MinparticleAnimatespeed", &T::MinparticleAnimatespeed),
        Key("MaxparticleAnimatespeed", &T::MaxparticleAnimatespeed),
        Key("MinminparticleColor", &T::MinminparticleColor), Key("MaxminparticleColor", &T::MaxminparticleColor),
        Key("MinmaxparticleColor", &T::MinmaxparticleColor), Key("MaxmaxparticleColor", &T::MaxmaxparticleColor),
        Key("Minparticlelife", &T::Minparticlelife), Key("Maxparticlelife", &T::Maxparticlelife),
        Key("Minparticlesize", &T::Minparticlesize), Key("Maxparticlesize", &T::Maxparticlesize),
        Key("MinparticleVelocity", &T::MinparticleVelocity), Key("MaxparticleVelocity", &T::MaxparticleVelocity),
        Key("MinDegreeChange", &T::MinDegreeChange), Key("MaxDegreeChange", &T::MaxDegreeChange),
        State(&T::NumberOfPartices), State(&T::emittedInBurst), State(&T::emissionTimer), State(&T::spawnMode),
        State(&T::startFrame),
        // The frame time of the previous occupant would turn the first burst's particles.
        State(&T::lastDt).KeptBySoftReset());
  }

 private:
  void Emit();
  void Spawn(Particle& p);
  void RefreshClipIndex();

  ParticleStore store_;
};

// One update of a particle (exposed for tests of the particle rules).
void UpdateParticle(Particle& p, float dt);

}  // namespace TarnEngine
