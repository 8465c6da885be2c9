#pragma once
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace TarnEngine {

// The game finds its content by name under ./Assets:
//   Assets/Scenes/    <name>.scn scene files, plus .play (playable levels) and .init (start scene)
//   Assets/Prefabs/   <name>.prefab single objects that code creates during play
//   Assets/Textures/  <name>.png images, TextureInfo.txt (sprite sheets and clips),
//                     ParticleInfo.txt (particle frame rectangles)
//   Assets/Audio/     <name>.ogg sounds
// Missing folders and files give empty lists and tables; nothing is reported.

// --- Folder listings ---

inline constexpr const char* kScenesFolder = "Assets/Scenes/";
inline constexpr const char* kTexturesFolder = "Assets/Textures/";
inline constexpr const char* kAudioFolder = "Assets/Audio/";
inline constexpr const char* kSceneExtension = ".scn";
// Assets/Prefabs/<name>.prefab: one object block in the scene format (Scene::Instantiate).
inline constexpr const char* kPrefabsFolder = "Assets/Prefabs/";
inline constexpr const char* kPrefabExtension = ".prefab";
inline constexpr const char* kTextureExtension = ".png";
inline constexpr const char* kAudioExtension = ".ogg";
inline constexpr const char* kTextureInfoPath = "Assets/Textures/TextureInfo.txt";
inline constexpr const char* kParticleInfoPath = "Assets/Textures/ParticleInfo.txt";
inline constexpr const char* kPlayableLevelsPath = "Assets/Scenes/.play";
inline constexpr const char* kInitialScenePath = "Assets/Scenes/.init";
inline constexpr const char* kErrorLogPath = "Assets/Error.txt";

// Names (with extension) of every entry of `folder` whose name ends with `extension`,
// sorted byte-wise so every machine sees the same order. Directories are not filtered
// out. A missing folder gives an empty list.
std::vector<std::string> ListAssetFiles(std::string_view folder, std::string_view extension);
// Drops the last four characters (the dot and a three-letter extension) of every name.
std::vector<std::string> StripExtension(std::vector<std::string> names);

// Scene, texture and sound names without extension, sorted.
std::vector<std::string> ListSceneNames();
std::vector<std::string> ListTextureNames();
std::vector<std::string> ListAudioNames();

// Index of the first entry equal to `name` (exact, case-sensitive); an unknown name
// selects index 0, like the first entry.
size_t AssetIndex(const std::vector<std::string>& names, std::string_view name);

// --- TextureInfo.txt: sprite sheets and animation clips ---
//
//   Texturename Player1.png 4 2     image file, then the sheet grid: columns, rows
//   Animations                      optional; clips of the texture above follow
//   Idle 0 3                        clip name, first and last frame (both inclusive)
//   Run 4 7
//
// Frames are numbered row by row from the top-left frame, starting at 0. A texture key
// is the image file name without its last four characters ("Player1").

struct SheetGrid {
  uint32_t columns = 1;
  uint32_t rows = 1;
  friend bool operator==(const SheetGrid&, const SheetGrid&) = default;
};

struct ClipRange {
  uint32_t first = 0;
  uint32_t last = 0;
  friend bool operator==(const ClipRange&, const ClipRange&) = default;
};

struct TextureInfo {
  // Texture key to the image file named in TextureInfo.txt (load it from Assets/Textures/).
  std::map<std::string, std::string> imageFiles;
  // Texture key to its grid. Every key of imageFiles has one. The numbers are as written
  // (0 is possible in a broken file): the renderer must not divide by them unchecked.
  std::map<std::string, SheetGrid> grids;
  // Texture key to clip name to frame range. Clips listed before any Texturename are
  // kept under the empty key. A repeated clip overwrites the range.
  std::map<std::string, std::map<std::string, ClipRange>> clips;
  // Texture key to its clip names in file order; a repeated clip name appears again.
  std::map<std::string, std::vector<std::string>> clipNames;
  // Texture keys in the order their Texturename lines first appear.
  std::vector<std::string> textureOrder;
};

// Reads the format above. A word that is not an unsigned number where one is due stops
// reading; everything complete before it is kept (a texture or clip whose numbers are
// cut short is dropped). A file that cannot be opened gives an empty table.
TextureInfo ReadTextureInfo(std::istream& in);
TextureInfo LoadTextureInfo(const std::string& path = kTextureInfoPath);

// Clip names of `texture` in file order, or the single name "None" when it has none.
std::vector<std::string> ClipNames(const TextureInfo& info, const std::string& texture);

// --- ParticleInfo.txt: particle clips ---
//
//   Clipname Spark                  a clip; each following row of four numbers is a frame
//   0 0 0.5 0.5                     u0 v0 u1 v1: opposite corners in texture coordinates
//   0.5 0 1 0.5
//
// The file must start with "Clipname"; otherwise nothing is loaded. A word that is not a
// number where a row is due (and is not "Clipname") stops reading, keeping the complete
// rows before it. A clip name given twice continues that clip.

struct ParticleFrame {
  float u0 = 0.0f;
  float v0 = 0.0f;
  float u1 = 0.0f;
  float v1 = 0.0f;
  friend bool operator==(const ParticleFrame&, const ParticleFrame&) = default;
};

struct ParticleInfo {
  std::map<std::string, std::vector<ParticleFrame>> clips;
  // Clip names in the order they first appear.
  std::vector<std::string> clipOrder;
};

ParticleInfo ReadParticleInfo(std::istream& in);
ParticleInfo LoadParticleInfo(const std::string& path = kParticleInfoPath);

// Limits that keep a hostile description file from taking unbounded memory; real
// content is far below them. Reading stops quietly at a limit.
inline constexpr size_t kMaxTextures = 4096;
inline constexpr size_t kMaxClipsPerTexture = 1024;
inline constexpr size_t kMaxParticleClips = 4096;
inline constexpr size_t kMaxParticleFrames = 1 << 18;

// --- Assets/Scenes/.play and .init ---

// The words of .play in file order. When the file ends with whitespace the list ends
// with one empty entry (the level list shows and starts it like any other name). A
// missing file is created holding one line break and gives an empty list.
std::vector<std::string> ReadPlayableLevels(const std::string& path = kPlayableLevelsPath);

// The first line of .init (without its line break; an empty file gives an empty name).
// A missing file is created containing exactly "Default" and gives "Default".
std::string ReadInitialSceneName(const std::string& path = kInitialScenePath);

// --- Assets/Error.txt ---

// Empties (or creates) the error log and keeps it open until the program exits.
// False when it cannot be written there (a read-only, installed data folder).
bool OpenErrorLog(const std::string& path = kErrorLogPath);

}  // namespace TarnEngine
