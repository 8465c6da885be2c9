#pragma once
// Pools, factories and the typed entry points of every pooled type.
//
// [SECTION] DefaultInstance  - what the null handle resolves to
// [SECTION] ObjectFactory    - Get / Find / HandleOf / Release over one pool
// [SECTION] ComponentFactory - Create for an owner
// [SECTION] GameObjectFactory- Create by name (owned by a scene)
// [SECTION] Pooled<T>        - typed entry points bound to T's single factory
// [SECTION] Registration     - filling the per-type tables from a system constructor
//
// An owning system keeps the pool and the factory as members (pool first) and registers
// the factory in its constructor:
//
//   Pool<TransformComponent> transformPool{PoolCapacityOf<TransformComponent>()};
//   ComponentFactory<TransformComponent> transforms{transformPool};
//   ...
//   TransformSystem::TransformSystem(Core& core) : System(core) {
//     RegisterComponentFactory(transforms);
//   }
//
// Colliders also call RegisterColliderResolver<T>(); the game's behaviours, widgets and
// menus fill the game's own tables (game/gameplay/BehaviourTables.h). When the system is
// destroyed the factory empties its table entries, so the next Core registers afresh.
// Systems walk their pool (`for (T& c : transformPool) if (c.IsAlive()) ...`).
#include <cassert>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectHandle.h"
#include "engine/object/Pool.h"
#include "engine/object/PoolCapacities.h"
#include "engine/object/TypeTables.h"

namespace TarnEngine {

template <typename T>
class ComponentFactory;

// [SECTION] DefaultInstance
// One T per type, outside every pool, never updated by a system: resolving the null
// handle gives it, so careless callers read defaults instead of crashing. Factories
// touch it when they are built, so first use never happens mid-frame.
template <typename T>
T& DefaultInstance() {
  static T instance;
  return instance;
}

// [SECTION] ObjectFactory
template <typename T>
class ObjectFactory {
 public:
  explicit ObjectFactory(Pool<T>& pool) : pool_(pool) {
    DefaultInstance<T>();
    // The defaults a slot is reset to are built now too, so the first Activate in the
    // middle of a frame allocates nothing.
    if constexpr (requires { T::Fields(); }) FieldDefaults<T>();
  }
  ObjectFactory(const ObjectFactory&) = delete;
  ObjectFactory& operator=(const ObjectFactory&) = delete;
  ~ObjectFactory();

  // The object at the handle's slot. Neither the type number nor the generation is
  // compared: a stale handle reaches whatever now occupies its slot. The null handle,
  // and an index outside the pool, give the default instance.
  //
  // This stays unchecked on purpose. It is the hot path (every behaviour resolves its
  // owner's transform each frame), and callers in the engine and the game use the result
  // without testing it, so it must always give an object: a stale handle reads a slot
  // that exists rather than crashing. Code that keeps a handle from one frame to a later
  // one (across a release or a scene reload) asks Find instead.
  T& Get(const ObjectHandle& handle) {
    if (handle.IsNull() || handle.index >= pool_.Capacity()) return DefaultInstance<T>();
    return pool_[handle.index];
  }

  // The object the handle was made for, or nullptr when it no longer names it: the null
  // handle, another type's handle, an index outside the pool, a free slot, or a slot
  // handed out again since (its generation moved on). A component that gameplay merely
  // switched off is still in use and is found.
  T* Find(const ObjectHandle& handle) {
    if (handle.IsNull() || handle.typeId != kTypeNumber || handle.index >= pool_.Capacity()) return nullptr;
    T& object = pool_[handle.index];
    if (!object.InUse() || object.Generation() != handle.generation) return nullptr;
    return &object;
  }

  // The handle of a pool object; the null handle for the placeholder and for any
  // object that is not one of this pool's slots (the default instance, a copy).
  ObjectHandle HandleOf(const T& object) const {
    if (!pool_.Holds(object)) return nullHandle;
    return ObjectHandle{kTypeNumber, pool_.IndexOf(object), object.Generation()};
  }

