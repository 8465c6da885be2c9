#pragma once
// A small world for physics and collision tests: the real Core (so the real transform,
// physics and collider pools are registered), a few game objects, and a probe component
// that records every collision message its object receives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/core/Core.h"
#include "game/GameSystems.h"
#include "engine/object/ComponentMessage.h"
#include "engine/object/ObjectFactory.h"
#include "engine/physics/CollisionSystem.h"
#include "engine/physics/PhysicsComponent.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformComponent.h"

namespace TarnEngine::Testing {

// Registered under one of the tests' own type numbers, which no system pools.
class CollisionProbe : public Component {
 public:
  static constexpr int32_t kTypeId = kFirstTestType;
  int32_t GetTypeId() const override { return kTypeId; }
  const std::string& GetTypeName() const override { return ComponentTypeName(kTypeId); }

  struct Entry {
    uint32_t id;
    const ColliderComponent* other;
  };
  void Activate() override {
    Component::Activate();
    received.clear();
  }
  void HandleCollisionMessage(const CollisionMessage& message) override {
    if (!IsAlive()) return;
    const ColliderComponent* other = message.handle.typeId == static_cast<uint32_t>(TypeNumber::BoxCollider)
                                         ? static_cast<const ColliderComponent*>(&Pooled<BoxCollider>::Resolve(message.handle))
                                         : &Pooled<CircleCollider>::Resolve(message.handle);
    received.push_back({message.id, other});
  }
  // The ids received so far, then forgotten.
  std::vector<uint32_t> Take() {
    std::vector<uint32_t> ids;
    for (const Entry& e : received) ids.push_back(e.id);
    received.clear();
    return ids;
  }
  std::vector<Entry> received;
};

class PhysicsWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    app = AppState{};
    engine = std::make_unique<Core>(AddGameSystems);
    physics = engine->Find<PhysicsSystem>();
    collision = engine->Find<CollisionSystem>();
    objects = std::make_unique<Pool<GameObject>>(16);
    objectFactory = std::make_unique<GameObjectFactory>(*objects);
    probes = std::make_unique<Pool<CollisionProbe>>(16);
    probeFactory = std::make_unique<ComponentFactory<CollisionProbe>>(*probes);
    RegisterComponentFactory(*probeFactory);
    physicsSettings = PhysicsSettings{};
    scenePlaying = true;
    gamePaused = false;
  }
  void TearDown() override {
    for (GameObject& o : *objects) {
      if (o.InUse()) o.Deactivate();
    }
    probeFactory.reset();
    probes.reset();
    objectFactory.reset();
    objects.reset();
    engine.reset();
    scenePlaying = false;
    gamePaused = false;
  }

  GameObject& Make(const std::string& name, Vec2 at, Vec2 scale = {1.0f, 1.0f}) {
    GameObject& o = objects->operator[](objectFactory->Create(name).index);
    TransformComponent& t = Pooled<TransformComponent>::Resolve(o.transform);
    t.Translate = at;
    t.Scale = scale;
    return o;
  }
  static TransformComponent& TransformOf(GameObject& o) { return Pooled<TransformComponent>::Resolve(o.transform); }
  template <typename T>
  static T& Add(GameObject& o) {
    return Pooled<T>::Resolve(o.AddComponent<T>());
  }
  // A body without drag or gravity unless asked.
  static PhysicsComponent& Body(GameObject& o, Vec2 velocity = {}) {
    PhysicsComponent& body = Add<PhysicsComponent>(o);
    body.Drag = 0.0f;
    body.Velocity = velocity;
    return body;
  }
  void Frame() {
    physics->Update(1.0f / 60.0f);
    collision->Update(1.0f / 60.0f);
  }

  std::unique_ptr<Core> engine;
  PhysicsSystem* physics = nullptr;
  CollisionSystem* collision = nullptr;
  std::unique_ptr<Pool<GameObject>> objects;
  std::unique_ptr<GameObjectFactory> objectFactory;
  std::unique_ptr<Pool<CollisionProbe>> probes;
  std::unique_ptr<ComponentFactory<CollisionProbe>> probeFactory;
};

}  // namespace TarnEngine::Testing
