/*
 * Finds the user's Documents folder from the environment and the XDG user-dirs file, then builds
 * the game's save and custom-levels folders under it. PrepareUserFolders sets savePath and
 * customLevelsPath before creating them, so both paths are set even when creation then fails.
 */
#include "game/frontend/UserFolders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace TarnEngine {

std::string savePath;
std::string customLevelsPath;

namespace {

std::string EnvOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

// Reads XDG_DOCUMENTS_DIR="$HOME/..." from user-dirs.dirs, expanding $HOME.
std::string DocumentsFromUserDirs(const std::string& home) {
  std::string configHome = EnvOrEmpty("XDG_CONFIG_HOME");
  if (configHome.empty()) {
    if (home.empty()) return {};
    configHome = home + "/.config";
  }
  std::ifstream file(configHome + "/user-dirs.dirs");
  std::string line;
  const std::string key = "XDG_DOCUMENTS_DIR=";
  while (std::getline(file, line)) {
    // rfind at position 0 is a prefix test: only lines that start with the key match.
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    // Only a matching pair of surrounding quotes is removed; an unquoted value is kept as it is.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // Only a leading $HOME is expanded; with HOME unset, "$HOME/Docs" becomes "/Docs".
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    return value;
  }
  return {};
}

bool CreateFolder(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // The is_directory check makes success mean that a folder really exists at the path afterwards.
  return !error && std::filesystem::is_directory(path, error);
}

}  // namespace

std::string DocumentsFolder() {
  std::string documents = EnvOrEmpty("XDG_DOCUMENTS_DIR");
  if (!documents.empty()) return documents;
  const std::string home = EnvOrEmpty("HOME");
  documents = DocumentsFromUserDirs(home);
  if (!documents.empty()) return documents;
  // Empty only when neither XDG_DOCUMENTS_DIR nor HOME gives anything.
  return home.empty() ? std::string() : home + "/Documents";
}

bool PrepareUserFolders() {
  const std::string documents = DocumentsFolder();
  if (documents.empty()) return false;
  savePath = documents + "/Zelmar/Courtclash/";
  customLevelsPath = savePath + "Custom_Levels/";
  if (!CreateFolder(savePath)) return false;
  return CreateFolder(customLevelsPath);
}

}  // namespace TarnEngine
