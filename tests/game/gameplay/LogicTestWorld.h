#pragma once
// A core with the systems behaviours lean on (transforms, bodies, colliders, sprites,
// sounds without a device) and a logic system built with a chosen behaviour order,
// plus a small pool of game objects to hang behaviours on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/AppState.h"
#include "engine/core/Core.h"
#include "engine/audio/AudioSystem.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/object/ObjectFactory.h"
#include "engine/physics/CollisionSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformSystem.h"
#include "game/gameplay/LogicSystem.h"
#include "platform/Sound.h"

namespace TarnEngine::Testing {

struct LogicTestWorld {
  explicit LogicTestWorld(const BehaviourOrder& order = kGameBehaviourOrder) {
    app = AppState{};
    scenePlaying = false;
    gamePaused = false;
    core = std::make_unique<Core>([&](Core& c) {
      auto graphicsSystem = std::make_unique<GraphicsSystem>(c, 1.0f, 100.0f);
      c.Add(std::make_unique<TransformSystem>(c));
      c.Add(std::make_unique<PhysicsSystem>(c));
      c.Add(std::make_unique<CollisionSystem>(c));
      c.Add(std::make_unique<AudioSystem>(c, Platform::CreateNullSound()));
      auto logicSystem = std::make_unique<LogicSystem>(c, order);
      logic = logicSystem.get();
      c.Add(std::move(logicSystem));
      c.Add(std::move(graphicsSystem));
    });
    graphics = core->Find<GraphicsSystem>();
  }
  ~LogicTestWorld() {
    // Objects give their components back before the pools they live in go away.
    for (GameObject& object : objectPool) {
      if (object.InUse()) object.Deactivate();
    }
    core.reset();
    scenePlaying = false;
    gamePaused = false;
  }

  GameObject& Make(const std::string& name) { return objects.Get(objects.Create(name)); }

  template <typename T>
  static T& Add(GameObject& object) {
    return Pooled<T>::Resolve(object.AddComponent<T>());
  }

  void Send(MessageType type) { core->Broadcast(Message(type)); }

  Pool<GameObject> objectPool{32};
  GameObjectFactory objects{objectPool};
  std::unique_ptr<Core> core;
  LogicSystem* logic = nullptr;
  GraphicsSystem* graphics = nullptr;
};

}  // namespace TarnEngine::Testing