  // Frees the handle's slot through the object's Deactivate. A handle whose slot is
  // already free, or that names an earlier occupant of a slot handed out again, is
  // ignored (asserting in debug builds): releasing it would corrupt the live count or
  // destroy an unrelated object.
  void Release(const ObjectHandle& handle) {
    if (handle.IsNull() || handle.typeId != kTypeNumber || handle.index >= pool_.Capacity()) {
      assert(!"Release of a null handle or of a handle from another pool");
      return;
    }
    T& object = pool_[handle.index];
    if (!object.InUse() || object.Generation() != handle.generation) {
      assert(!"Release of a slot that is already free");
      return;
    }
    object.Deactivate();
    --liveCount_;
  }

  uint32_t LiveCount() const { return liveCount_; }
  // For owners that deactivate every object directly (a scene being reloaded).
  void ResetLiveCount() { liveCount_ = 0; }
  Pool<T>& GetPool() { return pool_; }
  const Pool<T>& GetPool() const { return pool_; }
  // What a full pool hands out; it never reaches a system's update.
  T& NullObject() { return nullObject_; }

 protected:
  static constexpr uint32_t kTypeNumber = static_cast<uint32_t>(T::kTypeId);

  // The lowest slot that is neither in use nor alive, or nullptr when the pool is full.
  // A component switched off by gameplay is still in use and is never handed out.
  T* ClaimFreeSlot() {
    for (T& object : pool_) {
      if (!object.InUse() && !object.IsAlive()) {
        ++liveCount_;
        return &object;
      }
    }
    return nullptr;
  }

  Pool<T>& pool_;
  uint32_t liveCount_ = 0;
  T nullObject_;
};

// [SECTION] ComponentFactory
template <typename T>
class ComponentFactory : public ObjectFactory<T> {
  static_assert(std::is_base_of_v<Component, T>, "component factories pool components");

 public:
  using ObjectFactory<T>::ObjectFactory;
  ~ComponentFactory();

  // Takes the lowest free slot (or the placeholder when the pool is full), names it
  // after the owner, gives it its owner and activates it. The placeholder is activated
  // and owned like a real component, but the caller gets the null handle.
  ComponentHandle<T> Create(GameObject& owner) {
    T* slot = this->ClaimFreeSlot();
    T& chosen = slot ? *slot : this->nullObject_;
    chosen.name = owner.name;
    chosen.SetOwner(owner);
    chosen.Activate();
    if (!slot) return ComponentHandle<T>{};
    return ComponentHandle<T>(ObjectHandle{this->kTypeNumber, this->pool_.IndexOf(chosen), chosen.Generation()});
  }
};

// [SECTION] GameObjectFactory
class GameObjectFactory : public ObjectFactory<GameObject> {
 public:
  using ObjectFactory<GameObject>::ObjectFactory;

  // Takes the lowest free slot, names it and activates it (which gives it its
  // transform). A full pool gives the null handle; the placeholder is then reset before
  // it is activated again, so overflowing the pool never drains the transform pool.
  ObjectHandle Create(std::string_view objectName) {
    GameObject* slot = ClaimFreeSlot();
    GameObject& chosen = slot ? *slot : nullObject_;
    if (!slot && chosen.InUse()) chosen.Deactivate();
    chosen.name.assign(objectName);
    chosen.Activate();
    if (!slot) return nullHandle;
    return ObjectHandle{kTypeNumber, pool_.IndexOf(chosen), chosen.Generation()};
  }
};

// [SECTION] Pooled<T>
// The typed entry points of a pooled type, bound to its single registered factory:
// Pooled<TransformComponent>::Resolve(owner->transform). Before a factory is bound,
// Create gives the null handle and Resolve the default instance.
template <typename T>
class Pooled {
 public:
  static ComponentHandle<T> Create(GameObject& owner) {
    if (!factory_) return ComponentHandle<T>{};
    return static_cast<ComponentFactory<T>*>(factory_)->Create(owner);
  }
  static T& Resolve(const ObjectHandle& handle) { return factory_ ? factory_->Get(handle) : DefaultInstance<T>(); }
  // The checked resolve for handles kept across frames: nullptr unless the handle still
  // names a live occupant of its slot (ObjectFactory::Find).
  static T* TryResolve(const ObjectHandle& handle) { return factory_ ? factory_->Find(handle) : nullptr; }
  static ObjectHandle HandleOf(const T& object) { return factory_ ? factory_->HandleOf(object) : nullHandle; }
  static void Release(const ObjectHandle& handle) {
    if (factory_) factory_->Release(handle);
  }
  static ObjectFactory<T>* Factory() { return factory_; }
  static void Bind(ObjectFactory<T>* factory) { factory_ = factory; }

