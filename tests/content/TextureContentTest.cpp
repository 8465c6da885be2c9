// Checks the shipped sprite-sheet and particle descriptions against what the
// game looks up by name: every character, effect and particle clip exists with
// enough frames, every sheet's image divides evenly into its grid, and every
// clip and particle frame lies inside its picture.
//
// The two descriptions are read by LoadShippedTextureInfo and
// LoadShippedParticleInfo below, which follow the file formats word by word;
// they are the only place that knows how the files are read.

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace TarnEngine {
namespace {

const std::filesystem::path kTextures = std::filesystem::path(COURTCLASH_SOURCE_DIR) / "Assets" / "Textures";

struct Clip {
  std::uint32_t first = 0;
  std::uint32_t last = 0;
};

struct Sheet {
  std::uint32_t columns = 0;
  std::uint32_t rows = 0;
  std::map<std::string, Clip> clips;
  std::vector<std::string> clipNames;
};

struct ParticleFrame {
  float left, top, right, bottom;
};

using TextureInfo = std::map<std::string, Sheet>;
using ParticleInfo = std::map<std::string, std::vector<ParticleFrame>>;

// Reads TextureInfo.txt as the renderer does: "Texturename <file> <columns>
// <rows>", optionally followed by "Animations" and "<clip> <first> <last>"
// triples until the next "Texturename" or the end of the file.
TextureInfo LoadShippedTextureInfo() {
  TextureInfo info;
  std::ifstream in(kTextures / "TextureInfo.txt");
  if (!in) return info;
  std::string key;
  std::string word;
  in >> word;
  while (in) {
    if (word == "Texturename") {
      std::string file;
      Sheet sheet;
      in >> file >> sheet.columns >> sheet.rows;
      key = file.size() >= 4 ? file.substr(0, file.size() - 4) : std::string();
      info[key].columns = sheet.columns;
      info[key].rows = sheet.rows;
    }
    if (!(in >> word)) break;
    if (word == "Animations") {
      while (in >> word && word != "Texturename") {
        Clip clip;
        in >> clip.first >> clip.last;
        info[key].clips[word] = clip;
        info[key].clipNames.push_back(word);
      }
    }
  }
  return info;
}

// Reads ParticleInfo.txt: "Clipname <name>" followed by rows of four numbers
// (left, top, right, bottom in texture coordinates), one row per frame.
ParticleInfo LoadShippedParticleInfo() {
  ParticleInfo info;
  std::ifstream in(kTextures / "ParticleInfo.txt");
  std::string word;
  if (!(in >> word) || word != "Clipname") return info;
  std::string clip;
  while (in >> clip) {
    std::vector<ParticleFrame>& frames = info[clip];
    while (in >> word && word != "Clipname") {
      // A row that does not start with a number ends the file.
      char* end = nullptr;
      ParticleFrame frame{};
      frame.left = std::strtof(word.c_str(), &end);
      if (end == word.c_str() || *end != '\0') return info;
      in >> frame.top >> frame.right >> frame.bottom;
      frames.push_back(frame);
    }
  }
  return info;
}

// The shipped files are read once for all tests.
const TextureInfo& ShippedTextures() {
  static const TextureInfo info = LoadShippedTextureInfo();
  return info;
}

const ParticleInfo& ShippedParticles() {
  static const ParticleInfo info = LoadShippedParticleInfo();
  return info;
}

const Sheet* FindSheet(const std::string& name) {
  auto it = ShippedTextures().find(name);
  return it == ShippedTextures().end() ? nullptr : &it->second;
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
  ASSERT_FALSE(ShippedTextures().empty()) << "no TextureInfo.txt in " << kTextures;
  for (const SheetNeed& need : kSheets) {
    SCOPED_TRACE(need.texture);
    const Sheet* sheet = FindSheet(need.texture);
    ASSERT_NE(sheet, nullptr) << "missing from TextureInfo.txt";
    EXPECT_TRUE(std::filesystem::exists(kTextures / (std::string(need.texture) + ".png")));
    for (const ClipNeed& clip : need.clips) {
      auto it = sheet->clips.find(clip.clip);
      ASSERT_NE(it, sheet->clips.end()) << "missing clip " << clip.clip;
      EXPECT_GE(it->second.last - it->second.first + 1, clip.minFrames) << "clip " << clip.clip;
    }
  }
}

// The name tags show frame floor(3 * cooldown / cooldown time): frames 0 to 3.
TEST(TextureContentTest, NameTagsHaveFourCooldownFrames) {
  for (const char* name : {"PlayerTag1", "PlayerTag2"}) {
    SCOPED_TRACE(name);
    const Sheet* sheet = FindSheet(name);
    ASSERT_NE(sheet, nullptr);
    EXPECT_GE(sheet->columns * sheet->rows, 4u);
  }
}

TEST(TextureContentTest, EverySheetDividesEvenlyAndEveryClipLiesInsideItsGrid) {
  ASSERT_FALSE(ShippedTextures().empty());
  for (const auto& [name, sheet] : ShippedTextures()) {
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
    for (const auto& [clipName, clip] : sheet.clips) {
      EXPECT_LE(clip.first, clip.last) << clipName;
      EXPECT_LT(clip.last, sheet.columns * sheet.rows) << clipName;
    }
    // A clip listed twice would be stored once but offered twice.
    EXPECT_EQ(std::set<std::string>(sheet.clipNames.begin(), sheet.clipNames.end()).size(), sheet.clipNames.size());
  }
}

TEST(TextureContentTest, EveryParticleClipExistsWithFramesInsideTheAtlas) {
  ASSERT_FALSE(ShippedParticles().empty()) << "no ParticleInfo.txt in " << kTextures;
  const std::vector<std::pair<const char*, std::size_t>> needs = {
      {"default", 1}, {"Bubble", 1}, {"Disc", 1},  {"Square", 1},    {"Star", 1},  {"Circle", 1},
      {"Ring", 1},    {"Sphere", 1}, {"Flare", 1}, {"Spark", 1},     {"Explosion", 1}, {"Cloud", 1},
      {"Smoke", 1},   {"Snow", 1},
      // The hoop fires six bursts with start frames 0 to 5.
      {"Basket1", 6}, {"Basket2", 6}};
  for (const auto& [clip, minFrames] : needs) {
    SCOPED_TRACE(clip);
    auto it = ShippedParticles().find(clip);
    ASSERT_NE(it, ShippedParticles().end());
    EXPECT_GE(it->second.size(), minFrames);
  }
  for (const auto& [clip, frames] : ShippedParticles()) {
    SCOPED_TRACE(clip);
    for (const ParticleFrame& f : frames) {
      EXPECT_GE(f.left, 0.0f);
      EXPECT_GE(f.top, 0.0f);
      EXPECT_LE(f.right, 1.0f);
      EXPECT_LE(f.bottom, 1.0f);
      EXPECT_LT(f.left, f.right);
      EXPECT_LT(f.top, f.bottom);
    }
  }
}

}  // namespace
}  // namespace TarnEngine
