// Checks the shipped sprite-sheet and particle descriptions against what the
// game looks up by name: every character, effect and particle clip exists with
// enough frames, every sheet's image divides evenly into its grid, and every
// clip and particle frame lies inside its picture.
//
// The two descriptions are read with the engine's own readers, so the checks
// see exactly what the renderer and the particle system will see.

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/serialization/AssetRegistry.h"

namespace TarnEngine {
namespace {

const std::filesystem::path kTextures = std::filesystem::path(COURTCLASH_SOURCE_DIR) / "Assets" / "Textures";

// The shipped files are read once for all tests.
const TextureInfo& ShippedTextures() {
  static const TextureInfo info = LoadTextureInfo((kTextures / "TextureInfo.txt").string());
  return info;
}

const ParticleInfo& ShippedParticles() {
  static const ParticleInfo info = LoadParticleInfo((kTextures / "ParticleInfo.txt").string());
  return info;
}

// A texture's grid, or nullptr when TextureInfo.txt does not name it.
const SheetGrid* FindSheet(const std::string& name) {
  auto it = ShippedTextures().grids.find(name);
  return it == ShippedTextures().grids.end() ? nullptr : &it->second;
}

// A texture's clips (empty when it has none).
const std::map<std::string, ClipRange>& ClipsOf(const std::string& name) {
  static const std::map<std::string, ClipRange> kNone;
  auto it = ShippedTextures().clips.find(name);
  return it == ShippedTextures().clips.end() ? kNone : it->second;
}

size_t CountWord(const std::filesystem::path& file, const std::string& wanted) {
  std::ifstream in(file);
  size_t count = 0;
  for (std::string word; in >> word;) count += word == wanted ? 1 : 0;
  return count;
}

struct ClipNeed {
  const char* clip;
  std::uint32_t minFrames;
};

struct SheetNeed {
  const char* texture;
  std::vector<ClipNeed> clips;
};

// The characters' clips are looked up by name when they move; a walk needs
// enough frames to read as a cycle.
const std::vector<ClipNeed> kCharacterClips = {
    {"idle", 4}, {"walk", 6}, {"jump", 3}, {"dive", 3}, {"Climbing", 4}};

const std::vector<SheetNeed> kSheets = {
    {"AuntieAni", kCharacterClips},
    {"GrannyAni", kCharacterClips},
    {"MolemanAni", kCharacterClips},
    {"FishermanAni", kCharacterClips},
    {"ScarletAni", kCharacterClips},
    {"DischargeAni", kCharacterClips},
    {"AlpacaAni", kCharacterClips},
    {"OPManAni", kCharacterClips},
    {"RandomAni", {{"idle", 4}, {"walk", 6}}},
    {"BashAni", {{"pow", 4}}},
    {"Hoop", {{"idle", 1}, {"hoop0", 4}, {"hoop1", 4}, {"hoop2", 4}}},
    {"LuckyAni", {{"lucky", 4}}},
    {"AlpacaPunch", {}},
    {"RedGlove", {}},
    {"BlueGlove", {}},
    {"Ball", {}},
    {"AimDot", {}},
    {"BallIndicator", {}},
    {"Switch", {}},
    {"SpawnMarker", {}},
    {"particles", {}},
};

TEST(TextureContentTest, EveryLookedUpSheetHasItsClipsWithEnoughFrames) {
  ASSERT_FALSE(ShippedTextures().grids.empty()) << "no TextureInfo.txt in " << kTextures;
  for (const SheetNeed& need : kSheets) {
    SCOPED_TRACE(need.texture);
    ASSERT_NE(FindSheet(need.texture), nullptr) << "missing from TextureInfo.txt";
    EXPECT_TRUE(std::filesystem::exists(kTextures / (std::string(need.texture) + ".png")));
    const auto& clips = ClipsOf(need.texture);
    for (const ClipNeed& clip : need.clips) {
      auto it = clips.find(clip.clip);
      ASSERT_NE(it, clips.end()) << "missing clip " << clip.clip;
      EXPECT_GE(it->second.last - it->second.first + 1, clip.minFrames) << "clip " << clip.clip;
    }
  }
}

// The name tags show frame floor(3 * cooldown / cooldown time): frames 0 to 3.
TEST(TextureContentTest, NameTagsHaveFourCooldownFrames) {
  for (const char* name : {"PlayerTag1", "PlayerTag2"}) {
    SCOPED_TRACE(name);
    const SheetGrid* sheet = FindSheet(name);
    ASSERT_NE(sheet, nullptr);
    EXPECT_GE(sheet->columns * sheet->rows, 4u);
  }
}

TEST(TextureContentTest, EverySheetDividesEvenlyAndEveryClipLiesInsideItsGrid) {
  ASSERT_FALSE(ShippedTextures().grids.empty());
  for (const auto& [name, sheet] : ShippedTextures().grids) {
    SCOPED_TRACE(name);
    ASSERT_GT(sheet.columns, 0u);
    ASSERT_GT(sheet.rows, 0u);
    const std::filesystem::path png = kTextures / (name + ".png");
    int width = 0;
    int height = 0;
    int channels = 0;
    ASSERT_EQ(stbi_info(png.string().c_str(), &width, &height, &channels), 1) << png;
    EXPECT_LE(width, 4096);
    EXPECT_LE(height, 4096);
    EXPECT_EQ(static_cast<std::uint32_t>(width) % sheet.columns, 0u) << width << " px over " << sheet.columns;
    EXPECT_EQ(static_cast<std::uint32_t>(height) % sheet.rows, 0u) << height << " px over " << sheet.rows;
    for (const auto& [clipName, clip] : ClipsOf(name)) {
      EXPECT_LE(clip.first, clip.last) << clipName;
      EXPECT_LT(clip.last, sheet.columns * sheet.rows) << clipName;
    }
    // A clip listed twice would be stored once but offered twice.
    const std::vector<std::string> clipNames = ClipNames(ShippedTextures(), name);
    EXPECT_EQ(std::set<std::string>(clipNames.begin(), clipNames.end()).size(), clipNames.size());
  }
}

TEST(TextureContentTest, EveryParticleClipExistsWithFramesInsideTheAtlas) {
  ASSERT_FALSE(ShippedParticles().clips.empty()) << "no ParticleInfo.txt in " << kTextures;
  const std::vector<std::pair<const char*, std::size_t>> needs = {
      {"default", 1}, {"Bubble", 1}, {"Disc", 1},  {"Square", 1},    {"Star", 1},  {"Circle", 1},
      {"Ring", 1},    {"Sphere", 1}, {"Flare", 1}, {"Spark", 1},     {"Explosion", 1}, {"Cloud", 1},
      {"Smoke", 1},   {"Snow", 1},
      // The hoop fires six bursts with start frames 0 to 5.
      {"Basket1", 6}, {"Basket2", 6}};
  for (const auto& [clip, minFrames] : needs) {
    SCOPED_TRACE(clip);
    auto it = ShippedParticles().clips.find(clip);
    ASSERT_NE(it, ShippedParticles().clips.end());
    EXPECT_GE(it->second.size(), minFrames);
  }
  for (const auto& [clip, frames] : ShippedParticles().clips) {
    SCOPED_TRACE(clip);
    for (const ParticleFrame& f : frames) {
      EXPECT_GE(f.u0, 0.0f);
      EXPECT_GE(f.v0, 0.0f);
      EXPECT_LE(f.u1, 1.0f);
      EXPECT_LE(f.v1, 1.0f);
      EXPECT_LT(f.u0, f.u1);
      EXPECT_LT(f.v0, f.v1);
    }
  }
}

// A reader that stopped early (a stray word where a number is due) would silently
// drop every texture or clip after it.
TEST(TextureContentTest, TheReadersReachTheEndOfBothFiles) {
  EXPECT_EQ(ShippedTextures().textureOrder.size(), CountWord(kTextures / "TextureInfo.txt", "Texturename"));
  EXPECT_EQ(ShippedParticles().clipOrder.size(), CountWord(kTextures / "ParticleInfo.txt", "Clipname"));
}

}  // namespace
}  // namespace TarnEngine
