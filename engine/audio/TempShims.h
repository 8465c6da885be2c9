/*
 * Provides the scene-playing flag, the audio folder and extension, and asset listing.
 * ListAssetFiles returns the sorted file names ending in the extension, ListAudioNames strips that
 * extension, and AssetIndex maps a name back to its position.
 */
#pragma once
// TEMPORARY until the scene flags and the asset registry are on main.
#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>
namespace TarnEngine {
inline bool scenePlaying = false;
inline constexpr const char* kAudioFolder = "Assets/Audio/";
inline constexpr const char* kAudioExtension = ".ogg";
inline std::vector<std::string> ListAssetFiles(std::string_view folder, std::string_view extension) {
  std::vector<std::string> names;
  std::error_code ec;
  // The error_code overload turns a missing folder into an empty list instead of an exception.
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(folder), ec)) {
    std::string n = e.path().filename().string();
    if (n.size() >= extension.size() && n.compare(n.size() - extension.size(), extension.size(), extension) == 0) names.push_back(n);
  }
  // Sorting fixes the order, and so audioIndex, whatever order the directory yields.
  std::sort(names.begin(), names.end());
  return names;
}
inline std::vector<std::string> ListAudioNames() {
  auto names = ListAssetFiles(kAudioFolder, kAudioExtension);
  // Removes four characters, the length of kAudioExtension.
  for (auto& n : names) n = n.substr(0, n.size() - 4);
  return names;
}
inline size_t AssetIndex(const std::vector<std::string>& names, std::string_view name) {
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? 0 : static_cast<size_t>(it - names.begin());
}
}  // namespace TarnEngine
