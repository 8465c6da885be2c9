#include "engine/object/GameObject.h"

#include <algorithm>

#include "engine/object/Component.h"
#include "engine/object/ComponentMessage.h"
#include "engine/object/TypeTables.h"

namespace TarnEngine {

namespace {

Component* ResolveComponent(const ObjectHandle& handle) {
  if (!IsTableIndex(handle.typeId)) return nullptr;
  const ComponentResolver resolve = componentResolvers[handle.typeId];
  return resolve ? &resolve(handle) : nullptr;
}

void ReleaseComponent(const ObjectHandle& handle) {
  if (handle.IsNull() || !IsTableIndex(handle.typeId)) return;
  const Releaser release = releasers[handle.typeId];
  if (release) release(handle);
}

// Calls `op` on every component in list order. A component may add components, queue
// removals or even deactivate the object from inside `op`: the walk covers the
// components present when it began and stops early if the list shrinks, so it never
// reads past the end of a list that was changed under it.
template <typename Op>
void ForEachComponent(std::vector<ObjectHandle>& components, Op op) {
  const size_t count = components.size();
  for (size_t i = 0; i < count && i < components.size(); ++i) {
    if (Component* component = ResolveComponent(components[i])) op(*component);
  }
}

}  // namespace

GameObject::GameObject() {
  components.reserve(kComponentReserve);
  pendingRemovals.reserve(kRemovalReserve);
}

void GameObject::Update(float dt) {
  (void)dt;
  if (pendingRemovals.empty()) return;
  // Index loop: a component's Deactivate may queue further removals, which are then
  // carried out in this same pass instead of being dropped by the final clear.
  for (size_t i = 0; i < pendingRemovals.size(); ++i) {
    const ObjectHandle handle = pendingRemovals[i];
    const auto removed = std::remove(components.begin(), components.end(), handle);
    // Only a handle that was still in the list is released: a handle queued twice, or
    // one whose component already left, is never released a second time.
    if (removed == components.end()) continue;
    components.erase(removed, components.end());
    if (handle == transform) transform = nullHandle;
    ReleaseComponent(handle);
  }
  pendingRemovals.clear();
}

void GameObject::Activate() {
  // Activating an object that still holds components (activated twice without a
  // Deactivate) releases them rather than leaving them alive in their pools forever.
  ReleaseComponents();
  // A reused slot starts clean: nothing of its previous occupant carries over.
  tag = ObjectTag::Default;
  Object::Activate();
  transform = AddComponent(TypeNumber::TransformComponent);
}

void GameObject::Deactivate() {
  ReleaseComponents();
  Object::Deactivate();
}

void GameObject::ReleaseComponents() {
  // Index loop over a live size: a component released here may (through its own
  // Deactivate) add another, which is then released too rather than left behind.
  for (size_t i = 0; i < components.size(); ++i) ReleaseComponent(components[i]);
  components.clear();
  // Their components were just released; kept, they would release the slots' next
  // occupants at this object's next Update.
  pendingRemovals.clear();
  transform = nullHandle;
}

void GameObject::Initialize() {
  ForEachComponent(components, [](Component& c) { c.Initialize(); });
}

void GameObject::Shutdown() {
  ForEachComponent(components, [](Component& c) { c.Shutdown(); });
}

void GameObject::HandleMessage(const Message& message) { (void)message; }

void GameObject::SendMessage(const Message& message) {
  ForEachComponent(components, [&](Component& c) { c.HandleMessage(message); });
}

void GameObject::HandleCollisionMessage(const CollisionMessage& message) { (void)message; }

void GameObject::HandleComponentMessage(const ComponentMessage& message) { (void)message; }

void GameObject::SendCollisionMessage(const CollisionMessage& message) {
  ForEachComponent(components, [&](Component& c) { c.HandleCollisionMessage(message); });
}

void GameObject::SendComponentMessage(const ComponentMessage& message) {
  ForEachComponent(components, [&](Component& c) { c.HandleComponentMessage(message); });
}

ObjectHandle GameObject::AddComponent(int32_t typeNumber) {
  // 0 (GameObject), 5 (CircleRender) and 19 (SpawnPoint) have no creator, like any
  // number outside the table: the request yields the null handle.
  if (!HasCreator(typeNumber)) return nullHandle;
  const ObjectHandle handle = creators[static_cast<size_t>(typeNumber)](*this);
  if (!handle.IsNull()) {
    if (Component* component = ResolveComponent(handle)) component->SetOwner(*this);
    Append(handle);
  }
  return handle;
}

ObjectHandle GameObject::FindComponent(int32_t typeNumber) const {
  for (const ObjectHandle& handle : components) {
    if (handle.typeId == static_cast<uint32_t>(typeNumber)) return handle;
  }
  return nullHandle;
}

void GameObject::Append(const ObjectHandle& handle) { components.push_back(handle); }

}  // namespace TarnEngine
