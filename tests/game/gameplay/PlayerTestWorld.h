#pragma once
// A match-sized world for player tests: the game's systems in their frame order (the
// renderer built but not drawing, sound without a device), one scene read from text
// and started, and input driven by key events and scripted pads. Frame() runs what the
// game loop runs around the systems: recorded input in, systems, then the input update.
//
// Scene text comes from the block builders of PlayerScene.h, so a test states only what
// matters to it (names, tags, places, sizes).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioComponent.h"
#include "engine/core/AppState.h"
#include "engine/core/Core.h"
#include "engine/graphics/GraphicsComponent.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsComponent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformComponent.h"
#include "game/gameplay/MatchState.h"
#include "game/gameplay/PlayerController.h"
#include "platform/Window.h"
#include "tests/game/gameplay/PlayerScene.h"
#include "tests/support/ScriptedGamepads.h"

namespace TarnEngine::Testing {

struct PlayerTestWorld {
  // With `scriptedPads` false the caller starts the input layer on the real devices.
  explicit PlayerTestWorld(bool scriptedPads = true) {
    app = AppState{};
    app.focused = true;
    scenePlaying = false;
    gamePaused = false;
    ResetMatchState();
    physicsSettings = PhysicsSettings{};
    input.Reset();
    if (scriptedPads) {
      auto devices = std::make_unique<Platform::ScriptedGamepads>();
      pads = devices.get();
      input.UseGamepads(std::move(devices));
      std::string error;
      EXPECT_TRUE(input.Startup("", "", error)) << error;
    }
    core = MakeMatchCore(graphics);
  }
  ~PlayerTestWorld() {
    // The scene gives its objects back before the pools they use go away.
    scene.reset();
    core.reset();
    input.Reset();
    scenePlaying = false;
    gamePaused = false;
    ResetMatchState();
    physicsSettings = PhysicsSettings{};
  }

  // Reads the scene and starts it as the scene system would.
  void Load(const std::string& text) { scene = StartScene(*core, text); }

  // One loop iteration: input in, the systems (all but drawing), the input update.
  void Frame(float dt = kFrameTime) {
    input.BeginFrame();
    for (const auto& system : core->Systems()) {
      if (system.get() != graphics) system->Update(dt);
    }
    input.Update(dt);
  }
  void Frames(int count, float dt = kFrameTime) {
    for (int i = 0; i < count; ++i) Frame(dt);
  }

  static void Key(int32_t code, bool down) {
    input.HandleEvent(Platform::Event{.type = down ? Platform::EventType::KeyDown : Platform::EventType::KeyUp,
                                      .key = code});
  }
  // Pressed for exactly one frame.
  void Tap(int32_t code) {
    Key(code, true);
    Frame();
    Key(code, false);
  }

  // Pad `index` answers `state` from the next poll on; plugged pads need two polls.
  void Pad(uint32_t index, const Platform::GamepadState& state) {
    pads->plugged[index] = true;
    pads->states[index] = state;
  }

  GameObject& Get(const std::string& name) {
    GameObject* object = scene->FindObject(name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
  template <typename T>
  T& Component(const std::string& name) {
    return Get(name).GetComponent<T>();
  }
  PlayerController& Player(const std::string& name) { return Component<PlayerController>(name); }
  PhysicsComponent& BodyOf(const std::string& name) { return Component<PhysicsComponent>(name); }
  TransformComponent& Place(const std::string& name) { return Component<TransformComponent>(name); }
  GraphicsComponent& SpriteOf(const std::string& name) { return Component<GraphicsComponent>(name); }
  AudioComponent& VoiceOf(const std::string& name) { return Component<AudioComponent>(name); }

  std::unique_ptr<Core> core;
  GraphicsSystem* graphics = nullptr;
  std::unique_ptr<Scene> scene;
  Platform::ScriptedGamepads* pads = nullptr;
};

}  // namespace TarnEngine::Testing
