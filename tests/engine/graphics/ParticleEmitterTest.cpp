// Emitter rules without a GPU: emission timing, bursts against the free list, the
// particle update, parenting, clip frames, keys, and the batch's vertex limit.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/core/Random.h"
#include "engine/graphics/ParticleBatch.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformComponent.h"
#include "engine/serialization/Serializer.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace TarnEngine {
namespace {

using namespace GraphicsTest;

constexpr float kFrame = 1.0f / 60.0f;
const std::vector<ParticleFrame> kOneFrame = {{0.0f, 0.0f, 1.0f, 1.0f}};

// An emitter whose particles live `life` seconds, stand still and keep size 1.
void Steady(ParticleEmitter& e, float life = 10.0f) {
  e.UseTransform = false;
  e.Minparticlelife = e.Maxparticlelife = life;
  e.Minparticlesize = e.Maxparticlesize = 1.0f;
  e.MinparticleVelocity = e.MaxparticleVelocity = {};
}

TEST(ParticleEmitterTest, PeriodicEmissionHappensAtMostOncePerUpdate) {
  struct Case {
    float period;
    float dt;
    int updates;
    uint32_t expectedLive;
  };
  // At 60 updates a second a period shorter than a frame still emits once per update;
  // a longer one skips updates and carries the remainder (binary fractions keep the
  // sums exact).
  const Case cases[] = {
      {0.01f, kFrame, 60, 60 * 3}, {0.0f, kFrame, 10, 10 * 3}, {0.0625f, 1.0f / 64, 64, 16 * 3}, {1.0f, kFrame, 30, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.period);
    ParticleEmitter e;
    e.Reset();
    Steady(e);
    e.Emissionrate = 3;
    e.Emissionperiod = c.period;
    e.Emitting = true;
    for (int i = 0; i < c.updates; ++i) e.Update(c.dt);
    EXPECT_EQ(e.NumberOfPartices, c.expectedLive);
  }
  // A long frame still emits only once.
  ParticleEmitter e;
  e.Reset();
  Steady(e);
  e.Emitting = true;
  e.Update(0.5f);
  EXPECT_EQ(e.LiveCount(), 1u);
  EXPECT_NEAR(e.emissionTimer, 0.49f, 1e-5f);
  // Switching emission off clears the timer.
  e.Emitting = false;
  e.Update(kFrame);
  EXPECT_EQ(e.emissionTimer, 0.0f);
}

TEST(ParticleEmitterTest, BurstEmitsNoMoreThanTheFreeRecords) {
  ParticleEmitter e;
  e.Reset();
  Steady(e);
  e.Emissionrate = ParticleStore::kCapacity - 150;
  e.Burst();
  ASSERT_EQ(e.FreeCount(), 150u);
  e.Emissionrate = 200;
  e.Burst();
  EXPECT_EQ(e.emittedInBurst, 150);
  EXPECT_EQ(e.LiveCount(), ParticleStore::kCapacity);
  e.Burst();  // nothing left
  EXPECT_EQ(e.emittedInBurst, 0);
  // Rates below one emit nothing.
  e.Reset();
  for (int rate : {0, -5}) {
    e.Emissionrate = rate;
    e.Burst();
    EXPECT_EQ(e.LiveCount(), 0u);
  }
}

TEST(ParticleEmitterTest, ColourBlendsOverLifeAndTheParticleGoesWhenLifeRunsOut) {
  ParticleEmitter e;
  e.Reset();
  Steady(e, 1.0f);
  e.MinminparticleColor = e.MaxminparticleColor = {1.0f, 0.0f, 0.2f, 1.0f};
  e.MinmaxparticleColor = e.MaxmaxparticleColor = {0.0f, 1.0f, 0.6f, 0.0f};
  e.Burst();
  // Half of the life in two steps, then the other half.
  e.Update(0.25f);
  e.Update(0.25f);
  ASSERT_EQ(e.LiveCount(), 1u);
  const Vec4 half = e.LiveParticle(0).color;
  EXPECT_FLOAT_EQ(half.x, 0.5f);
  EXPECT_FLOAT_EQ(half.y, 0.5f);
  EXPECT_FLOAT_EQ(half.z, 0.4f);
  EXPECT_FLOAT_EQ(half.w, 0.5f);
  e.Update(0.25f);
  EXPECT_EQ(e.LiveCount(), 1u);
  e.Update(0.25f);  // remaining reaches 0 on this update
  EXPECT_EQ(e.LiveCount(), 0u);
  EXPECT_EQ(e.NumberOfPartices, 0u);
  EXPECT_EQ(e.FreeCount(), ParticleStore::kCapacity);
}

TEST(ParticleEmitterTest, ShrinkingBelowZeroKillsBeforeTheLifeEnds) {
  ParticleEmitter e;
  e.Reset();
  Steady(e, 5.0f);
  e.ParticleSizeChange = -2.0f;
  e.Burst();
  // Half a second in steps of 1/64 s: size 1 - 2 * 0.5 = 0, not below zero yet.
  for (int i = 0; i < 32; ++i) e.Update(1.0f / 64);
  EXPECT_EQ(e.LiveCount(), 1u);
  e.Update(1.0f / 64);
  EXPECT_EQ(e.LiveCount(), 0u);
  // ParticleSizeChange survives a reset; the ranges do not.
  e.Minparticlelife = 9.0f;
  e.Reset();
  EXPECT_EQ(e.ParticleSizeChange, -2.0f);
  EXPECT_EQ(e.Minparticlelife, 0.5f);
}

class EmitterOnObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAppState();
    engine = std::make_unique<GraphicsOnlyCore>(std::make_unique<FailingGpu>());
    engine->graphics->Initialize();
    scene = std::make_unique<Scene>();
    scene->BindHandles();
  }
  void TearDown() override {
    scene.reset();
    engine.reset();
  }
  GameObject& NewObject(const char* name) {
    const ObjectHandle handle = scene->Factory().Create(name);
    return scene->Objects()[handle.index];
  }
  static TransformComponent& TransformOf(GameObject& o) { return Pooled<TransformComponent>::Resolve(o.transform); }

  std::unique_ptr<GraphicsOnlyCore> engine;
  std::unique_ptr<Scene> scene;
};

