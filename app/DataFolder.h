#pragma once
#include <optional>
#include <string>
#include <vector>

namespace TarnEngine {

// Where the game's data (the Assets folder) can be, in the order they are tried:
//   - the working folder (a development checkout started from its root),
//   - the executable's folder and its parent (a build folder inside a checkout),
//   - <prefix>/share/courtclash beside an installed executable (<prefix>/bin),
//   - the folder the build was configured to install to.
std::vector<std::string> DataFolderCandidates(const std::string& workingFolder, const std::string& executableFolder);

// True when `folder` holds an Assets folder the game can start from: one with scenes.
// What else is missing there follows the usual rules (a missing texture or sound is
// quietly absent; missing shaders end a game that draws, with a message).
bool IsDataFolder(const std::string& folder);

// The first candidate that is a data folder; `searched` receives every candidate tried.
std::optional<std::string> FindDataFolder(const std::string& workingFolder, const std::string& executableFolder,
                                          std::vector<std::string>& searched);

// The folder of the running executable (from /proc/self/exe); empty if unknown.
std::string ExecutableFolder();

// `path` made absolute against `base` (unchanged when already absolute or empty).
std::string AbsoluteFrom(const std::string& base, const std::string& path);

}  // namespace TarnEngine
