#pragma once
// A playing scene on the real systems for the match behaviours: the logic test world
// (transforms, colliders, sprites, text, emitters, sounds without a device, the logic
// system) plus a Scene that is the current one, so lookups by object name work as in a
// level. Objects are made by code; Start plays the scene (every object's Initialize,
// then "Play").
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformComponent.h"
#include "game/gameplay/BallComponent.h"
#include "game/gameplay/BehaviourPool.h"
#include "game/gameplay/HoopBehaviour.h"
#include "game/gameplay/MatchState.h"
#include "game/gameplay/PlayerController.h"
#include "tests/game/gameplay/LogicTestWorld.h"

namespace TarnEngine::Testing {

// The game's creation order with one test type added at its end: a test type gets a
// pool only from an order whose creation list names it.
template <int32_t TestType>
constexpr auto kCreationWith = [] {
  std::array<int32_t, GameBehaviourOrder::kCreation.size() + 1> all{};
  for (size_t i = 0; i < GameBehaviourOrder::kCreation.size(); ++i) all[i] = GameBehaviourOrder::kCreation[i];
  all.back() = TestType;
  return all;
}();

struct MatchTestWorld {
  explicit MatchTestWorld(const BehaviourOrder& order = kGameBehaviourOrder) : world(order) {
    input.Reset();
    ResetMatchState();
    matchScreenHooks = {};
    scene.BindHandles();
    currentScene = &scene;
  }
  ~MatchTestWorld() {
    scene.DeactivateAll();
    currentScene = nullptr;
    input.Reset();
    matchScreenHooks = {};
  }

  GameObject& Make(const std::string& name, Vec2 at = {}) {
    GameObject& object = scene.Factory().Get(scene.Factory().Create(name));
    Pooled<TransformComponent>::Resolve(object.transform).Translate = at;
    return object;
  }
  template <typename T>
  static T& Add(GameObject& object) {
    return LogicTestWorld::Add<T>(object);
  }
  static TransformComponent& TransformOf(const GameObject& object) {
    return Pooled<TransformComponent>::Resolve(object.transform);
  }

  // Every object's Initialize, then playing, then "Play" to the systems.
  void Start() {
    scene.Start();
    world.Send(MessageType::Play);
  }

  // Key `code` goes down now, as a frame of input would report it.
  static void Press(int32_t code) {
    input.keyDown[static_cast<size_t>(code)] = true;
    input.keyPrevious[static_cast<size_t>(code)] = false;
  }
  static void Release(int32_t code) {
    input.keyDown[static_cast<size_t>(code)] = false;
    input.keyPrevious[static_cast<size_t>(code)] = false;
  }

  LogicTestWorld world;
  Scene scene;
};

}  // namespace TarnEngine::Testing
