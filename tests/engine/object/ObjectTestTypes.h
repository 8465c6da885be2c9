#pragma once
// Small component types and a self-contained object world for the object-model tests.
// They stand in for the real component classes so these tests need no system.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/object/ComponentMessage.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFactory.h"

namespace TarnEngine::Testing {

// Stands in for the transform under its real type number, so GameObject::Activate gives
// every object one of these first.
class TestTransform : public Component {
 public:
  static constexpr int32_t kTypeId = TypeNumber::TransformComponent;
  int32_t GetTypeId() const override { return kTypeId; }
  const std::string& GetTypeName() const override { return ComponentTypeName(kTypeId); }
  void Activate() override {
    Component::Activate();
    name = "Transform";
  }
};

// Records what reaches it. The first of the tests' own type numbers.
class Probe : public Component {
 public:
  static constexpr int32_t kTypeId = kFirstTestType;
  int32_t GetTypeId() const override { return kTypeId; }
  const std::string& GetTypeName() const override { return ComponentTypeName(kTypeId); }

  void Activate() override {
    Component::Activate();
    handlerCalls = 0;
    lastHandler = -1;
    lastOther = nullptr;
    componentMessages = 0;
    lastComponentMessage = 0;
    lastAbout = nullHandle;
    engineMessages = 0;
    onHandler = nullptr;
  }
  void Deactivate() override {
    ++deactivations;
    Component::Deactivate();
  }
  void OnCollisionEnter(ColliderComponent& other) override { Record(0, other); }
  void OnCollision(ColliderComponent& other) override { Record(1, other); }
  void OnCollisionExit(ColliderComponent& other) override { Record(2, other); }
  void OnTriggerEnter(ColliderComponent& other) override { Record(3, other); }
  void OnTrigger(ColliderComponent& other) override { Record(4, other); }
  void OnTriggerExit(ColliderComponent& other) override { Record(5, other); }
  void HandleComponentMessage(const ComponentMessage& message) override {
    ++componentMessages;
    lastComponentMessage = message.id;
    lastAbout = message.handle;
  }
  void HandleMessage(const Message& message) override {
    ++engineMessages;
    (void)message;
  }

  int handlerCalls = 0;
  int lastHandler = -1;
  const ColliderComponent* lastOther = nullptr;
  int componentMessages = 0;
  uint32_t lastComponentMessage = 0;
  ObjectHandle lastAbout = nullHandle;
  int deactivations = 0;
  int engineMessages = 0;
  // Runs inside every collision handler call (to act on the owner mid-delivery).
  void (*onHandler)(Probe& self) = nullptr;

 private:
  void Record(int handler, ColliderComponent& other) {
    ++handlerCalls;
    lastHandler = handler;
    lastOther = &other;
    if (onHandler) onHandler(*this);
  }
};

// A third type with a tiny pool, under the next test type number.
class Tiny : public Component {
 public:
  static constexpr int32_t kTypeId = kFirstTestType + 1;
  int32_t GetTypeId() const override { return kTypeId; }
  const std::string& GetTypeName() const override { return ComponentTypeName(kTypeId); }
};

// Stand-ins for the other object's box and circle colliders. The real collider classes
// belong to the collision system; the handlers under test only compare addresses.
inline ColliderComponent& BoxStandIn(const ObjectHandle&) {
  alignas(std::max_align_t) static std::byte storage[64];
  return *reinterpret_cast<ColliderComponent*>(storage);
}
inline ColliderComponent& CircleStandIn(const ObjectHandle&) {
  alignas(std::max_align_t) static std::byte storage[64];
  return *reinterpret_cast<ColliderComponent*>(storage);
}

// Pools and factories for the three test types plus 300 game objects, registered for
// the fixture's life and unregistered when it ends.
struct ObjectWorld {
  explicit ObjectWorld(uint32_t transformCapacity = 300, uint32_t probeCapacity = 300, uint32_t tinyCapacity = 2)
      : transformPool(transformCapacity), probePool(probeCapacity), tinyPool(tinyCapacity) {
    RegisterComponentFactory(transforms);
    RegisterComponentFactory(probes);
    RegisterComponentFactory(tinies);
    RegisterObjectFactory(objects);
    colliderResolvers[TypeNumber::BoxCollider] = &BoxStandIn;
    colliderResolvers[TypeNumber::CircleCollider] = &CircleStandIn;
  }
  ~ObjectWorld() {
    colliderResolvers[TypeNumber::BoxCollider] = nullptr;
    colliderResolvers[TypeNumber::CircleCollider] = nullptr;
  }
  ObjectWorld(const ObjectWorld&) = delete;
  ObjectWorld& operator=(const ObjectWorld&) = delete;

  GameObject& NewObject(const char* objectName) { return objects.Get(objects.Create(objectName)); }

  Pool<TestTransform> transformPool;
  ComponentFactory<TestTransform> transforms{transformPool};
  Pool<Probe> probePool;
  ComponentFactory<Probe> probes{probePool};
  Pool<Tiny> tinyPool;
  ComponentFactory<Tiny> tinies{tinyPool};
  Pool<GameObject> objectPool{kGameObjectCapacity};
  GameObjectFactory objects{objectPool};
};

}  // namespace TarnEngine::Testing
