/*
 * Gives the component base its default behaviour: most virtual members do nothing, and work that
 * needs other objects goes through per-type tables or the owner. GetHandle looks up the type's
 * handle finder by type id. HandleCollisionMessage maps a collision message id onto a table of
 * member-function pointers and resolves the other collider with the resolver registered for its
 * type. Sends and removal requests are passed to the owning GameObject and are dropped when there
 * is none.
 */
#include "engine/object/Component.h"

#include <algorithm>
#include <array>

#include "engine/object/ComponentMessage.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeTables.h"

namespace TarnEngine {

namespace {

// Collision ids run from OnCollisionEnter up to, but not including, Max_Collision_Messages. The
// handler table is sized from this count, so table slot 0 is OnCollisionEnter.
constexpr uint32_t kFirstCollisionId = ToId(MessageType::OnCollisionEnter);
constexpr uint32_t kCollisionIdCount = ToId(MessageType::Max_Collision_Messages) - kFirstCollisionId;

using CollisionHandler = void (Component::*)(ColliderComponent&);

// Message id - 14 selects the handler; pointers to virtual members dispatch to the
// component's own override.
constexpr std::array<CollisionHandler, kCollisionIdCount> kCollisionHandlers = {
    &Component::OnCollisionEnter, &Component::OnCollision, &Component::OnCollisionExit,
    &Component::OnTriggerEnter,   &Component::OnTrigger,   &Component::OnTriggerExit};

}  // namespace

void Component::Update(float dt) { (void)dt; }

void Component::SetOwner(GameObject& newOwner) { owner = &newOwner; }

void Component::CopyFrom(const Component& other) { (void)other; }

// A type id outside the tables, or a type with no finder registered, gives nullHandle.
ObjectHandle Component::GetHandle() const {
  const int32_t type = GetTypeId();
  if (!IsTableIndex(type)) return nullHandle;
  const HandleFinder find = handleFinders[static_cast<size_t>(type)];
  return find ? find(*this) : nullHandle;
}

void Component::OnCollisionEnter(ColliderComponent& other) { (void)other; }
void Component::OnCollision(ColliderComponent& other) { (void)other; }
void Component::OnCollisionExit(ColliderComponent& other) { (void)other; }
void Component::OnTriggerEnter(ColliderComponent& other) { (void)other; }
void Component::OnTrigger(ColliderComponent& other) { (void)other; }
void Component::OnTriggerExit(ColliderComponent& other) { (void)other; }

void Component::HandleMessage(const Message& message) { (void)message; }

void Component::SendMessage(const Message& message) { (void)message; }

void Component::HandleCollisionMessage(const CollisionMessage& message) {
  // A component that is no longer alive ignores collisions, even while still queued for removal.
  if (!IsAlive()) return;
  // The unsigned subtraction wraps for ids below the first collision id, so the id is compared
  // directly as well; ids at or past the end are dropped by the slot check.
  const uint32_t slot = message.id - kFirstCollisionId;
  if (message.id < kFirstCollisionId || slot >= kCollisionIdCount) return;
  // Any handle whose type is not BoxCollider is resolved as a CircleCollider.
  const size_t colliderType =
      message.handle.typeId == static_cast<uint32_t>(TypeNumber::BoxCollider) ? TypeNumber::BoxCollider
                                                                              : TypeNumber::CircleCollider;
  // Without a collision system there is no collider to hand over.
  const ColliderResolver resolve = colliderResolvers[colliderType];
  if (!resolve) return;
  (this->*kCollisionHandlers[slot])(resolve(message.handle));
}

void Component::HandleComponentMessage(const ComponentMessage& message) { (void)message; }

void Component::SendCollisionMessage(const CollisionMessage& message) {
  // Without an owner there are no siblings to deliver to, so the message is dropped.
  if (owner) owner->SendCollisionMessage(message);
}

void Component::SendComponentMessage(const ComponentMessage& message) {
  if (owner) owner->SendComponentMessage(message);
}

void Component::RemoveComponent() {
  if (!owner) return;
  const ObjectHandle handle = GetHandle();
  // The placeholder of a full pool has no handle, and queueing one component twice would
  // only grow the queue.
  if (handle.IsNull()) return;
  auto& queue = owner->pendingRemovals;
  // This is a linear search of the owner's queue; a component that is already queued is not added
  // again.
  if (std::find(queue.begin(), queue.end(), handle) == queue.end()) queue.push_back(handle);
}

}  // namespace TarnEngine