TEST_F(EmitterOnObjectTest, ParentedParticlesFollowTheEmitterOthersKeepTheirPlace) {
  for (const bool parenting : {true, false}) {
    SCOPED_TRACE(parenting ? "parenting" : "no parenting");
    GameObject& object = NewObject("Emitter");
    TransformOf(object).Translate = {2.0f, 1.0f};
    TransformOf(object).ZIndex = 5;
    ParticleEmitter& e = Pooled<ParticleEmitter>::Resolve(object.AddComponent<ParticleEmitter>());
    Steady(e);
    e.UseTransform = true;
    e.Parenting = parenting;
    e.Update(kFrame);  // takes the owner's position
    EXPECT_FLOAT_EQ(e.Position.z, 5 * 0.0001f);
    e.Burst();
    TransformOf(object).Translate = {7.0f, -3.0f};
    e.Update(kFrame);
    // Drawn through an identity view, the particle's centre is where it lies in the world.
    ParticleVertex v[6];
    ASSERT_EQ(e.WriteVertices(v, 6, Mat4{}, kOneFrame), 6u);
    const float cx = (v[0].position[0] + v[5].position[0]) * 0.5f;
    const float cy = (v[0].position[1] + v[5].position[1]) * 0.5f;
    EXPECT_FLOAT_EQ(cx, parenting ? 7.0f : 2.0f);
    EXPECT_FLOAT_EQ(cy, parenting ? -3.0f : 1.0f);
    scene->DeactivateAll();
  }
}

TEST_F(EmitterOnObjectTest, AnUnknownClipDrawsNothingWhileItsParticlesLiveAndMove) {
  GameObject& object = NewObject("Emitter");
  ParticleEmitter& e = Pooled<ParticleEmitter>::Resolve(object.AddComponent<ParticleEmitter>());
  ParticleBatch& batch = engine->graphics->Particles();
  batch.clipTable.clips["Known"] = kOneFrame;
  Steady(e);
  e.UseTransform = false;
  e.MinparticleVelocity = e.MaxparticleVelocity = {1.0f, 0.0f, 0.0f};
  e.Emissionrate = 4;
  e.clipname = "NoSuchClip";
  e.Burst();
  batch.Build(0.5f, Mat4{});
  EXPECT_EQ(batch.VertexCount(), 0u);
  EXPECT_EQ(e.LiveCount(), 4u);
  EXPECT_FLOAT_EQ(e.LiveParticle(0).position.x, 0.5f);
  e.clipname = "Known";
  batch.Build(kFrame, Mat4{});
  EXPECT_EQ(batch.VertexCount(), 24u);
  // An inactive emitter is neither updated nor drawn.
  e.SetAlive(false);
  batch.Build(0.5f, Mat4{});
  EXPECT_EQ(batch.VertexCount(), 0u);
  EXPECT_FLOAT_EQ(e.LiveParticle(0).position.x, 0.5f + kFrame);
}

