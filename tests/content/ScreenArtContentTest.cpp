// Checks the shipped front-end and level art against what the menus, widgets
// and screens look up: every name exists as a picture and in TextureInfo.txt,
// the tutorial pages have exactly the frame counts the tutorial screen steps
// through, the widgets have one frame per state, the splash clip reaches the
// frame it holds, and the portraits show a selection by frame number.
//
// TextureInfo.txt is read with the engine's own reader, so the checks see what
// the renderer sees.

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/serialization/AssetRegistry.h"

namespace TarnEngine {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(COURTCLASH_SOURCE_DIR) / "Assets";
const std::filesystem::path kTextures = kAssets / "Textures";

const TextureInfo& Shipped() {
  static const TextureInfo info = LoadTextureInfo((kTextures / "TextureInfo.txt").string());
  return info;
}

const std::map<std::string, ClipRange>& ClipsOf(const std::string& name) {
  static const std::map<std::string, ClipRange> kNone;
  auto it = Shipped().clips.find(name);
  return it == Shipped().clips.end() ? kNone : it->second;
}

uint32_t FrameCount(const std::string& name) {
  auto it = Shipped().grids.find(name);
  return it == Shipped().grids.end() ? 0 : it->second.columns * it->second.rows;
}

// A clip the code plays or steps through by frame number. `exact` when the
// code relies on the count itself (a page length, a widget state), otherwise
// `frames` is the least it needs.
struct ClipNeed {
  const char* clip;
  uint32_t frames;
  bool exact;
};

struct PictureNeed {
  const char* texture;
  std::vector<ClipNeed> clips;
};

const std::vector<PictureNeed> kPictures = {
    // Main-menu wallpapers, one per theme, and the level choice's pictures.
    {"abyss", {}},
    {"Icemountain", {}},
    {"volcano", {}},
    {"wind", {}},
    {"Level_Abyss1", {}},
    {"Level_Abyss2", {}},
    {"Level_Icy1", {}},
    {"Level_Icy2", {}},
    {"Level_Volcano1", {}},
    {"Level_Volcano2", {}},
    {"Level_Wind1", {}},
    {"Level_Wind2", {}},
    // The tutorial moves to the next page when the clip's last frame shows,
    // counting with these exact lengths.
    {"TutorialAni", {{"tutorial", 23, true}}},
    {"TutorialJAni", {{"tutorialj", 13, true}}},
    {"Tutorial2Ani", {{"tutorial2", 17, true}}},
    {"Tutorial3Ani", {{"tutorial3", 21, true}}},
    {"Tutorial4Ani", {{"tutorial4", 20, true}}},
    // The splash holds frame 9 while it fades out.
    {"SplashLogo", {{"splash", 10, false}}},
    // Widgets show their state as the frame: unchecked/checked, levels 0 to 10.
    {"CheckBox", {{"toggle", 2, true}}},
    {"Slider", {{"level", 11, true}}},
    // One picture per menu button, label drawn in.
    {"ButtonPlay", {}},
    {"ButtonHowToPlay", {}},
    {"ButtonOptions", {}},
    {"ButtonCredits", {}},
    {"ButtonQuit", {}},
    {"ButtonResume", {}},
    {"ButtonMainMenu", {}},
    {"ButtonYes", {}},
    {"ButtonNo", {}},
    {"ButtonBack", {}},
    {"ButtonReplay", {}},
    {"MenuIndicator", {{"idle", 2, false}}},
    {"MenuPanel", {}},
    {"PausePanel", {}},
    {"OptionsPanel", {}},
    {"HowToPlayPanel", {}},
    {"EndStatsPanel", {}},
    {"QuitPrompt", {}},
    // Character select: ready prompts, arrows that animate, panels, stars.
    {"ReadyPrompt", {{"StartA", 2, false}, {"StartKey1", 2, false}, {"StartKey2", 2, false}, {"Standby", 1, false}}},
    {"SelectArrow",
     {{"Left", 2, false}, {"Right", 2, false}, {"P1Left", 2, false}, {"P1Right", 2, false}, {"P2Left", 2, false},
      {"P2Right", 2, false}}},
    {"SkillsPanel",
     {{"Auntie", 1, true}, {"Granny", 1, true}, {"Moleman", 1, true}, {"Fisherman", 1, true}, {"Scarlet", 1, true},
      {"Discharge", 1, true}, {"Alpaca", 1, true}, {"Random", 1, true}, {"OPMan", 1, true}}},
    {"StarPanel",
     {{"Auntie", 1, true}, {"Granny", 1, true}, {"Moleman", 1, true}, {"Fisherman", 1, true}, {"Scarlet", 1, true},
      {"Discharge", 1, true}, {"Alpaca", 1, true}, {"Random", 1, true}, {"OPMan", 1, true}}},
    {"RatingStar", {{"Full", 1, true}, {"Empty", 1, true}}},
    {"SelectBackdrop", {}},
    // Credits screen.
    {"credits", {}},
    {"Logo", {}},
    {"Thankyou", {}},
    // Level art of the four themes.
    {"BgAbyss", {}},
    {"BgIcy", {}},
    {"BgVolcano", {}},
    {"BgWind", {}},
    {"PlatformAbyss", {}},
    {"PlatformIcy", {}},
    {"PlatformVolcano", {}},
    {"PlatformWind", {}},
    {"PlatformShortAbyss", {}},
    {"PlatformShortIcy", {}},
    {"PlatformShortVolcano", {}},
    {"PlatformShortWind", {}},
    {"GroundAbyss", {}},
    {"GroundIcy", {}},
    {"GroundVolcano", {}},
    {"GroundWind", {}},
    {"WallAbyss", {}},
    {"WallIcy", {}},
    {"WallVolcano", {}},
    {"WallWind", {}},
};

TEST(ScreenArtContentTest, EveryPictureExistsWithItsClips) {
  ASSERT_FALSE(Shipped().grids.empty()) << "no TextureInfo.txt in " << kTextures;
  for (const PictureNeed& need : kPictures) {
    SCOPED_TRACE(need.texture);
    // Texture names are matched exactly, so the file's spelling must be too.
    EXPECT_TRUE(std::filesystem::exists(kTextures / (std::string(need.texture) + ".png")));
    ASSERT_NE(Shipped().grids.count(need.texture), 0u) << "missing from TextureInfo.txt";
    const auto& clips = ClipsOf(need.texture);
    for (const ClipNeed& clip : need.clips) {
      auto it = clips.find(clip.clip);
      ASSERT_NE(it, clips.end()) << "missing clip " << clip.clip;
      const uint32_t frames = it->second.last - it->second.first + 1;
      if (clip.exact) {
        EXPECT_EQ(frames, clip.frames) << "clip " << clip.clip;
      } else {
        EXPECT_GE(frames, clip.frames) << "clip " << clip.clip;
      }
    }
  }
}

// The character screen sets a portrait's frame to the selection (0-7) on the
// clip "Move", and after a pick switches to "Freeze" stopped at its frame 1.
TEST(ScreenArtContentTest, PortraitsShowTheSelectionByFrameAndFreezeHasASecondFrame) {
  for (const char* name : {"PortraitsP1", "PortraitsP2"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(std::filesystem::exists(kTextures / (std::string(name) + ".png")));
    const auto& clips = ClipsOf(name);
    auto move = clips.find("Move");
    ASSERT_NE(move, clips.end());
    EXPECT_EQ(move->second.first, 0u);
    EXPECT_EQ(move->second.last, 7u);
    auto freeze = clips.find("Freeze");
    ASSERT_NE(freeze, clips.end());
    EXPECT_GE(freeze->second.last - freeze->second.first + 1, 2u);
    EXPECT_GE(FrameCount(name), 10u);
  }
  // The skills and star panels follow the same order, so "Move" works there too.
  for (const char* name : {"SkillsPanel", "StarPanel"}) {
    SCOPED_TRACE(name);
    auto move = ClipsOf(name).find("Move");
    ASSERT_NE(move, ClipsOf(name).end());
    EXPECT_EQ(move->second.first, 0u);
    EXPECT_EQ(move->second.last, 7u);
    EXPECT_EQ(ClipsOf(name).at("Auntie").first, 0u);
    EXPECT_EQ(ClipsOf(name).at("Random").first, 7u);
  }
}

// The window loads Assets/Icon.png; a window manager wants a small square.
TEST(ScreenArtContentTest, WindowIconIsASmallSquarePng) {
  const std::filesystem::path icon = kAssets / "Icon.png";
  int width = 0;
  int height = 0;
  int channels = 0;
  ASSERT_EQ(stbi_info(icon.string().c_str(), &width, &height, &channels), 1) << icon;
  EXPECT_EQ(width, height);
  EXPECT_TRUE(width == 64 || width == 128) << width;
}

// Button labels and headings are set in League Spartan; its licence travels
// with the pictures that carry its letters.
TEST(ScreenArtContentTest, TheDisplayFontLicenceShipsBesideThePictures) {
  std::ifstream in(kTextures / "LeagueSpartan-OFL.txt");
  ASSERT_TRUE(in.good());
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("SIL OPEN FONT LICENSE"), std::string::npos);
  EXPECT_NE(text.find("league-spartan"), std::string::npos);
}

}  // namespace
}  // namespace TarnEngine
