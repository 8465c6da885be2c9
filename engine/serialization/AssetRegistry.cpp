#include "engine/serialization/AssetRegistry.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <istream>
#include <system_error>

namespace TarnEngine {
namespace {

constexpr size_t kExtensionLength = 4;

std::string WithoutExtension(const std::string& name) {
  return name.substr(0, name.size() >= kExtensionLength ? name.size() - kExtensionLength : 0);
}

// Unsigned numbers in the description files are plain decimal counts; a sign would wrap
// around to a huge count under the stream rules, so it is treated as not a number.
bool ReadCount(std::istream& in, uint32_t& value) {
  in >> std::ws;
  if (in.peek() == '-') {
    in.setstate(std::ios::failbit);
    return false;
  }
  uint32_t read = 0;
  if (!(in >> read)) return false;
  value = read;
  return true;
}

bool ReadFrame(std::istream& in, ParticleFrame& frame) {
  return static_cast<bool>(in >> frame.u0 >> frame.v0 >> frame.u1 >> frame.v1);
}

}  // namespace

// --- Folder listings ---

std::vector<std::string> ListAssetFiles(std::string_view folder, std::string_view extension) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator it(fs::path(folder), error);
  const fs::directory_iterator end;
  while (!error && it != end) {
    std::string name = it->path().filename().string();
    if (name.size() >= extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0) {
      names.push_back(std::move(name));
    }
    it.increment(error);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> StripExtension(std::vector<std::string> names) {
  for (std::string& name : names) name = WithoutExtension(name);
  return names;
}

std::vector<std::string> ListSceneNames() { return StripExtension(ListAssetFiles(kScenesFolder, kSceneExtension)); }

std::vector<std::string> ListTextureNames() {
  return StripExtension(ListAssetFiles(kTexturesFolder, kTextureExtension));
}

std::vector<std::string> ListAudioNames() { return StripExtension(ListAssetFiles(kAudioFolder, kAudioExtension)); }

size_t AssetIndex(const std::vector<std::string>& names, std::string_view name) {
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return i;
  }
  return 0;
}

// --- TextureInfo.txt ---

TextureInfo ReadTextureInfo(std::istream& in) {
  TextureInfo info;
  std::string key;  // clips before any Texturename line belong to the empty key
  std::string word;
  in >> word;
  while (!in.eof() && !in.fail()) {
    if (word == "Texturename") {
      std::string file;
      in >> file;
      SheetGrid grid;
      if (!ReadCount(in, grid.columns) || !ReadCount(in, grid.rows)) break;
      key = WithoutExtension(file);
      if (!info.imageFiles.contains(key)) {
        if (info.textureOrder.size() >= kMaxTextures) break;
        info.textureOrder.push_back(key);
      }
      info.imageFiles[key] = file;
      info.grids[key] = grid;
    }
    word.clear();
    in >> word;
    if (word == "Animations") {
      bool stop = false;
      for (;;) {
        word.clear();
        in >> word;
        if (word.empty() || word == "Texturename") break;
        ClipRange range;
        std::vector<std::string>& names = info.clipNames[key];
        if (names.size() >= kMaxClipsPerTexture || !ReadCount(in, range.first) || !ReadCount(in, range.last)) {
          if (names.empty()) info.clipNames.erase(key);
          stop = true;
          break;
        }
        info.clips[key][word] = range;
        names.push_back(word);
      }
      if (stop) break;
    }
  }
  return info;
}

TextureInfo LoadTextureInfo(const std::string& path) {
  std::ifstream in(path);
  if (!in) return {};
  return ReadTextureInfo(in);
}

std::vector<std::string> ClipNames(const TextureInfo& info, const std::string& texture) {
  auto it = info.clipNames.find(texture);
  if (it == info.clipNames.end()) return {"None"};
  return it->second;
}

// --- ParticleInfo.txt ---

ParticleInfo ReadParticleInfo(std::istream& in) {
  ParticleInfo info;
  std::string word;
  if (!(in >> word) || word != "Clipname") return info;
  size_t frameCount = 0;
  std::vector<ParticleFrame>* clip = nullptr;
  for (;;) {
    if (clip == nullptr) {
      std::string name;
      if (!(in >> name)) break;
      if (!info.clips.contains(name)) {
        if (info.clipOrder.size() >= kMaxParticleClips) break;
        info.clipOrder.push_back(name);
      }
      clip = &info.clips[name];
    }
    const std::streampos rowStart = in.tellg();
    ParticleFrame frame;
    if (ReadFrame(in, frame)) {
      if (frameCount >= kMaxParticleFrames) break;
      clip->push_back(frame);
      ++frameCount;
      continue;
    }
    // Not a whole row: the end of the file, the next clip, or something unreadable.
    if (in.eof()) break;
    in.clear();
    in.seekg(rowStart);
    if (!(in >> word) || word != "Clipname") break;
    clip = nullptr;
  }
  return info;
}

ParticleInfo LoadParticleInfo(const std::string& path) {
  std::ifstream in(path);
  if (!in) return {};
  return ReadParticleInfo(in);
}

// --- .play and .init ---

std::vector<std::string> ReadPlayableLevels(const std::string& path) {
  std::vector<std::string> levels;
  std::ifstream in(path);
  if (!in) {
    std::ofstream created(path, std::ios::binary);
    created << '\n';
    return levels;
  }
  // Every read counts, the one that meets the end of the file too: after trailing
  // whitespace that read finds no word and adds an empty entry.
  do {
    std::string word;
    in >> word;
    levels.push_back(std::move(word));
  } while (in.good());
  return levels;
}

std::string ReadInitialSceneName(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::ofstream created(path, std::ios::binary);
    created << "Default";
    return "Default";
  }
  std::string name;
  std::getline(in, name);
  return name;
}

// --- Assets/Error.txt ---

bool OpenErrorLog(const std::string& path) {
  // Held open for the whole run, like the log of a tool that might write to it.
  static std::ofstream errorLog;
  if (errorLog.is_open()) errorLog.close();
  errorLog.open(path, std::ios::trunc);
  return errorLog.is_open();
}

}  // namespace TarnEngine