TEST_F(EmitterOnObjectTest, StartFrameShowsOnlyInTheBirthFrame) {
  GameObject& object = NewObject("Hoop");
  ParticleEmitter& e = Pooled<ParticleEmitter>::Resolve(object.AddComponent<ParticleEmitter>());
  ParticleBatch& batch = engine->graphics->Particles();
  // Six frames with distinct left edges 0, 0.1, ... 0.5.
  std::vector<ParticleFrame> frames;
  for (int i = 0; i < 6; ++i) frames.push_back({i * 0.1f, 0.0f, i * 0.1f + 0.1f, 1.0f});
  batch.clipTable.clips["Basket1"] = frames;
  Steady(e);
  e.clipname = "Basket1";
  e.Emitting = true;
  e.Emissionperiod = 0.01f;
  e.startFrame = 4;
  batch.Build(kFrame, Mat4{});  // emitted after this frame's particle updates
  ASSERT_EQ(batch.VertexCount(), 6u);
  EXPECT_FLOAT_EQ(batch.Vertices()[0].uv[0], 0.4f);
  e.Emitting = false;
  batch.Build(kFrame, Mat4{});
  EXPECT_FLOAT_EQ(batch.Vertices()[0].uv[0], 0.0f);
  // Frames outside the clip, below zero included, start it over instead of reading
  // outside the frame list.
  for (const float frame : {6.0f, 7.5f, -1.0f, -0.5f, NAN}) {
    e.LiveParticle(0).frame = frame;
    ParticleVertex v[6];
    ASSERT_EQ(e.WriteVertices(v, 6, Mat4{}, frames), 6u);
    EXPECT_FLOAT_EQ(v[0].uv[0], 0.0f) << frame;
    EXPECT_EQ(e.LiveParticle(0).frame, 0.0f);
  }
}

TEST_F(EmitterOnObjectTest, AFullBatchStopsDrawingButEveryEmitterKeepsRunning) {
  ParticleBatch& batch = engine->graphics->Particles();
  batch.clipTable.clips["default"] = kOneFrame;
  std::vector<ParticleEmitter*> emitters;
  for (int i = 0; i < 4; ++i) {
    GameObject& object = NewObject("Emitter");
    ParticleEmitter& e = Pooled<ParticleEmitter>::Resolve(object.AddComponent<ParticleEmitter>());
    Steady(e);
    e.MinparticleVelocity = e.MaxparticleVelocity = {1.0f, 0.0f, 0.0f};
    e.Emissionrate = 10000;
    e.Burst();
    emitters.push_back(&e);
  }
  batch.Build(kFrame, Mat4{});
  EXPECT_EQ(batch.VertexCount(), kParticleVertexCapacity);
  // The last emitter found no room: its particles are not drawn this frame but moved.
  EXPECT_FLOAT_EQ(emitters[3]->LiveParticle(0).position.x, kFrame);
  EXPECT_EQ(emitters[3]->NumberOfPartices, 10000u);
}

TEST(ParticleEmitterTest, SquaresAreAxisAlignedAtBirthAndTurnWithTheTurnAngle) {
  ParticleEmitter e;
  e.Reset();
  Steady(e);
  e.Minparticlesize = e.Maxparticlesize = 2.0f;
  e.Burst();
  ParticleVertex v[6];
  ASSERT_EQ(e.WriteVertices(v, 6, Mat4{}, kOneFrame), 6u);
  // Corners h = 1 from the centre along the diagonals: side 2 / sqrt(2).
  const float half = 1.0f / std::sqrt(2.0f);
  EXPECT_NEAR(v[0].position[0], -half, 1e-6f);  // top-left, uv (left, top)
  EXPECT_NEAR(v[0].position[1], half, 1e-6f);
  EXPECT_NEAR(v[5].position[0], half, 1e-6f);  // bottom-right, uv (right, bottom)
  EXPECT_NEAR(v[5].position[1], -half, 1e-6f);
  EXPECT_EQ(v[5].uv[0], 1.0f);
  EXPECT_EQ(v[5].uv[1], 1.0f);
  // 90 degrees per second at a birth frame of 1 s: a quarter turn per update.
  e.Reset();
  Steady(e);
  e.MinDegreeChange = e.MaxDegreeChange = 90.0f;
  e.Update(1.0f);
  e.Burst();
  e.Update(0.001f);
  const Vec2 d = e.LiveParticle(0).direction;
  EXPECT_NEAR(d.x, std::cos(225.0f * kPi / 180.0f), 1e-4f);
  EXPECT_NEAR(d.y, std::sin(225.0f * kPi / 180.0f), 1e-4f);
}

