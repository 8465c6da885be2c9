/*
 * Locates the game's data. It builds an ordered, deduplicated list of candidate folders from the
 * working folder, the executable's folder, its parent, share/courtclash under that parent and an
 * optional build-time install folder. It then takes the first candidate that has Assets/Scenes.
 * Helpers find the executable's folder and make relative paths absolute.
 */
#include "app/DataFolder.h"

#include <filesystem>
#include <system_error>

namespace TarnEngine {

namespace fs = std::filesystem;

namespace {

// weakly_canonical resolves whatever part exists; on error the lexical form is used, so a string
// is always returned.
std::string Normal(const fs::path& path) {
  std::error_code error;
  fs::path canonical = fs::weakly_canonical(path, error);
  return (error ? path.lexically_normal() : canonical).string();
}

// The error_code overload makes a missing or unreadable path simply not a folder instead of
// throwing.
bool IsFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

}  // namespace

std::vector<std::string> DataFolderCandidates(const std::string& workingFolder, const std::string& executableFolder) {
  std::vector<std::string> candidates;
  // Equal normalised folders appear once, at their first position.
  auto add = [&candidates](const fs::path& folder) {
    if (folder.empty()) return;
    const std::string normal = Normal(folder);
    for (const std::string& known : candidates) {
      if (known == normal) return;
    }
    candidates.push_back(normal);
  };
  add(workingFolder);
  if (!executableFolder.empty()) {
    const fs::path exe(executableFolder);
    add(exe);
    add(exe.parent_path());
    // E.g. an executable folder /opt/game/bin gives /opt/game/share/courtclash.
    add(exe.parent_path() / "share" / "courtclash");
  }
#ifdef COURTCLASH_INSTALL_DATADIR
  add(COURTCLASH_INSTALL_DATADIR);
#endif
  return candidates;
}

bool IsDataFolder(const std::string& folder) { return IsFolder(fs::path(folder) / "Assets" / "Scenes"); }

std::optional<std::string> FindDataFolder(const std::string& workingFolder, const std::string& executableFolder,
                                          std::vector<std::string>& searched) {
  searched = DataFolderCandidates(workingFolder, executableFolder);
  for (const std::string& folder : searched) {
    if (IsDataFolder(folder)) return folder;
  }
  return std::nullopt;
}

std::string ExecutableFolder() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  // An unreadable link yields an empty string, which adds no executable candidates.
  return error ? std::string() : exe.parent_path().string();
}

std::string AbsoluteFrom(const std::string& base, const std::string& path) {
  if (path.empty() || fs::path(path).is_absolute()) return path;
  // E.g. base /work/game and ../out.scn give /work/out.scn.
  return (fs::path(base) / path).lexically_normal().string();
}

}  // namespace TarnEngine
