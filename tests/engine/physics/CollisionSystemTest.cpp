/*
 * Checks the shape overlap functions against a table of worked cases, checks how CopyFrom behaves
 * between collider shapes, then runs CollisionSystem steps on the PhysicsWorld fixture. Each
 * fixture test builds objects with Make, Body and Add, calls collision->Step (or Frame) and reads
 * positions, velocities, forces and the message ids a CollisionProbe recorded.
 * CollisionProbe::Take returns the recorded ids and empties the record, so each Take sees only the
 * messages since the one before.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/ShapeTests.h"
#include "tests/engine/physics/PhysicsWorld.h"

namespace TarnEngine::Testing {
namespace {

// These are the message ids as raw numbers, for comparison with the ids CollisionProbe records.
constexpr uint32_t kEnter = ToId(MessageType::OnCollisionEnter);
constexpr uint32_t kStay = ToId(MessageType::OnCollision);
constexpr uint32_t kExit = ToId(MessageType::OnCollisionExit);
constexpr uint32_t kTriggerEnter = ToId(MessageType::OnTriggerEnter);
constexpr uint32_t kTrigger = ToId(MessageType::OnTrigger);

TEST(ShapeTestsTest, OverlapTable) {
  struct Case {
    const char* what;
    Overlap result;
    bool hit;
    Vec2 normal;
    float penetration;
  };
  const Vec2 unit{0.5f, 0.5f};
  // With half-extent 0.5 on each box, centres 0.9 apart overlap by 1.0 − 0.9 = 0.1, and the normal
  // points from the second shape towards the first. Boxes that just touch still count as a hit
  // with zero penetration, but circles that just touch do not. When the centres coincide, the
  // circle normal falls back to {1, 0}. Inside a box, x = 0.4 is 0.1 from the right side, so the
  // penetration is radius 0.5 + 0.1 = 0.6.
  const Case cases[] = {
      {"boxes 0.9 apart", BoxBox({0.9f, 0}, unit, {0, 0}, unit), true, {1, 0}, 0.1f},
      {"boxes 0.9 apart, other side", BoxBox({0, 0}, unit, {0.9f, 0}, unit), true, {-1, 0}, 0.1f},
      {"boxes touching", BoxBox({1.0f, 0}, unit, {0, 0}, unit), true, {1, 0}, 0.0f},
      {"boxes apart", BoxBox({1.01f, 0}, unit, {0, 0}, unit), false, {}, 0.0f},
      {"equal penetrations choose y", BoxBox({0.5f, 0.5f}, unit, {0, 0}, unit), true, {0, 1}, 0.5f},
      {"same centre: y, sign of 0 is +1", BoxBox({0, 0}, unit, {0, 0}, unit), true, {0, 1}, 1.0f},
      {"coincident circles", CircleCircle({2, 2}, 0.5f, {2, 2}, 0.7f), true, {1, 0}, 0.5f},
      {"circles overlapping", CircleCircle({0, 0.8f}, 0.5f, {0, 0}, 0.5f), true, {0, 1}, 0.2f},
      {"circles touching do not overlap", CircleCircle({0, 1.0f}, 0.5f, {0, 0}, 0.5f), false, {}, 0.0f},
      {"circle above box", CircleBox({0, 0.9f}, 0.5f, {0, 0}, unit), true, {0, 1}, 0.1f},
      {"circle centre inside box, nearer the side", CircleBox({0.4f, 0.1f}, 0.5f, {0, 0}, unit), true, {1, 0}, 0.6f},
      {"circle centre inside box, nearer the bottom", CircleBox({0.1f, -0.4f}, 0.5f, {0, 0}, unit), true, {0, -1}, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.result.hit, c.hit);
    // A miss carries no meaningful normal or penetration, so only hits check them.
    if (!c.hit) continue;
    EXPECT_NEAR(c.result.normal.x, c.normal.x, 1e-6f);
    EXPECT_NEAR(c.result.normal.y, c.normal.y, 1e-6f);
    EXPECT_NEAR(c.result.penetration, c.penetration, 1e-5f);
  }
}

using CollisionSystemTest = PhysicsWorld;

// CopyFrom copies IsTrigger, Restitution, Friction and the size only between colliders of the same
// shape.
TEST(ColliderCopyTest, CopyFromTakesSettingsOnlyFromTheSameShape) {
  BoxCollider box;
  box.IsTrigger = true;
  box.Restitution = 0.2f;
  box.Friction = 0.3f;
  box.HalfSize = {2.0f, 3.0f};
  CircleCollider circle;
  circle.Restitution = 0.5f;
  circle.Radius = 4.0f;

  BoxCollider boxCopy;
  boxCopy.CopyFrom(box);
  EXPECT_TRUE(boxCopy.IsTrigger);
  EXPECT_EQ(boxCopy.Restitution, 0.2f);
  EXPECT_EQ(boxCopy.Friction, 0.3f);
  EXPECT_EQ(boxCopy.HalfSize, (Vec2{2.0f, 3.0f}));

  // Across shapes nothing is copied, the shared keys included.
  boxCopy.CopyFrom(circle);
  EXPECT_EQ(boxCopy.Restitution, 0.2f);
  CircleCollider circleCopy;
  circleCopy.CopyFrom(box);
  // 1.0 and false are a new CircleCollider's defaults, so the box's settings did not reach it.
  EXPECT_EQ(circleCopy.Restitution, 1.0f);
  EXPECT_FALSE(circleCopy.IsTrigger);
  circleCopy.CopyFrom(circle);
  EXPECT_EQ(circleCopy.Restitution, 0.5f);
  EXPECT_EQ(circleCopy.Radius, 4.0f);
}

TEST_F(CollisionSystemTest, ABodyBouncesOffAnImmovableBoxByRestitution) {
  // The ball falls at 3 units per second into the floor, and its rebound speed is restitution × 3:
  // a full bounce at 1 and a stop at 0.
  for (float restitution : {1.0f, 0.0f}) {
    SCOPED_TRACE(restitution);
    GameObject& floor = Make("Floor", {0, 0}, {10, 1});
    Add<BoxCollider>(floor).Restitution = restitution;
    GameObject& ball = Make("Ball", {0, 0.9f});
    PhysicsComponent& body = Body(ball, {0, -3});
    Add<CircleCollider>(ball);  // effective radius 0.5: 0.1 into the floor
    collision->Step();
    EXPECT_EQ(collision->ContactCount(), 1u);
    EXPECT_NEAR(body.Velocity.y, restitution * 3.0f, 1e-5f);
    // Five corrections of 80 % each leave 0.032 % of the 0.1 overlap.
    EXPECT_NEAR(TransformOf(ball).Translate.y, 1.0f, 0.001f);
    // Deactivating both objects keeps each pass to a single pair, so ContactCount stays 1 in the
    // second pass.
    floor.Deactivate();
    ball.Deactivate();
  }
}

TEST_F(CollisionSystemTest, SlidingOnAnImmovableFloorGetsAnOpposingForce) {
  GameObject& floor = Make("Floor", {0, 0}, {10, 1});
  Add<BoxCollider>(floor).Friction = 0.5f;
  GameObject& crate = Make("Crate", {0, 0.99f});
  PhysicsComponent& body = Body(crate, {2, 0});
  body.IsGravity = true;
  Add<BoxCollider>(crate).Friction = 1.0f;
  physics->Step();  // gives the body its last acceleration (gravity)
  collision->Step();
  // Normal force -9.8 × mean friction 0.75, against the motion, for the next step.
  EXPECT_NEAR(body.Force.x, -9.8f * 0.75f, 1e-4f);
  EXPECT_FLOAT_EQ(body.Force.y, 0.0f);
  // With no velocity there is no sliding. The new step leaves Force.x at 0 instead of keeping the
  // earlier friction force.
  body.Velocity = {0, 0};
  collision->Step();
  EXPECT_FLOAT_EQ(body.Force.x, 0.0f);  // at rest: no sliding force
}

TEST_F(CollisionSystemTest, EnterStayAndExitArriveOnceInOrder) {
  GameObject& wall = Make("Wall", {0, 0});
  BoxCollider& wallBox = Add<BoxCollider>(wall);
  CollisionProbe& wallProbe = Add<CollisionProbe>(wall);
  GameObject& crate = Make("Crate", {0.9f, 0});
  Body(crate);
  Add<BoxCollider>(crate).Restitution = 0.0f;
  CollisionProbe& crateProbe = Add<CollisionProbe>(crate);

  // The step that starts a contact sends both Enter and Stay to each side. Restitution 0 keeps the
  // crate from bouncing away.
  collision->Step();
  EXPECT_EQ(crateProbe.Take(), (std::vector<uint32_t>{kEnter, kStay}));
  EXPECT_EQ(wallProbe.Take(), (std::vector<uint32_t>{kEnter, kStay}));
  ASSERT_EQ(crateProbe.received.size(), 0u);

  // Still touching (corrected to the surface): contact continues.
  collision->Step();
  // After the second step clears the record, the third step adds exactly one Stay, and it names
  // the wall's collider.
  crateProbe.received.clear();
  collision->Step();
  ASSERT_EQ(crateProbe.received.size(), 1u);
  EXPECT_EQ(crateProbe.received[0].id, kStay);
  EXPECT_EQ(crateProbe.received[0].other, &wallBox);
  crateProbe.received.clear();

  // Once the crate is moved out of reach, Exit arrives once and the next step sends nothing.
  TransformOf(crate).Translate = {3, 0};
  collision->Step();
  EXPECT_EQ(crateProbe.Take(), (std::vector<uint32_t>{kExit}));
  collision->Step();
  EXPECT_TRUE(crateProbe.Take().empty());
}

TEST_F(CollisionSystemTest, TriggersNotifyOnlyTheNonTriggerSide) {
  GameObject& zone = Make("Zone", {0, 0}, {2, 2});
  BoxCollider& zoneBox = Add<BoxCollider>(zone);
  zoneBox.IsTrigger = true;
  CollisionProbe& zoneProbe = Add<CollisionProbe>(zone);
  GameObject& ball = Make("Ball", {0.2f, 0});
  Body(ball);
  Add<CircleCollider>(ball);
  CollisionProbe& ballProbe = Add<CollisionProbe>(ball);
  GameObject& post = Make("Post", {5, 5});  // no body: immovable
  Add<CircleCollider>(post);
  CollisionProbe& postProbe = Add<CollisionProbe>(post);

  // Only the ball's side is told, and its messages name the zone's collider. The trigger zone
  // itself receives nothing.
  collision->Step();
  ASSERT_EQ(ballProbe.received.size(), 2u);
  EXPECT_EQ(ballProbe.received[0].id, kTriggerEnter);
  EXPECT_EQ(ballProbe.received[0].other, &zoneBox);
  EXPECT_EQ(ballProbe.received[1].id, kTrigger);
  ballProbe.received.clear();
  collision->Step();
  EXPECT_EQ(ballProbe.Take(), (std::vector<uint32_t>{kTrigger}));
  EXPECT_TRUE(zoneProbe.Take().empty());

  // A trigger over an immovable collider says nothing to either side.
  TransformOf(post).Translate = {-0.5f, 0};
  TransformOf(ball).Translate = {8, 8};
  // The two settling steps clear what the ball's leaving and the post's arrival caused, so the
  // third step must add nothing for either side.
  collision->Step();
  collision->Step();
  postProbe.received.clear();
  collision->Step();
  EXPECT_TRUE(postProbe.Take().empty());
  EXPECT_TRUE(zoneProbe.Take().empty());
}

TEST_F(CollisionSystemTest, ImmovablePairsAreSkippedAndPausedGamesStillReport) {
  GameObject& a = Make("A", {0, 0});
  Add<BoxCollider>(a);
  GameObject& b = Make("B", {0.5f, 0});
  Add<BoxCollider>(b);
  PhysicsComponent& kinematic = Body(b);
  kinematic.IsKinematic = true;
  // a has no body and b's body is kinematic, so both count as immovable and no contact is made.
  collision->Step();
  EXPECT_EQ(collision->ContactCount(), 0u);

  kinematic.IsKinematic = false;
  CollisionProbe& probe = Add<CollisionProbe>(b);
  gamePaused = true;
  for (int frame = 0; frame < 3; ++frame) {
    // Resetting the position each frame undoes the separating correction, so the pair keeps
    // overlapping while the game is paused.
    TransformOf(b).Translate = {0.5f, 0};  // keep them overlapping
    Frame();
  }
  // Enter once, then a stay in every paused frame.
  EXPECT_EQ(probe.Take(), (std::vector<uint32_t>{kEnter, kStay, kStay, kStay}));
}

TEST_F(CollisionSystemTest, ABodyFoundLaterOrRemovedKeepsTheColliderInStep) {
  GameObject& o = Make("Late", {0, 0});
  CircleCollider& circle = Add<CircleCollider>(o);
  // The collider is added before any body exists and links to the body once Body adds one.
  EXPECT_FALSE(circle.HasBody);
  PhysicsComponent& body = Body(o);
  EXPECT_TRUE(circle.HasBody);
  EXPECT_EQ(&Pooled<PhysicsComponent>::Resolve(circle.Body), &body);
  collision->Step();
  EXPECT_FALSE(circle.IsImmovable);
  // Queuing the body's handle for removal and running Update(0) removes it, and the collider drops
  // its link.
  o.pendingRemovals.push_back(circle.Body);
  o.Update(0.0f);
  EXPECT_FALSE(circle.HasBody);
  collision->Step();
  EXPECT_TRUE(circle.IsImmovable);
}

// Both inverse masses are zero, so the pair cannot share out any correction. Positions must stay
// finite, b stays at 0.5 and a keeps its velocity, while the contact is still counted.
TEST_F(CollisionSystemTest, TwoMovableBodiesWithoutInverseMassStayFinite) {
  GameObject& a = Make("A", {0, 0});
  Body(a, {1, 0}).InverseMass = 0.0f;
  Add<BoxCollider>(a);
  GameObject& b = Make("B", {0.5f, 0});
  Body(b, {-1, 0}).InverseMass = 0.0f;
  Add<BoxCollider>(b);
  collision->Step();
  EXPECT_EQ(collision->ContactCount(), 1u);
  EXPECT_TRUE(std::isfinite(TransformOf(a).Translate.x));
  EXPECT_TRUE(std::isfinite(TransformOf(b).Translate.x));
  EXPECT_FLOAT_EQ(TransformOf(b).Translate.x, 0.5f);
  EXPECT_FLOAT_EQ(Pooled<PhysicsComponent>::Resolve(a.FindComponent(TypeNumber::PhysicsComponent)).Velocity.x, 1.0f);
}

TEST_F(CollisionSystemTest, ContactsPastTheStoreAreCountedButNotStored) {
  // 35 movable circles on one spot: 35 × 34 / 2 = 595 pairs, plus a floor under all.
  objectFactory.reset();
  objects.reset();
  objects = std::make_unique<Pool<GameObject>>(40);
  objectFactory = std::make_unique<GameObjectFactory>(*objects);
  for (int i = 0; i < 35; ++i) {
    GameObject& o = Make("Crowd" + std::to_string(i), {0, 0});
    Body(o);
    Add<CircleCollider>(o);
  }
  GameObject& floor = Make("Floor", {0, 0}, {4, 4});
  Add<BoxCollider>(floor);
  collision->Step();
  // 595 circle pairs + 35 circle-floor pairs = 630 contacts counted, while only kMaxContacts of
  // them are stored.
  EXPECT_EQ(collision->ContactCount(), 595u + 35u);
  EXPECT_EQ(collision->StoredCount(), CollisionSystem::kMaxContacts);
}

}  // namespace
}  // namespace TarnEngine::Testing
