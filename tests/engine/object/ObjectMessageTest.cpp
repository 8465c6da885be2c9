// Component and collision messages: delivery inside one game object and the dispatch of
// collision ids to the six handlers.
#include <gtest/gtest.h>

#include "tests/engine/object/ObjectTestTypes.h"

namespace TarnEngine::Testing {
namespace {

// Each test gets a new world with one object "Ball" holding two Probe components. Members
// initialise in declaration order, so the world's constructor registers the factories and collider
// resolvers before the object and its probes are created from them.
class ObjectMessageTest : public ::testing::Test {
 protected:
  ObjectWorld world;
  GameObject& object = world.NewObject("Ball");
  // AddComponent returns a handle, and Resolve turns it into the Probe held by the Probe pool.
  Probe& first = Pooled<Probe>::Resolve(object.AddComponent<Probe>());
  Probe& second = Pooled<Probe>::Resolve(object.AddComponent<Probe>());
};

// The handler picks the colliderResolvers entry by the handle's type number. The world's resolvers
// ignore the rest of the handle and always return the same fixed storage, so index 4 plays no
// part.
const ObjectHandle kBoxHandle{TypeNumber::BoxCollider, 4, 0};
const ObjectHandle kCircleHandle{TypeNumber::CircleCollider, 4, 0};

// The handler numbers match the values Probe::Record stores: 0 to 2 for the collision handlers and
// 3 to 5 for the trigger handlers, in this order.
TEST_F(ObjectMessageTest, EachCollisionIdCallsExactlyItsHandler) {
  struct Case {
    MessageType id;
    int handler;
    const char* name;
  };
  const Case cases[] = {
      {MessageType::OnCollisionEnter, 0, "OnCollisionEnter"}, {MessageType::OnCollision, 1, "OnCollision"},
      {MessageType::OnCollisionExit, 2, "OnCollisionExit"},   {MessageType::OnTriggerEnter, 3, "OnTriggerEnter"},
      {MessageType::OnTrigger, 4, "OnTrigger"},               {MessageType::OnTriggerExit, 5, "OnTriggerExit"},
  };
  for (const Case& c : cases) {
    // first keeps its counts across iterations, so each case resets the count to test for exactly
    // one call.
    first.handlerCalls = 0;
    const CollisionMessage message(c.id, kBoxHandle);
    EXPECT_EQ(message.GetName(), c.name);
    first.HandleCollisionMessage(message);
    EXPECT_EQ(first.handlerCalls, 1) << c.name;
    EXPECT_EQ(first.lastHandler, c.handler) << c.name;
  }
}

// Each resolver returns its own fixed storage, so comparing the recorded address shows which
// resolver ran. The third case uses a PhysicsComponent type number and still lands on the circle
// collider's storage.
TEST_F(ObjectMessageTest, TheOtherColliderIsResolvedByItsTypeNumber) {
  struct Case {
    ObjectHandle handle;
    ColliderComponent& expected;
  };
  const Case cases[] = {
      {kBoxHandle, BoxStandIn(kBoxHandle)},
      {kCircleHandle, CircleStandIn(kCircleHandle)},
      // Anything that is not a box collider is taken for a circle collider.
      {ObjectHandle{TypeNumber::PhysicsComponent, 0, 0}, CircleStandIn(kCircleHandle)},
  };
  for (const Case& c : cases) {
    first.HandleCollisionMessage(CollisionMessage(MessageType::OnCollision, c.handle));
    EXPECT_EQ(first.lastOther, &c.expected) << c.handle.typeId;
    EXPECT_EQ(first.lastHandler, 1);
  }
}

// 0, 12, 13, 20 and the largest uint32_t pick no handler and get an empty name. The constructor
// also takes a raw id here, not only a MessageType.
TEST_F(ObjectMessageTest, IdsOutsideTheCollisionRangeAreIgnored) {
  for (uint32_t id : {0u, 12u, 13u, 20u, 0xFFFFFFFFu}) {
    first.HandleCollisionMessage(CollisionMessage(id, kBoxHandle));
    EXPECT_EQ(CollisionMessage(id, kBoxHandle).GetName(), "") << id;
  }
  // This is checked once after the loop, so none of the five ids may call any handler.
  EXPECT_EQ(first.handlerCalls, 0);
}

// A component's send goes through its owner to every component of that object, including the
// sender. The object's transform also receives it but is not counted.
TEST_F(ObjectMessageTest, ACollisionMessageReachesEverySiblingIncludingTheSender) {
  second.SendCollisionMessage(CollisionMessage(MessageType::OnCollision, kCircleHandle));
  EXPECT_EQ(first.handlerCalls, 1);
  EXPECT_EQ(second.handlerCalls, 1);
}

// "Hoop" is a second object with its own probe, so this shows delivery stays inside the sender's
// object.
TEST_F(ObjectMessageTest, ATriggerEnterReachesOnlyTheReceivingObject) {
  GameObject& otherObject = world.NewObject("Hoop");
  Probe& other = Pooled<Probe>::Resolve(otherObject.AddComponent<Probe>());
  first.SendCollisionMessage(CollisionMessage(MessageType::OnTriggerEnter, kBoxHandle));
  EXPECT_EQ(first.lastHandler, 3);
  EXPECT_EQ(second.lastHandler, 3);
  EXPECT_EQ(other.handlerCalls, 0);
}

// The object-level send skips the component marked dead and still delivers to the rest.
TEST_F(ObjectMessageTest, ADeadComponentDropsCollisionMessagesItsSiblingsStillGetThem) {
  first.SetAlive(false);
  object.SendCollisionMessage(CollisionMessage(MessageType::OnCollisionEnter, kBoxHandle));
  EXPECT_EQ(first.handlerCalls, 0);
  EXPECT_EQ(second.handlerCalls, 1);
}

// With the box resolver cleared, the handler has no collider to pass, so no handler runs. The
// world's destructor clears this entry again at the end of the test.
TEST_F(ObjectMessageTest, WithoutACollisionSystemThereIsNothingToDispatch) {
  colliderResolvers[TypeNumber::BoxCollider] = nullptr;
  first.HandleCollisionMessage(CollisionMessage(MessageType::OnCollision, kBoxHandle));
  EXPECT_EQ(first.handlerCalls, 0);
}

// Created and Removed are component-message names. A collision id given to a ComponentMessage has
// no name, so the two id ranges are kept apart.
TEST_F(ObjectMessageTest, ACreatedMessageReachesTheSenderAndItsSiblings) {
  const ComponentMessage created(MessageType::Created, first.GetHandle());
  EXPECT_EQ(created.GetName(), "Created");
  EXPECT_EQ(ComponentMessage(MessageType::Removed, nullHandle).GetName(), "Removed");
  EXPECT_EQ(ComponentMessage(MessageType::OnCollision, nullHandle).GetName(), "");

  first.SendComponentMessage(created);
  for (const Probe* probe : {&first, &second}) {
    EXPECT_EQ(probe->componentMessages, 1);
    EXPECT_EQ(probe->lastComponentMessage, ToId(MessageType::Created));
    EXPECT_EQ(probe->lastAbout, first.GetHandle());
  }
}

// Only the object's SendMessage reaches each component's HandleMessage. A component calling
// SendMessage leaves the counts unchanged.
TEST_F(ObjectMessageTest, EngineMessagesSentToTheObjectReachEveryComponent) {
  object.SendMessage(Message(MessageType::Pause));
  EXPECT_EQ(first.engineMessages, 1);
  EXPECT_EQ(second.engineMessages, 1);
  // A component's own SendMessage goes nowhere.
  first.SendMessage(Message(MessageType::Pause));
  EXPECT_EQ(first.engineMessages, 1);
}

// The lambda captures nothing, so it converts to Probe's function pointer. It runs only in first's
// handler, because each new probe's Activate resets onHandler to null.
TEST_F(ObjectMessageTest, AHandlerMayAddComponentsDuringDelivery) {
  // Far more than the reserved room, so the component list moves while it is walked.
  first.onHandler = [](Probe& self) {
    for (int i = 0; i < 40; ++i) self.owner->AddComponent<Probe>();
  };
  object.SendCollisionMessage(CollisionMessage(MessageType::OnCollision, kBoxHandle));
  // 43 = the transform every object gets on activation + the two fixture probes + the 40 added in
  // the handler.
  EXPECT_EQ(object.components.size(), 43u);
  EXPECT_EQ(second.handlerCalls, 1);
  // Components added during the delivery do not receive it.
  EXPECT_EQ(Pooled<Probe>::Resolve(object.components.back()).handlerCalls, 0);
}

// first comes before second in the component list. Deactivating the owner inside first's handler
// stops the delivery, so second gets no call.
TEST_F(ObjectMessageTest, AHandlerMayDeactivateItsOwnObjectDuringDelivery) {
  first.onHandler = [](Probe& self) { self.owner->Deactivate(); };
  object.SendCollisionMessage(CollisionMessage(MessageType::OnCollision, kBoxHandle));
  EXPECT_FALSE(object.IsAlive());
  EXPECT_EQ(first.handlerCalls, 1);
  EXPECT_EQ(second.handlerCalls, 0);
}

}  // namespace
}  // namespace TarnEngine::Testing
