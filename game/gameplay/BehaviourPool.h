#pragma once
// Behaviour pools and how a behaviour type registers itself with the logic system.
//
// A behaviour type is a final class deriving from LogicComponent, in its own header and
// source pair, whose source registers it with one line at namespace scope:
//
//   TARN_BEHAVIOUR(UIButton);
//
// The line records, during static start-up, how to build the type's pool (its capacity
// from PoolCapacityOf<T>()). Every LogicSystem then builds one pool per recorded type
// and updates it in the place the behaviour order gives it (BehaviourOrder.h). Types
// that only code creates (test doubles, numbered 36-63) name their capacity:
//
//   TARN_BEHAVIOUR_WITH_CAPACITY(ProbeBehaviour, 8);
//
// The registering object file must be linked even though nothing refers to it by name,
// so the game's library is linked whole into the game, the tests and the benchmarks.
#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/object/ObjectFactory.h"
#include "engine/object/Pool.h"
#include "engine/object/PoolCapacities.h"
#include "engine/object/TypeTables.h"
#include "game/gameplay/LogicComponent.h"

namespace TarnEngine {

// One type's pool seen without its class: the logic system holds these in a table by
// type number and makes one virtual call per pool per frame.
class BehaviourPoolBase {
 public:
  BehaviourPoolBase() = default;
  BehaviourPoolBase(const BehaviourPoolBase&) = delete;
  BehaviourPoolBase& operator=(const BehaviourPoolBase&) = delete;
  virtual ~BehaviourPoolBase() = default;

  // Update on every alive behaviour, in storage order.
  virtual void UpdateAlive(float dt) = 0;
  // The pool's last slot, alive or not (engine messages go to the single menu there).
  virtual LogicComponent& LastSlot() = 0;
  virtual uint32_t Capacity() const = 0;
  virtual uint32_t LiveCount() const = 0;
};

template <typename T>
class BehaviourPool final : public BehaviourPoolBase {
 public:
  // Builds every slot and makes T creatable, resolvable and releasable by its number.
  explicit BehaviourPool(uint32_t capacity) : pool_(capacity), factory_(pool_) {
    RegisterComponentFactory(factory_);
    T::template OnPoolCreated<T>();
  }

  void UpdateAlive(float dt) override {
    // T is final, so the call goes straight to its Update with no lookup per behaviour.
    for (T& behaviour : pool_) {
      if (behaviour.IsAlive()) behaviour.T::Update(dt);
    }
  }
  LogicComponent& LastSlot() override { return pool_[pool_.Capacity() - 1]; }
  uint32_t Capacity() const override { return pool_.Capacity(); }
  uint32_t LiveCount() const override { return factory_.LiveCount(); }

  ComponentFactory<T>& Factory() { return factory_; }

 private:
  Pool<T> pool_;
  ComponentFactory<T> factory_;
};

using BehaviourPoolMaker = std::unique_ptr<BehaviourPoolBase> (*)();

// The pool maker of every registered behaviour type, by type number; empty for the rest.
// Plain function pointers, constant-initialised, so registrations made during static
// start-up never run before the table exists.
extern TypeTable<BehaviourPoolMaker> behaviourPoolMakers;

template <typename T, uint32_t Capacity>
std::unique_ptr<BehaviourPoolBase> MakeBehaviourPool() {
  return std::make_unique<BehaviourPool<T>>(Capacity);
}

template <typename T, uint32_t Capacity = PoolCapacityOf<T>()>
struct BehaviourRegistrar {
  static_assert(std::is_base_of_v<LogicComponent, T>, "behaviours derive from LogicComponent");
  static_assert(std::is_final_v<T>, "a pooled behaviour is final: its pool updates exactly T");
  static_assert(T::kTypeId > 0 && T::kTypeId < kTypeNumberLimit, "behaviour types are numbered 1-63");
  static_assert(Capacity > 0, "a behaviour type needs a pool capacity");

  BehaviourRegistrar() { behaviourPoolMakers[static_cast<size_t>(T::kTypeId)] = &MakeBehaviourPool<T, Capacity>; }
};

}  // namespace TarnEngine

#define TARN_BEHAVIOUR(Type) \
  [[maybe_unused]] static const ::TarnEngine::BehaviourRegistrar<Type> tarnBehaviourRegistrar##Type
#define TARN_BEHAVIOUR_WITH_CAPACITY(Type, capacity) \
  [[maybe_unused]] static const ::TarnEngine::BehaviourRegistrar<Type, capacity> tarnBehaviourRegistrar##Type
