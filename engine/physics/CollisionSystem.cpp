// The collision step, in its fixed order:
//   Prepare  - every live circle, then box, caches its position and movability
//   Detect   - circle-circle, circle-box, box-box pairs; triggers listed apart
//   Correct  - 5 passes per contact, deepest first
//   Resolve  - 4 impulse passes per contact, most approaching first
//   Friction - sliding force against immovable shapes, for the next physics step
//   Finish   - write positions back, then enter / stay / exit notifications
#include "engine/physics/CollisionSystem.h"

#include <algorithm>

#include "engine/object/ComponentMessage.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsComponent.h"
#include "engine/physics/ShapeTests.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformComponent.h"

namespace TarnEngine {

static_assert(ContactSets::kSlots == PoolCapacityOf<BoxCollider>() &&
                  ContactSets::kSlots == PoolCapacityOf<CircleCollider>(),
              "contact sets are indexed by collider pool slot");

namespace {

// An immovable side takes no share of corrections or impulses.
float InverseMassOf(const ColliderComponent& c) {
  if (c.IsImmovable) return 0.0f;
  return c.BodyComponent()->InverseMass;
}

Vec2 VelocityOf(const ColliderComponent& c) {
  if (c.IsImmovable) return Vec2{};
  return c.BodyComponent()->Velocity;
}

Vec2 MassTimesLastAcceleration(const ColliderComponent& c) {
  if (c.IsImmovable) return Vec2{};
  const PhysicsComponent& body = *c.BodyComponent();
  return body.LastAcceleration * body.Mass;
}

template <typename T, typename F>
void ForEachLive(Pool<T>& pool, F&& f) {
  for (T& collider : pool) {
    if (collider.IsAlive()) f(collider);
  }
}

}  // namespace

CollisionSystem::CollisionSystem(Core& core)
    : System(core),
      boxPool_(PoolCapacityOf<BoxCollider>()),
      circlePool_(PoolCapacityOf<CircleCollider>()),
      boxFactory_(boxPool_),
      circleFactory_(circlePool_),
      contactStore_(std::make_unique<std::array<Contact, kMaxContacts>>()),
      contacts_(contactStore_->data()) {
  RegisterComponentFactory(boxFactory_);
  RegisterComponentFactory(circleFactory_);
  RegisterColliderResolver<BoxCollider>();
  RegisterColliderResolver<CircleCollider>();
  // Triggers are few; reserving keeps an ordinary frame free of allocation.
  triggers_.reserve(kMaxContacts);
}

void CollisionSystem::HandleMessage(const Message& message) { (void)message; }

void CollisionSystem::Update(float dt) {
  (void)dt;
  // Contacts are still resolved and reported while the game is paused.
  if (!scenePlaying) return;
  Step();
}

void CollisionSystem::Step() {
  Prepare();
  Detect();
  CorrectPositions();
  ResolveVelocities();
  ApplyFriction();
  Finish();
}

void CollisionSystem::Prepare() {
  ForEachLive(circlePool_, [](CircleCollider& c) { c.Update(0.0f); });
  ForEachLive(boxPool_, [](BoxCollider& c) { c.Update(0.0f); });
  contactCount_ = 0;
}

void CollisionSystem::Detect() {
  const uint32_t circles = circlePool_.Capacity();
  const uint32_t boxes = boxPool_.Capacity();
  for (uint32_t i = 0; i < circles; ++i) {
    CircleCollider& a = circlePool_[i];
    if (!a.IsAlive()) continue;
    for (uint32_t j = i + 1; j < circles; ++j) {
      if (circlePool_[j].IsAlive()) TestPair<PairKind::CircleCircle>(a, circlePool_[j]);
    }
  }
  for (uint32_t i = 0; i < circles; ++i) {
    CircleCollider& a = circlePool_[i];
    if (!a.IsAlive()) continue;
    for (uint32_t j = 0; j < boxes; ++j) {
      if (boxPool_[j].IsAlive()) TestPair<PairKind::CircleBox>(a, boxPool_[j]);
    }
  }
  for (uint32_t i = 0; i < boxes; ++i) {
    BoxCollider& a = boxPool_[i];
    if (!a.IsAlive()) continue;
    for (uint32_t j = i + 1; j < boxes; ++j) {
      if (boxPool_[j].IsAlive()) TestPair<PairKind::BoxBox>(a, boxPool_[j]);
    }
  }
}

template <CollisionSystem::PairKind kind>
void CollisionSystem::TestPair(ColliderComponent& a, ColliderComponent& b) {
  if (a.IsImmovable && b.IsImmovable) return;
  const Vec2 pa = a.CachedPosition, pb = b.CachedPosition;
  const Vec2 ea = a.CachedExtents(), eb = b.CachedExtents();
  if (contactCount_ >= kMaxContacts && !a.IsTrigger && !b.IsTrigger) {
    // The store is full: this contact is only counted, so only the overlap matters.
    bool hit = false;
    if constexpr (kind == PairKind::CircleCircle) hit = CircleCircleHit(pa, ea.x, pb, eb.x);
    if constexpr (kind == PairKind::CircleBox) hit = CircleBoxHit(pa, ea.x, pb, eb);
    if constexpr (kind == PairKind::BoxBox) hit = BoxBoxHit(pa, ea, pb, eb);
    if (hit) ++contactCount_;
    return;
  }
  Overlap overlap;
  if constexpr (kind == PairKind::CircleCircle) overlap = CircleCircle(pa, ea.x, pb, eb.x);
  if constexpr (kind == PairKind::CircleBox) overlap = CircleBox(pa, ea.x, pb, eb);
  if constexpr (kind == PairKind::BoxBox) overlap = BoxBox(pa, ea, pb, eb);
  if (!overlap.hit) return;
  if (a.IsTrigger) {
    triggers_.push_back({&b, &a});
  } else if (b.IsTrigger) {
    triggers_.push_back({&a, &b});
  } else {
    AddContact(a, b, overlap);
  }
}

void CollisionSystem::AddContact(ColliderComponent& a, ColliderComponent& b, const Overlap& overlap) {
  // Past the store the contact is neither corrected nor reported, but still counted.
  if (contactCount_ < kMaxContacts) {
    Contact& c = contacts_[contactCount_];
    c = Contact{};
    c.A = &a;
    c.B = &b;
    c.Normal = overlap.normal;
    c.Penetration = overlap.penetration;
    c.Restitution = std::min(a.Restitution, b.Restitution);
    c.Friction = (a.Friction + b.Friction) * 0.5f;
    c.NormalVelocity = Dot(VelocityOf(a) - VelocityOf(b), c.Normal);
    c.NormalForce = Dot(MassTimesLastAcceleration(a) - MassTimesLastAcceleration(b), c.Normal);
  }
  ++contactCount_;
}

void CollisionSystem::CorrectPositions() {
  const uint32_t stored = StoredCount();
  if (stored == 0) return;
  // The deepest record, earliest on ties.
  auto deepest = [this, stored] {
    uint32_t best = 0;
    for (uint32_t i = 1; i < stored; ++i) {
      if (contacts_[i].Penetration > contacts_[best].Penetration) best = i;
    }
    return best;
  };
  // Passes scale with the stored contacts only. Counting the overflow too would make a
  // pile of a few hundred colliders take seconds per frame (180,000 contacts × 600
  // records), freezing the game, while the extra contacts are never corrected anyway.
  const uint64_t passes = static_cast<uint64_t>(kCorrectionPasses) * stored;
  uint32_t chosen = deepest();
  for (uint64_t pass = 0; pass < passes; ++pass) {
    Contact& c = contacts_[chosen];
    if (c.Penetration == 0.0f) {
      // The deepest contact is resolved exactly: every further pass would choose it
      // again and move nothing, so the remaining passes are skipped.
      c.CorrectionA = Vec2{};
      c.CorrectionB = Vec2{};
      break;
    }
    const float wA = InverseMassOf(*c.A);
    const float wB = InverseMassOf(*c.B);
    if (wA + wB <= 0.0f) {
      // Two movable bodies that both refuse to move: nothing can separate them, and
      // dividing by zero would fill the scene with NaN positions. Keep the record's
      // share as a real correction would, so the passes move on to other contacts.
      c.CorrectionA = Vec2{};
      c.CorrectionB = Vec2{};
      c.Penetration *= 1.0f - kCorrectionPercent;
      chosen = deepest();
      continue;
    }
    const Vec2 k = c.Normal * (c.Penetration * kCorrectionPercent / (wA + wB));
    c.CorrectionA = k * wA;
    c.CorrectionB = k * -wB;
    if (c.A->IsMovable()) c.A->CachedPosition += c.CorrectionA;
    if (c.B->IsMovable()) c.B->CachedPosition += c.CorrectionB;
    const ColliderComponent* movedA = c.A;
    const ColliderComponent* movedB = c.B;
    const Vec2 corrA = c.CorrectionA;
    const Vec2 corrB = c.CorrectionB;
    // Update every record for the moves and find the next deepest in the same sweep.
    uint32_t next = 0;
    for (uint32_t i = 0; i < stored; ++i) {
      Contact& r = contacts_[i];
      if (r.A == movedA) r.Penetration -= Dot(corrA, r.Normal);
      if (r.A == movedB) r.Penetration -= Dot(corrB, r.Normal);
      if (r.B == movedA) r.Penetration += Dot(corrA, r.Normal);
      if (r.B == movedB) r.Penetration += Dot(corrB, r.Normal);
      if (r.Penetration > contacts_[next].Penetration) next = i;
    }
    chosen = next;
  }
}

void CollisionSystem::ResolveVelocities() {
  const uint32_t stored = StoredCount();
  if (stored == 0) return;
  // As in CorrectPositions: the overflow does not add passes.
  const uint64_t passes = static_cast<uint64_t>(kVelocityPasses) * stored;
  for (uint64_t pass = 0; pass < passes; ++pass) {
    uint32_t chosen = 0;
    for (uint32_t i = 1; i < stored; ++i) {
      const float v = contacts_[i].NormalVelocity;
      if (v < 0.0f && v < contacts_[chosen].NormalVelocity) chosen = i;
    }
    Contact& c = contacts_[chosen];
    const float storedVelocity = c.NormalVelocity;
    const float storedImpulse = c.Impulse;
    c.NormalVelocity = Dot(VelocityOf(*c.A) - VelocityOf(*c.B), c.Normal);
    const float wA = InverseMassOf(*c.A);
    const float wB = InverseMassOf(*c.B);
    // A pass that moves no velocity and leaves the record as it was is a fixed point:
    // every further pass would choose the same record and do the same nothing.
    const bool unchanged = c.NormalVelocity == storedVelocity && storedImpulse == 0.0f;
    if (c.NormalVelocity > 0.0f || c.NormalVelocity == 0.0f || wA + wB <= 0.0f) {
      // Separating, resting exactly, or (both movable with no inverse mass, see
      // CorrectPositions) no finite impulse: nothing to apply.
      c.Impulse = 0.0f;
      if (unchanged) break;
      continue;
    }
    const float j = -(1.0f + c.Restitution) * c.NormalVelocity / (wA + wB);
    c.Impulse = j;
    if (c.A->IsMovable()) c.A->BodyComponent()->Velocity += c.Normal * (j * wA);
    if (c.B->IsMovable()) c.B->BodyComponent()->Velocity -= c.Normal * (j * wB);
    c.NormalVelocity = Dot(VelocityOf(*c.A) - VelocityOf(*c.B), c.Normal);
  }
}

void CollisionSystem::ApplyFriction() {
  constexpr float kSlideThreshold = 0.00001f;
  const uint32_t stored = StoredCount();
  for (uint32_t i = 0; i < stored; ++i) {
    const Contact& c = contacts_[i];
    if (c.A->IsMovable() == c.B->IsMovable()) continue;
    const Vec2 n = c.Normal;
    ColliderComponent& movable = c.A->IsMovable() ? *c.A : *c.B;
    const Vec2 t = c.A->IsMovable() ? Vec2{-n.y, n.x} : Vec2{n.y, -n.x};
    PhysicsComponent& body = *movable.BodyComponent();
    const float s = Dot(body.Velocity, t);
    const float sigma = s > kSlideThreshold ? 1.0f : (s < -kSlideThreshold ? -1.0f : 0.0f);
    body.Force = t * (c.NormalForce * c.Friction * sigma * body.InverseMass);
  }
}

namespace {
void Mark(ContactSets& sets, const ColliderComponent& other, uint32_t index) {
  if (other.IsBox()) {
    sets.boxes.set(index);
  } else {
    sets.circles.set(index);
  }
}
}  // namespace

void CollisionSystem::Finish() {
  auto indexOf = [this](const ColliderComponent& c) {
    return c.IsBox() ? boxPool_.IndexOf(static_cast<const BoxCollider&>(c))
                     : circlePool_.IndexOf(static_cast<const CircleCollider&>(c));
  };
  const uint32_t stored = StoredCount();
  for (uint32_t i = 0; i < stored; ++i) {
    Contact& c = contacts_[i];
    Mark(c.A->CurrentCollisions(), *c.B, indexOf(*c.B));
    Mark(c.B->CurrentCollisions(), *c.A, indexOf(*c.A));
  }
  for (const TriggerPair& pair : triggers_) Mark(pair.notified->CurrentTriggers(), *pair.trigger, indexOf(*pair.trigger));

  ForEachLive(circlePool_, [this](CircleCollider& c) { Notify(c); });
  ForEachLive(boxPool_, [this](BoxCollider& c) { Notify(c); });
  triggers_.clear();
}

void CollisionSystem::Notify(ColliderComponent& collider) {
  if (collider.IsMovable() && collider.owner != nullptr) {
    Pooled<TransformComponent>::Resolve(collider.owner->transform).Translate = collider.CachedPosition;
  }
  // Copies: a handler may change this collider's sets (by releasing and reusing a slot).
  const ContactSets collisionsNow = collider.CurrentCollisions();
  const ContactSets collisionsBefore = collider.PreviousCollisions();
  const ContactSets triggersNow = collider.CurrentTriggers();
  const ContactSets triggersBefore = collider.PreviousTriggers();

  auto send = [this, &collider](MessageType type, const ContactSets& sets) {
    for (uint32_t i = 0; i < ContactSets::kSlots; ++i) {
      if (sets.circles.test(i)) {
        collider.SendCollisionMessage(CollisionMessage(type, circleFactory_.HandleOf(circlePool_[i])));
      }
    }
    for (uint32_t i = 0; i < ContactSets::kSlots; ++i) {
      if (sets.boxes.test(i)) {
        collider.SendCollisionMessage(CollisionMessage(type, boxFactory_.HandleOf(boxPool_[i])));
      }
    }
  };
  auto group = [&send](const ContactSets& now, const ContactSets& before, MessageType enter, MessageType stay,
                       MessageType exit) {
    ContactSets entered, exited;
    entered.circles = now.circles & ~before.circles;
    entered.boxes = now.boxes & ~before.boxes;
    exited.circles = before.circles & ~now.circles;
    exited.boxes = before.boxes & ~now.boxes;
    if (entered.circles.any() || entered.boxes.any()) send(enter, entered);
    if (now.circles.any() || now.boxes.any()) send(stay, now);
    if (exited.circles.any() || exited.boxes.any()) send(exit, exited);
  };
  group(collisionsNow, collisionsBefore, MessageType::OnCollisionEnter, MessageType::OnCollision,
        MessageType::OnCollisionExit);
  group(triggersNow, triggersBefore, MessageType::OnTriggerEnter, MessageType::OnTrigger, MessageType::OnTriggerExit);
}

}  // namespace TarnEngine
