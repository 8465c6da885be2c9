// The generator and the process's two random streams: reproducible from a seed, the
// same on every platform, and effects never shifting gameplay's numbers.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/graphics/GraphicsRandom.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/graphics/TarnCamera.h"

namespace TarnEngine {
namespace {

std::vector<int32_t> Draw15(Random& random, int count) {
  std::vector<int32_t> values;
  for (int i = 0; i < count; ++i) values.push_back(random.Next15());
  return values;
}

// Seeded runs and input recordings replay only if every build draws the same numbers;
// these are the first outputs of the reference PCG32 for seed 42, stream 54.
TEST(RandomTest, MatchesTheReferenceSequence) {
  Random random(42, 54);
  for (uint32_t expected : {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu}) {
    EXPECT_EQ(random.Next32(), expected);
  }
}

TEST(RandomTest, SameSeedSameSequencesAndTheStreamsAreApart) {
  SeedRandomStreams(7);
  const std::vector<int32_t> gameplay = Draw15(gameplayRandom, 32);
  const std::vector<int32_t> cosmetic = Draw15(cosmeticRandom, 32);
  SeedRandomStreams(7);
  EXPECT_EQ(Draw15(gameplayRandom, 32), gameplay);
  EXPECT_EQ(Draw15(cosmeticRandom, 32), cosmetic);
  EXPECT_NE(gameplay, cosmetic);
  SeedRandomStreams(8);
  EXPECT_NE(Draw15(gameplayRandom, 32), gameplay);
}

// However many particles and shakes a frame has, a seeded match draws the same
// gameplay numbers.
TEST(RandomTest, EffectsDrawingMoreDoNotChangeASeededGameplaySequence) {
  constexpr int kDraws = 40;
  SeedRandomStreams(1234);
  const std::vector<int32_t> quiet = Draw15(gameplayRandom, kDraws);
  const int32_t firstCosmetic = cosmeticRandom.Next15();

  SeedRandomStreams(1234);
  ParticleEmitter emitter;
  emitter.Reset();
  TarnCamera camera;
  camera.StartShake(1.0f, 1.0f);
  std::vector<int32_t> busy;
  for (int i = 0; i < kDraws; ++i) {
    emitter.Burst();
    camera.UpdateShake(1.0f / 60.0f);
    RandomBetween(0.0f, 1.0f);
    busy.push_back(gameplayRandom.Next15());
  }
  EXPECT_EQ(busy, quiet);
  // The effects did draw, from their own stream.
  SeedRandomStreams(1234);
  EXPECT_EQ(cosmeticRandom.Next15(), firstCosmetic);
  EXPECT_GT(emitter.LiveCount(), 0u);
}

TEST(RandomTest, DrawsStayInTheirRanges) {
  Random random(3, 0);
  std::set<int32_t> ends;
  for (int i = 0; i < 1 << 18; ++i) {
    const int32_t r = random.Next15();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, Random::kMax15);
    if (r == 0 || r == Random::kMax15) ends.insert(r);
  }
  EXPECT_EQ(ends.size(), 2u) << "both ends of 0..32767 come up";

  for (int i = 0; i < 1000; ++i) {
    const float f = random.Between(-2.0f, 3.0f);
    ASSERT_GE(f, -2.0f);
    ASSERT_LE(f, 3.0f);
  }

  EXPECT_EQ(random.Below(0), 0u);
  struct Case {
    uint32_t n;
    bool everyValueComesUp;
  };
  // 2^31 + 1 rejects almost half of all 32-bit draws to stay unbiased.
  for (const Case& c : {Case{1, true}, Case{2, true}, Case{3, true}, Case{10, true}, Case{0x80000001u, false}}) {
    std::set<uint32_t> seen;
    for (int i = 0; i < 2000; ++i) {
      const uint32_t v = random.Below(c.n);
      ASSERT_LT(v, c.n) << c.n;
      seen.insert(v);
    }
    if (c.everyValueComesUp) {
      EXPECT_EQ(seen.size(), c.n) << c.n;
    }
  }
}

}  // namespace
}  // namespace TarnEngine
