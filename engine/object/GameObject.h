#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/ObjectHandle.h"
#include "engine/object/TypeNumbers.h"

namespace TarnEngine {

template <typename T>
class Pooled;

// A named, tagged container of components. It keeps handles to its components (never
// pointers), the transform first; components queued for removal leave at its next Update.
class GameObject : public Object {
 public:
  static constexpr int32_t kTypeId = TypeNumber::GameObject;
  // Room reserved up front so adding and removing components never allocates.
  static constexpr size_t kComponentReserve = 16;
  static constexpr size_t kRemovalReserve = 4;

  GameObject();

  // Slot 0: header, the "Tag" line, then every component in list order.
  void Write(Serializer& serializer) override;
  // Slot 1: the "Tag" key, then every component currently in the list.
  void Read(Serializer& serializer) override;
  // Slot 3: carries out the queued removals; dt is not used.
  void Update(float dt) override;
  // Slot 4: alive, a fresh tag and a new transform as the first component.
  void Activate() override;
  // Slot 5: releases every component, then frees the slot.
  void Deactivate() override;
  void Initialize() override;
  void Shutdown() override;

  // Messenger side: each send reaches every component in list order.
  void HandleMessage(const Message& message) override;
  void SendMessage(const Message& message) override;
  void HandleCollisionMessage(const CollisionMessage& message) override;
  void HandleComponentMessage(const ComponentMessage& message) override;
  void SendCollisionMessage(const CollisionMessage& message) override;
  void SendComponentMessage(const ComponentMessage& message) override;

  // Creates a component of type number `typeNumber` for this object and appends it.
  // The null handle when the number has no registered creator or the pool is full.
  ObjectHandle AddComponent(int32_t typeNumber);
  // The same through T's own factory.
  template <typename T>
  ComponentHandle<T> AddComponent();
  // The first component of type T, or T's default instance when there is none.
  template <typename T>
  T& GetComponent();
  // The first handle of type number `typeNumber`, or the null handle.
  ObjectHandle FindComponent(int32_t typeNumber) const;

  int32_t tag = 0;
  std::vector<ObjectHandle> components;
  std::vector<ObjectHandle> pendingRemovals;
  ObjectHandle transform = nullHandle;

 private:
  void Append(const ObjectHandle& handle);
  void ReleaseComponents();
};

}  // namespace TarnEngine

// The typed operations above need the factories, which in turn need GameObject.
#include "engine/object/ObjectFactory.h"

namespace TarnEngine {

template <typename T>
ComponentHandle<T> GameObject::AddComponent() {
  const ComponentHandle<T> handle = Pooled<T>::Create(*this);
  if (!handle.IsNull()) {
    Pooled<T>::Resolve(handle).SetOwner(*this);
    Append(handle);
  }
  return handle;
}

template <typename T>
T& GameObject::GetComponent() {
  for (const ObjectHandle& handle : components) {
    if (handle.typeId == static_cast<uint32_t>(T::kTypeId)) return Pooled<T>::Resolve(handle);
  }
  return Pooled<T>::Resolve(nullHandle);
}

}  // namespace TarnEngine
