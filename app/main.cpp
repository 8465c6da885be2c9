#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/core/AppState.h"
#include "app/Application.h"
#include "engine/core/Core.h"
#include "app/Options.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/AssetRegistry.h"
#include "game/GameSystems.h"
#include "game/frontend/UserFolders.h"
#include "platform/Window.h"

using namespace TarnEngine;

int main(int argc, char** argv) {
  Options options = ParseOptions(argc, argv);
  for (const std::string& warning : options.warnings) std::fprintf(stderr, "courtclash: %s\n", warning.c_str());
  if (options.help) {
    std::fputs(UsageText(), stdout);
    return 0;
  }
  // Seed before anything draws. Without --seed every match plays out differently.
  std::srand(options.seed ? *options.seed : static_cast<unsigned>(std::time(nullptr)));

  // Errors from a run are collected here by the game's tools; start each run clean.
  OpenErrorLog();

  auto window = Platform::CreateSdlWindow();
  int exitCode = 0;
  {
    Core engine(AddGameSystems);
    // The per-user folder and its custom-levels folder; the game plays on without them.
    PrepareUserFolders();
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