 private:
  static inline ObjectFactory<T>* factory_ = nullptr;
};

// [SECTION] Registration
namespace detail {
template <typename T>
ObjectHandle CreateEntry(GameObject& owner) {
  return Pooled<T>::Create(owner);
}
template <typename T>
Component& ResolveEntry(const ObjectHandle& handle) {
  return Pooled<T>::Resolve(handle);
}
template <typename T>
void ReleaseEntry(const ObjectHandle& handle) {
  Pooled<T>::Release(handle);
}
template <typename T>
ObjectHandle HandleOfEntry(const Component& component) {
  return Pooled<T>::HandleOf(static_cast<const T&>(component));
}
// Base is named by the caller, so the header that registers an entry never needs the
// complete collider (or behaviour, widget, menu) classes.
template <typename T, typename Base>
Base& ResolveAsEntry(const ObjectHandle& handle) {
  return Pooled<T>::Resolve(handle);
}
}  // namespace detail

// Binds T's typed entry points to `factory` and fills T's creator, resolver and
// releaser. Called by the owning system's constructor right after building the pool;
// the factory empties the entries again when it is destroyed, so a rebuilt Core
// registers afresh.
template <typename T>
void RegisterComponentFactory(ComponentFactory<T>& factory) {
  static_assert(T::kTypeId > 0 && T::kTypeId < kTypeNumberLimit && T::kTypeId != kAbsentType,
                "component types are numbered from 1 up to kTypeNumberLimit, never kAbsentType");
  constexpr auto t = static_cast<size_t>(T::kTypeId);
  Pooled<T>::Bind(&factory);
  creators[t] = &detail::CreateEntry<T>;
  componentResolvers[t] = &detail::ResolveEntry<T>;
  releasers[t] = &detail::ReleaseEntry<T>;
  handleFinders[t] = &detail::HandleOfEntry<T>;
}

template <typename T, typename Base = ColliderComponent>
void RegisterColliderResolver() {
  colliderResolvers[static_cast<size_t>(T::kTypeId)] = &detail::ResolveAsEntry<T, Base>;
}

// Binds the typed entry points of a pooled type without a creator (a scene's game
// objects).
template <typename T>
void RegisterObjectFactory(ObjectFactory<T>& factory) {
  static_assert(!std::is_base_of_v<Component, T>, "components register a ComponentFactory");
  Pooled<T>::Bind(&factory);
}

template <typename T>
ObjectFactory<T>::~ObjectFactory() {
  if (Pooled<T>::Factory() == this) Pooled<T>::Bind(nullptr);
}

template <typename T>
ComponentFactory<T>::~ComponentFactory() {
  constexpr auto t = static_cast<size_t>(T::kTypeId);
  // Only empty the tables if they still name this type: another class may have been
  // registered under the same number since.
  if (Pooled<T>::Factory() == this && creators[t] == &detail::CreateEntry<T>) ClearTypeEntries(T::kTypeId);
}

}  // namespace TarnEngine
