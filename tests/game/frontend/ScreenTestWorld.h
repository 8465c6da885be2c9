#pragma once
// The systems a front-end screen runs under in the game (scenes, transforms, sounds
// without a device, logic, sprites without a device, with the checkout's sprite-sheet
// clips), inside a scratch folder holding the screen's scene files, with keys fed as
// window events and pads scripted. One Frame() is one loop iteration.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/AppState.h"
#include "engine/core/Core.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/input/Input.h"
#include "engine/object/NamedActions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/TransformSystem.h"
#include "engine/serialization/AssetRegistry.h"
#include "game/gameplay/MatchState.h"
#include "game/gameplay/LogicSystem.h"
#include "platform/Sound.h"
#include "platform/Window.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/support/ScriptedGamepads.h"

namespace TarnEngine::Testing {

struct SceneFile {
  std::string name;
  std::string text;
};

// The checkout the tests run from, taken before any test enters a scratch folder.
inline const std::filesystem::path& CheckoutRoot() {
  static const std::filesystem::path root = std::filesystem::current_path();
  return root;
}

// A fixture scene of tests/fixtures/scenes.
inline std::string FixtureScene(const std::string& fixture) {
  return TempFolder::ReadFile(CheckoutRoot() / "tests/fixtures/scenes" / (fixture + ".scn"));
}

// One object with nothing but its transform: a marker that tells which scene is loaded.
inline std::string MarkerScene(const std::string& objectName) {
  return "\nGameObject " + objectName +
         "\nTag 0\nComponent TransformComponent\nScale\nx 1\ny 1\nTranslate\nx 0\ny 0\nRotation 0\nZIndex 0";
}

// One press in a table of cases: a key by its code, or buttons of a pad.
struct Press {
  const char* label;
  int32_t key = 0;
  uint16_t buttons = 0;
  int32_t pad = 0;
};
inline Press KeyPress(const char* label, int32_t key) { return {label, key, 0, 0}; }
inline Press PadPress(const char* label, int32_t pad, uint16_t buttons) { return {label, 0, buttons, pad}; }

class ScreenTestWorld {
 public:
  static constexpr float kDt = 1.0f / 60.0f;

  // Writes the scene files and `play` (the content of .play) into the scratch folder
  // and builds the systems there; nothing is loaded until Start.
  explicit ScreenTestWorld(const std::vector<SceneFile>& scenes, const std::string& play = "") {
    for (const SceneFile& scene : scenes) folder_.Write("Assets/Scenes/" + scene.name + ".scn", scene.text);
    folder_.Write("Assets/Scenes/.play", play);
    app = AppState{};
    app.focused = true;
    scenePlaying = false;
    gamePaused = false;
    chosenClass = {};
    currentLevelName.clear();
    input.Reset();
    auto devices = std::make_unique<Platform::ScriptedGamepads>();
    pads = devices.get();
    input.UseGamepads(std::move(devices));
    std::string error;
    EXPECT_TRUE(input.Startup("", "", error)) << error;

    core = std::make_unique<Core>([&](Core& c) {
      auto graphicsSystem = std::make_unique<GraphicsSystem>(c, 1.0f, 100.0f);
      graphics = graphicsSystem.get();
      auto sceneSystem = std::make_unique<SceneSystem>(c);
      scenes_ = sceneSystem.get();
      c.Add(std::move(sceneSystem));
      c.Add(std::make_unique<TransformSystem>(c));
      c.Add(std::make_unique<AudioSystem>(c, Platform::CreateNullSound()));
      c.Add(std::make_unique<LogicSystem>(c));
      c.Add(std::move(graphicsSystem));
    });
    graphics->textureInfo = textures_;
  }
  ScreenTestWorld(const ScreenTestWorld&) = delete;
  ScreenTestWorld& operator=(const ScreenTestWorld&) = delete;
  ~ScreenTestWorld() {
    core.reset();
    input.Reset();
    scenePlaying = false;
    gamePaused = false;
  }

  // Plugs pad `pad` in before the scene starts (two good polls: connected for play).
  void PlugPad(int32_t pad) {
    pads->plugged[static_cast<size_t>(pad)] = true;
    Poll();
    Poll();
  }

  // Begins `sceneName` and runs its first frame.
  void Start(const std::string& sceneName) {
    scenes_->SetStartScene(sceneName);
    scenes_->Initialize();
    Frame();
  }

  void Frame() {
    for (const auto& system : core->Systems()) system->Update(kDt);
    input.Update(kDt);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }

  // A key pressed before the next frame and released after it.
  void Tap(int32_t code) {
    Key(code, true);
    Frame();
    Key(code, false);
  }
  static void Key(int32_t code, bool down) {
    input.HandleEvent(Platform::Event{.type = down ? Platform::EventType::KeyDown : Platform::EventType::KeyUp,
                                      .key = code});
  }

  // Pad `pad` answers `buttons` from the next poll on; the poll runs at once, so the
  // next frame sees the change.
  void PadButtons(int32_t pad, uint16_t buttons, int16_t stickX = 0) {
    pads->states[static_cast<size_t>(pad)].buttons = buttons;
    pads->states[static_cast<size_t>(pad)].thumbLX = stickX;
    Poll();
  }
  // The buttons pressed for one frame, then let go.
  void PadTap(int32_t pad, uint16_t buttons) {
    PadButtons(pad, buttons);
    Frame();
    PadButtons(pad, 0);
  }
  static void Poll() { input.Update(kDt); }
  // The press held for one frame, then let go.
  void Do(const Press& press) {
    if (press.key != 0) {
      Tap(press.key);
    } else {
      PadTap(press.pad, press.buttons);
    }
  }

  // Whether the current scene holds a live object of that name.
  static bool Holds(const std::string& objectName) {
    return currentScene != nullptr && currentScene->FindObject(objectName) != nullptr;
  }
  // The first T on the named object of the current scene; fails the test when absent.
  template <typename T>
  static T& Component(const std::string& objectName) {
    GameObject* object = currentScene != nullptr ? currentScene->FindObject(objectName) : nullptr;
    EXPECT_NE(object, nullptr) << objectName;
    if (object == nullptr) return DefaultInstance<T>();
    return Pooled<T>::Resolve(object->FindComponent(T::kTypeId));
  }

 private:
  // Read from the checkout before the folder below becomes the working directory.
  TextureInfo textures_ = LoadTextureInfo((CheckoutRoot() / kTextureInfoPath).string());
  TempFolder folder_{/*enter=*/true};
  SceneSystem* scenes_ = nullptr;

 public:
  std::unique_ptr<Core> core;
  GraphicsSystem* graphics = nullptr;
  Platform::ScriptedGamepads* pads = nullptr;
};

}  // namespace TarnEngine::Testing
