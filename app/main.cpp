#include <cstdint>
#include <cstdio>
#include <ctime>

#include "app/AppState.h"
#include "app/Application.h"
#include "app/Core.h"
#include "app/Options.h"
#include "engine/core/Random.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/AssetRegistry.h"
#include "game/GameTypes.h"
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
  SeedRandomStreams(options.seed ? *options.seed : static_cast<uint32_t>(std::time(nullptr)));
  // Scene files name the game's types too; their names must be known before any loads.
  RegisterGameTypes();

  // Errors from a run are collected here by the game's tools; start each run clean.
  OpenErrorLog();

  auto window = Platform::CreateSdlWindow();
  int exitCode = 0;
  {
    Core engine;
    Application application(*window, engine, options);
    engine.graphics->vsync = !options.unpaced;
    // Taken by the renderer when that frame is finished, before it is shown.
    for (const FrameRequest& shot : options.screenshots) engine.graphics->ScheduleScreenshot(shot.frame, shot.path);
    if (SceneSystem* scenes = FindSceneSystem(engine)) scenes->SetStartScene(options.start);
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
