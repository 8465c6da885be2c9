#pragma once
#include <string>

namespace TarnEngine {

// The per-user folder under the Documents folder, and its custom-levels subfolder.
extern std::string savePath;
extern std::string customLevelsPath;

// The user's Documents folder: XDG_DOCUMENTS_DIR (environment, then
// user-dirs.dirs), else $HOME/Documents. Empty if none can be found.
std::string DocumentsFolder();

// Creates "<Documents>/Zelmar/Courtclash/" and its "Custom_Levels/" with all missing
// parents. An existing folder counts as success. Returns false if either fails.
bool PrepareUserFolders();

}  // namespace TarnEngine
