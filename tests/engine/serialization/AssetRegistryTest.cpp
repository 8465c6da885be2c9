/*
 * Checks the asset registry's file helpers: listing asset folders by extension, finding a name's
 * index, parsing the texture and particle description texts, and reading the .play, .init and
 * error-log files. The parsers take any istream, so most cases feed them strings; the listing and
 * file cases write into a TempFolder. In both parsers a malformed value stops the parse and keeps
 * what was read before it.
 */
#include "engine/serialization/AssetRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/fixtures/TempFolder.h"

namespace TarnEngine {
namespace {

using Testing::TempFolder;
using Names = std::vector<std::string>;

TEST(AssetRegistryTest, ListingsAreSortedAndKeepOnlyTheExtension) {
  // The folder is entered so that the relative Assets/ paths written here are the ones that the
  // listers taking no folder argument read.
  TempFolder folder(/*enter=*/true);
  for (const char* file : {"Assets/Scenes/Level1.scn", "Assets/Scenes/MainMenu.scn", "Assets/Scenes/B.scn",
                           "Assets/Scenes/A.scn", "Assets/Scenes/.play", "Assets/Scenes/.init",
                           "Assets/Scenes/notes.txt", "Assets/Scenes/old.scn.bak", "Assets/Textures/Ball.png",
                           "Assets/Textures/TextureInfo.txt", "Assets/Audio/Jump.ogg", "Assets/Audio/Cheer.ogg"}) {
    folder.Write(file, "");
  }
  // Only names ending exactly in .scn are kept, so .scn.bak, .play, .init and notes.txt drop out;
  // the result is sorted by byte order, and a folder that does not exist lists as empty.
  EXPECT_EQ(ListAssetFiles("Assets/Scenes/", ".scn"), (Names{"A.scn", "B.scn", "Level1.scn", "MainMenu.scn"}));
  EXPECT_EQ(ListSceneNames(), (Names{"A", "B", "Level1", "MainMenu"}));
  EXPECT_EQ(ListTextureNames(), (Names{"Ball"}));
  EXPECT_EQ(ListAudioNames(), (Names{"Cheer", "Jump"}));
  EXPECT_EQ(ListAssetFiles("Assets/Missing/", ".scn"), Names{});
}

// AssetIndex returns the first matching position and 0 on any miss, so a result of 0 cannot tell a
// match on the first entry from a miss; matching is case-sensitive.
TEST(AssetRegistryTest, UnknownNamesSelectTheFirstEntry) {
  const Names names = {"Ball", "Hoop", "Ball"};
  EXPECT_EQ(AssetIndex(names, "Hoop"), 1u);
  EXPECT_EQ(AssetIndex(names, "Ball"), 0u);
  EXPECT_EQ(AssetIndex(names, "hoop"), 0u);
  EXPECT_EQ(AssetIndex(Names{}, "Ball"), 0u);
}

TEST(AssetRegistryTest, TextureInfoExampleGivesGridsAndClips) {
  // Each Texturename line gives a file and a grid of two counts, and the texture is keyed by the
  // file name without its extension; an Animations line starts clip lines, each a name and two
  // numbers, for the texture before it.
  std::istringstream in("Texturename Ball.png 1 1\nTexturename Player1.png 4 2\nAnimations\nIdle 0 3\nRun 4 7\n");
  const TextureInfo info = ReadTextureInfo(in);
  EXPECT_EQ(info.textureOrder, (Names{"Ball", "Player1"}));
  EXPECT_EQ(info.imageFiles.at("Player1"), "Player1.png");
  EXPECT_EQ(info.grids.at("Ball"), (SheetGrid{1, 1}));
  EXPECT_EQ(info.grids.at("Player1"), (SheetGrid{4, 2}));
  EXPECT_EQ(info.clips.at("Player1").at("Idle"), (ClipRange{0, 3}));
  EXPECT_EQ(info.clips.at("Player1").at("Run"), (ClipRange{4, 7}));
  EXPECT_EQ(ClipNames(info, "Player1"), (Names{"Idle", "Run"}));
  // A texture without an Animations line has a grid but no clips.
  EXPECT_FALSE(info.clips.contains("Ball"));
  EXPECT_EQ(ClipNames(info, "Ball"), Names{"None"});
  EXPECT_EQ(ClipNames(info, "Unknown"), Names{"None"});
}

TEST(AssetRegistryTest, TextureInfoEdgeCases) {
  const struct {
    const char* name;
    const char* text;
    Names textures;
    Names player1Clips;
  } cases[] = {
      {"two Animations sections append", "Texturename P.png 2 2\nAnimations\nIdle 0 1\nTexturename P.png 2 2\nAnimations\nRun 2 3\n",
       {"P"}, {"Idle", "Run"}},
      {"repeated clip name appears again", "Texturename P.png 2 2\nAnimations\nIdle 0 1\nIdle 2 3", {"P"}, {"Idle", "Idle"}},
      {"no trailing line break", "Texturename P.png 2 2\nAnimations\nIdle 0 1", {"P"}, {"Idle"}},
      {"non-number in a grid stops", "Texturename A.png 1 1\nTexturename P.png four 2\nTexturename C.png 1 1", {"A"}, {}},
      {"non-number in a clip stops", "Texturename P.png 2 2\nAnimations\nIdle 0 1\nRun x 3\nTexturename C.png 1 1",
       {"P"}, {"Idle"}},
      {"negative count stops", "Texturename P.png 2 2\nAnimations\nIdle 0 1\nRun -1 3", {"P"}, {"Idle"}},
      {"cut off after the name", "Texturename A.png 1 1\nTexturename P.png", {"A"}, {}},
      {"stray words are skipped", "junk Texturename P.png 2 2\nmore\nAnimations\nIdle 0 1", {"P"}, {"Idle"}},
      {"empty file", "", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.text);
    const TextureInfo info = ReadTextureInfo(in);
    EXPECT_EQ(info.textureOrder, c.textures);
    // The grid count must match the texture list, so a stopped parse leaves no half-read texture
    // behind.
    EXPECT_EQ(info.grids.size(), c.textures.size());
    Names clips = ClipNames(info, "P");
    // A lone None means there are no clips, so it is mapped to an empty list before comparing.
    if (clips == Names{"None"}) clips.clear();
    EXPECT_EQ(clips, c.player1Clips);
  }
}

// A repeated texture keeps one entry but takes the later grid; a repeated clip name keeps the
// later range, even though ClipNames lists that name twice, as the edge cases show.
TEST(AssetRegistryTest, RepeatedTexturesAndClipsOverwriteTheirNumbers) {
  std::istringstream in("Texturename P.png 2 2\nAnimations\nIdle 0 1\nIdle 2 3\nTexturename P.png 4 1\n");
  const TextureInfo info = ReadTextureInfo(in);
  EXPECT_EQ(info.grids.at("P"), (SheetGrid{4, 1}));
  EXPECT_EQ(info.clips.at("P").at("Idle"), (ClipRange{2, 3}));
}

TEST(AssetRegistryTest, ClipsBeforeAnyTextureGoUnderTheEmptyKey) {
  // Header is skipped as a stray word, and Idle is filed under the empty texture name because no
  // Texturename line came before it.
  std::istringstream in("Header\nAnimations\nIdle 0 3\nTexturename P.png 1 1");
  const TextureInfo info = ReadTextureInfo(in);
  EXPECT_EQ(ClipNames(info, ""), Names{"Idle"});
  EXPECT_EQ(info.textureOrder, Names{"P"});
}

TEST(AssetRegistryTest, ParticleInfoExampleGivesFrameRecords) {
  // Clipname starts a clip, and each following row of four numbers adds one frame in the order
  // read.
  std::istringstream in("Clipname Spark\n0 0 0.5 0.5\n0.5 0 1 0.5\nClipname Smoke\n0 0.5 0.5 1\n");
  const ParticleInfo info = ReadParticleInfo(in);
  EXPECT_EQ(info.clipOrder, (Names{"Spark", "Smoke"}));
  EXPECT_EQ(info.clips.at("Spark"), (std::vector<ParticleFrame>{{0, 0, 0.5f, 0.5f}, {0.5f, 0, 1, 0.5f}}));
  EXPECT_EQ(info.clips.at("Smoke"), (std::vector<ParticleFrame>{{0, 0.5f, 0.5f, 1}}));
}

// A clip's rows end where four numbers can no longer be read: a short row followed by Clipname
// fails on that word and stops everything. A repeated Clipname appends to the earlier clip without
// adding a second entry to clipOrder.
TEST(AssetRegistryTest, ParticleInfoEdgeCases) {
  const struct {
    const char* name;
    const char* text;
    Names clips;
    size_t sparkFrames;
  } cases[] = {
      {"must start with Clipname", "Spark\n0 0 1 1\n", {}, 0},
      {"a word instead of a row stops", "Clipname Spark\n0 0 1 1\nbroken 0 1 1\nClipname Smoke\n0 0 1 1", {"Spark"}, 1},
      {"a short row is dropped and stops", "Clipname Spark\n0 0 1 1\n0 0 1\nClipname Smoke\n0 0 1 1", {"Spark"}, 1},
      {"a short last row is dropped", "Clipname Spark\n0 0 1 1\n0 0", {"Spark"}, 1},
      {"a clip with no rows", "Clipname Empty\nClipname Spark\n1 1 1 1", {"Empty", "Spark"}, 1},
      {"a repeated clip continues", "Clipname Spark\n0 0 1 1\nClipname Smoke\n0 0 1 1\nClipname Spark\n1 1 1 1",
       {"Spark", "Smoke"}, 2},
      {"no trailing line break", "Clipname Spark\n0 0 1 1", {"Spark"}, 1},
      {"an out-of-range number stops", "Clipname Spark\n0 0 1 1\n1e999 0 1 1", {"Spark"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.text);
    const ParticleInfo info = ReadParticleInfo(in);
    EXPECT_EQ(info.clipOrder, c.clips);
    EXPECT_EQ(info.clips.size(), c.clips.size());
    const auto spark = info.clips.find("Spark");
    EXPECT_EQ(spark == info.clips.end() ? 0u : spark->second.size(), c.sparkFrames);
  }
}

TEST(AssetRegistryTest, HostileDescriptionFilesKeepWhatWasReadBeforeTheFault) {
  // 10 MiB of digits, far beyond any int, used as a grid count and as a frame value.
  const std::string huge(10u << 20, '7');
  std::string garbage;
  for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>((i * 7919 + 13) & 0xFF));
  {
    std::istringstream in("Texturename A.png 1 1\nTexturename B.png " + huge + " 1\nTexturename C.png 1 1");
    EXPECT_EQ(ReadTextureInfo(in).textureOrder, Names{"A"});
  }
  {
    // A clip name of 10 MiB does not stop the parse: it is still read as a word, and Run after it
    // becomes the second clip.
    std::istringstream in("Texturename A.png 1 1\nAnimations\n" + std::string(10u << 20, 'c') + " 0 1\nRun 2 3");
    const TextureInfo info = ReadTextureInfo(in);
    ASSERT_EQ(ClipNames(info, "A").size(), 2u);
    EXPECT_EQ(ClipNames(info, "A")[1], "Run");
  }
  {
    std::istringstream in("Clipname Spark\n0 0 1 1\n" + huge + " 0 1 1\n0 0 1 1");
    EXPECT_EQ(ReadParticleInfo(in).clips.at("Spark").size(), 1u);
  }
  {
    std::istringstream textureIn(garbage), particleIn(garbage);
    EXPECT_TRUE(ReadTextureInfo(textureIn).grids.empty());
    EXPECT_TRUE(ReadParticleInfo(particleIn).clips.empty());
  }
}

TEST(AssetRegistryTest, MissingDescriptionFilesGiveEmptyTables) {
  TempFolder folder;
  // The folder is not entered and neither file is written, so both loaders meet a missing path and
  // return empty tables.
  EXPECT_TRUE(LoadTextureInfo((folder.Path() / "TextureInfo.txt").string()).grids.empty());
  EXPECT_TRUE(LoadParticleInfo((folder.Path() / "ParticleInfo.txt").string()).clips.empty());
}

TEST(AssetRegistryTest, PlayableLevelsKeepTheTrailingEmptyEntry) {
  const struct {
    const char* name;
    const char* content;
    Names levels;
  } cases[] = {
      {"line break at the end", "Level1 Level2\n", {"Level1", "Level2", ""}},
      {"no line break at the end", "Level1\nLevel2", {"Level1", "Level2"}},
      {"only a line break", "\n", {""}},
      {"empty file", "", {""}},
  };
  TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Words split on spaces and on line breaks alike, and a final line break adds one empty entry;
    // an empty file also reads as a single empty entry.
    EXPECT_EQ(ReadPlayableLevels(folder.Write(".play", c.content)), c.levels);
  }
}

TEST(AssetRegistryTest, AMissingPlayFileIsCreatedWithOneLineBreak) {
  TempFolder folder;
  const std::string path = (folder.Path() / ".play").string();
  // A missing file reads as no levels at all, unlike an existing file that holds the same single
  // line break, which reads as one empty entry.
  EXPECT_EQ(ReadPlayableLevels(path), Names{});
  EXPECT_EQ(folder.Read(".play"), "\n");
}

TEST(AssetRegistryTest, InitialSceneIsTheFirstLine) {
  const struct {
    const char* content;
    const char* name;
  } cases[] = {
      {"Splash", "Splash"},
      {"Splash\nMainMenu\n", "Splash"},
      {"", ""},
      {"Two Words\n", "Two Words"},
  };
  TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    // Only the first line is taken, spaces included, with or without a trailing line break.
    EXPECT_EQ(ReadInitialSceneName(folder.Write(".init", c.content)), c.name);
  }
}

TEST(AssetRegistryTest, AMissingInitFileIsCreatedContainingDefault) {
  TempFolder folder;
  const std::string path = (folder.Path() / ".init").string();
  // The created file holds Default with no line break, and the second call reads it back as an
  // existing file.
  EXPECT_EQ(ReadInitialSceneName(path), "Default");
  EXPECT_EQ(folder.Read(".init"), "Default");
  EXPECT_EQ(ReadInitialSceneName(path), "Default");
}

TEST(AssetRegistryTest, ErrorLogIsEmptiedAtStart) {
  TempFolder folder;
  const std::string path = folder.Write("Error.txt", "old errors");
  // Opening truncates the old log instead of appending to it, and leaves the file in place.
  OpenErrorLog(path);
  EXPECT_EQ(folder.Read("Error.txt"), "");
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace TarnEngine
