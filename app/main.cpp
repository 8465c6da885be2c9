#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "app/Application.h"
#include "app/DataFolder.h"
#include "app/Options.h"
#include "engine/core/AppState.h"
#include "engine/core/Core.h"
#include "engine/core/Random.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/AssetRegistry.h"
#include "game/GameSystems.h"
#include "game/GameTypes.h"
#include "game/frontend/UserFolders.h"
#include "platform/Window.h"

using namespace TarnEngine;

namespace {

// Paths given on the command line mean what they meant where the game was started,
// before it moves into its data folder.
void MakePathsAbsolute(Options& options, const std::string& base) {
  options.inputPath = AbsoluteFrom(base, options.inputPath);
  options.recordPath = AbsoluteFrom(base, options.recordPath);
  for (FrameRequest& dump : options.dumps) dump.path = AbsoluteFrom(base, dump.path);
  for (FrameRequest& shot : options.screenshots) shot.path = AbsoluteFrom(base, shot.path);
}

// Finds the data folder and makes it the working folder, so every "Assets/..." path
// resolves wherever the game was started from. False (after saying why) when there is
// none.
bool EnterDataFolder(Options& options) {
  std::error_code error;
  const std::string working = std::filesystem::current_path(error).string();
  std::vector<std::string> searched;
  const std::optional<std::string> data = FindDataFolder(working, ExecutableFolder(), searched);
  if (!data) {
    std::string text = "Could not find the game's data: no Assets/Scenes folder in any of";
    for (const std::string& folder : searched) text += "\n  " + folder;
    text += "\nReinstall the game, or start it from the folder that holds Assets.";
    Platform::ShowErrorMessage(text, !options.headless);
    return false;
  }
  MakePathsAbsolute(options, working);
  if (chdir(data->c_str()) != 0) {
    Platform::ShowErrorMessage("Could not enter the game's data folder " + *data, !options.headless);
    return false;
  }
  return true;
}

// A --start naming no scene would start nothing: say which scenes there are and start
// as usual.
void CheckStartScene(Options& options) {
  if (options.start.empty()) return;
  const std::vector<std::string> scenes = ListSceneNames();
  if (std::find(scenes.begin(), scenes.end(), options.start) != scenes.end()) return;
  std::string known;
  for (const std::string& scene : scenes) known += (known.empty() ? "" : ", ") + scene;
  std::fprintf(stderr, "courtclash: no scene named '%s' (known scenes: %s); starting with the usual start scene\n",
               options.start.c_str(), known.empty() ? "none" : known.c_str());
  options.start.clear();
}

}  // namespace

int main(int argc, char** argv) {
  Options options = ParseOptions(argc, argv);
  for (const std::string& warning : options.warnings) std::fprintf(stderr, "courtclash: %s\n", warning.c_str());
  if (options.help) {
    std::fputs(UsageText(), stdout);
    return 0;
  }
  if (options.version) {
    std::puts("Courtclash " COURTCLASH_VERSION);
    return 0;
  }
  if (!EnterDataFolder(options)) return 1;
  CheckStartScene(options);
  // Seed before anything draws. Without --seed every match plays out differently.
  SeedRandomStreams(options.seed ? *options.seed : static_cast<uint32_t>(std::time(nullptr)));
  // Scene files name the game's types too; their names must be known before any loads.
  RegisterGameTypes();

  // The per-user folder and its custom-levels folder; the game plays on without them.
  PrepareUserFolders();
  // Errors from a run are collected here by the game's tools; start each run clean. An
  // installed data folder is read-only: the log then lives in the per-user folder.
  if (!OpenErrorLog() && !savePath.empty()) OpenErrorLog(savePath + "Error.txt");

  auto window = Platform::CreateSdlWindow();
  int exitCode = 0;
  {
    Core engine(AddGameSystems);
    Application application(*window, engine, options);
    GraphicsSystem& graphics = *engine.Find<GraphicsSystem>();
    graphics.vsync = !options.unpaced;
    // Taken by the renderer when that frame is finished, before it is shown.
    for (const FrameRequest& shot : options.screenshots) graphics.ScheduleScreenshot(shot.frame, shot.path);
    engine.Find<SceneSystem>()->SetStartScene(options.start);
    // --dump N:PATH writes the scene as it stands after frame N's system updates.
    application.afterFrame.push_back([dumps = options.dumps](uint64_t frame) {
      for (const FrameRequest& dump : dumps) {
        if (dump.frame == frame && !WriteSceneFile(currentScene, dump.path)) {
          std::fprintf(stderr, "courtclash: cannot write %s\n", dump.path.c_str());
        }
      }
    });
    exitCode = application.Init();
    if (exitCode == 0) exitCode = application.Run();
  }
  window->Close();
  return exitCode;
}