TEST(ParticleEmitterTest, RadialBurstsFlyOutInARing) {
  ParticleEmitter e;
  e.Reset();
  Steady(e);
  e.SetSpawnMode(ParticleEmitter::kRadialSpawn);
  e.MinparticleVelocity = {3.0f, 4.0f, 0.0f};
  e.MaxparticleVelocity = {3.0f, 4.0f, 0.0f};
  e.Emissionrate = 20;
  e.Burst();
  for (uint32_t i = 0; i < e.LiveCount(); ++i) {
    const Vec3 v = e.LiveParticle(i).velocity;
    EXPECT_NEAR(std::hypot(v.x, v.y), 5.0f, 1e-4f);
  }
}

TEST(ParticleEmitterTest, SameSeedSameParticles) {
  auto first = [](unsigned seed) {
    SeedRandomStreams(seed);
    ParticleEmitter e;
    e.Reset();
    e.Burst();
    return e.LiveParticle(0);
  };
  const Particle a = first(7), b = first(7);
  EXPECT_EQ(a.velocity, b.velocity);
  EXPECT_EQ(a.size, b.size);
  EXPECT_EQ(a.lifetime, b.lifetime);
}

TEST(ParticleEmitterTest, KeysRoundTripAndAMissingEmissionrateReadsZero) {
  ParticleEmitter written;
  written.Reset();
  written.Emitting = true;
  written.Parenting = true;
  written.Position = {1.0f, 2.0f, 3.0f};
  written.Emissionrate = 40;
  written.Emissionperiod = 0.25f;
  written.clipname = "Star";
  written.ParticleSizeChange = -0.5f;
  written.MaxmaxparticleColor = {0.1f, 0.2f, 0.3f, 0.4f};
  written.MaxDegreeChange = 45.0f;
  std::ostringstream out;
  Serializer writer(out);
  written.Write(writer);

  // The scene reader takes the "Component ParticleEmitter" header before Read.
  std::istringstream in(out.str());
  Serializer reader(in);
  reader.ReadWord();
  reader.ReadWord();
  ParticleEmitter read;
  read.Reset();
  read.Read(reader);
  EXPECT_TRUE(read.Emitting);
  EXPECT_TRUE(read.Parenting);
  EXPECT_EQ(read.Position, written.Position);
  EXPECT_EQ(read.Emissionrate, 40);
  EXPECT_EQ(read.Emissionperiod, 0.25f);
  EXPECT_EQ(read.clipname, "Star");
  EXPECT_EQ(read.clipIndex, 4);
  EXPECT_EQ(read.MaxmaxparticleColor, written.MaxmaxparticleColor);
  EXPECT_EQ(read.MaxDegreeChange, 45.0f);

  // Without the "Emissionrate" line the rate is 0 and the period still reads.
  std::string text = out.str();
  const size_t at = text.find("\nEmissionrate 40");
  ASSERT_NE(at, std::string::npos);
  text.erase(at, std::string("\nEmissionrate 40").size());
  std::istringstream older(text);
  Serializer olderReader(older);
  olderReader.ReadWord();
  olderReader.ReadWord();
  ParticleEmitter old;
  old.Reset();
  old.Read(olderReader);
  EXPECT_EQ(old.Emissionrate, 0);
  EXPECT_EQ(old.Emissionperiod, 0.25f);
  EXPECT_EQ(old.MaxDegreeChange, 45.0f);
}

TEST(ParticleEmitterTest, OnlyUsedRecordsAreTouchedAndResetGivesThemBack) {
  ParticleEmitter e;
  e.Reset();
  EXPECT_EQ(e.Store().TouchedBytes(), 0u);
  Steady(e, 0.05f);
  e.Emissionrate = 100;
  // Recycled records are reused before new ones: ten rounds of 100 touch only 100.
  for (int i = 0; i < 10; ++i) {
    e.Burst();
    e.Update(0.1f);
  }
  EXPECT_EQ(e.Store().TouchedBytes(), 100 * sizeof(Particle) + 200 * sizeof(ParticleStore::Index));
  e.Reset();
  EXPECT_EQ(e.Store().TouchedBytes(), 0u);
  EXPECT_EQ(e.FreeCount(), ParticleStore::kCapacity);
}

}  // namespace
}  // namespace TarnEngine
