#pragma once
#include <cstdint>
#include <string>

#include "engine/object/Object.h"
#include "engine/object/ObjectHandle.h"
#include "engine/object/TypeNumbers.h"

namespace TarnEngine {

class GameObject;
class ColliderComponent;

// Base of every component class. A component lives in its type's pool, is reached by
// handles, and keeps a pointer to the game object that owns it.
//
// Every concrete component class declares its type number and the two identity slots;
// TARN_COMPONENT_TYPE(TypeName) does it from the type lists, where TypeName is the
// class's entry in TypeNumber (e.g. `TARN_COMPONENT_TYPE(BoxCollider);`). A game class
// includes game/GameTypes.h for its entry.
//
// A class with fields of its own derives from FieldComponent<T> (engine/object/Fields.h),
// which writes, reads, resets and copies them from the one list the class declares.
class Component : public Object {
 public:
  // Slots 0-1: the component header / the type's keys.
  void Write(Serializer& serializer) override;
  void Read(Serializer& serializer) override;
  // Slot 3: nothing by default.
  void Update(float dt) override;

  // Slots 8-18.
  virtual void SetOwner(GameObject& newOwner);
  // Copies the type's settings from another component of the same type number; nothing
  // by default.
  virtual void CopyFrom(const Component& other);
  // This component's handle from its type's factory (through the type's handle finder,
  // so no class names its own factory); null for objects outside a pool.
  virtual ObjectHandle GetHandle() const;
  virtual const std::string& GetTypeName() const = 0;
  virtual int32_t GetTypeId() const = 0;
  virtual void OnCollisionEnter(ColliderComponent& other);
  virtual void OnCollision(ColliderComponent& other);
  virtual void OnCollisionExit(ColliderComponent& other);
  virtual void OnTriggerEnter(ColliderComponent& other);
  virtual void OnTrigger(ColliderComponent& other);
  virtual void OnTriggerExit(ColliderComponent& other);

  // Messenger side: engine messages are ignored; collision messages go to the six
  // handlers above; sends forward to the owner, which delivers to every sibling.
  void HandleMessage(const Message& message) override;
  void SendMessage(const Message& message) override;
  void HandleCollisionMessage(const CollisionMessage& message) override;
  void HandleComponentMessage(const ComponentMessage& message) override;
  void SendCollisionMessage(const CollisionMessage& message) override;
  void SendComponentMessage(const ComponentMessage& message) override;

  // Queues this component for removal; it keeps working until the owner's next Update.
  void RemoveComponent();

  GameObject* owner = nullptr;

 protected:
  Component() = default;
  Component(const Component&) = default;
  Component& operator=(const Component&) = default;
  ~Component() = default;
};

}  // namespace TarnEngine

// Declares a concrete component's type number, pool capacity and identity slots from
// its line in a type list.
#define TARN_COMPONENT_TYPE(TypeName)                                                       \
  static constexpr int32_t kTypeId = ::TarnEngine::TypeNumber::TypeName;                    \
  static constexpr uint32_t kPoolCapacity = ::TarnEngine::TypeCapacity::TypeName;           \
  int32_t GetTypeId() const override { return kTypeId; }                                    \
  const std::string& GetTypeName() const override {                                         \
    return ::TarnEngine::ComponentTypeName(kTypeId);                                        \
  }
