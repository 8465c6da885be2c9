// The logic system's frame: which pools run in which order while playing, paused and
// halted; where engine messages go; and the collision handlers reaching behaviours.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/object/ComponentMessage.h"
#include "engine/physics/ColliderComponent.h"
#include "game/gameplay/BehaviourPool.h"
#include "tests/game/gameplay/LogicTestWorld.h"

namespace TarnEngine::Testing {
namespace {

// What reached the probes, in order: Update as (type number, slot), handlers and
// messages as names.
std::vector<std::string> journal;
// Runs inside every probe's Update, after it is noted.
void (*onProbeUpdate)(int32_t number) = nullptr;

// A behaviour type numbered outside the named types, so the game's own behaviours
// never collide with it.
template <int32_t Number>
class Probe final : public LogicComponent {
 public:
  static constexpr int32_t kTypeId = Number;
  int32_t GetTypeId() const override { return kTypeId; }
  const std::string& GetTypeName() const override {
    static const std::string kName = "Probe" + std::to_string(Number);
    return kName;
  }

  void Update(float dt) override {
    (void)dt;
    journal.push_back(std::to_string(Number) + ":" + std::to_string(GetHandle().index));
    if (onProbeUpdate != nullptr) onProbeUpdate(Number);
  }
  void HandleMessage(const Message& message) override { Note("message " + EngineMessageName(message.id)); }
  void OnCollisionEnter(ColliderComponent& other) override { Handler("OnCollisionEnter", other); }
  void OnCollision(ColliderComponent& other) override { Handler("OnCollision", other); }
  void OnCollisionExit(ColliderComponent& other) override { Handler("OnCollisionExit", other); }
  void OnTriggerEnter(ColliderComponent& other) override { Handler("OnTriggerEnter", other); }
  void OnTrigger(ColliderComponent& other) override { Handler("OnTrigger", other); }
  void OnTriggerExit(ColliderComponent& other) override { Handler("OnTriggerExit", other); }

  const ColliderComponent* lastOther = nullptr;

 private:
  void Note(const std::string& what) { journal.push_back(std::to_string(Number) + ":" + what); }
  void Handler(const std::string& what, ColliderComponent& other) {
    lastOther = &other;
    Note(what);
  }
};

using GameplayA = Probe<48>;
using GameplayB = Probe<49>;
using PausedOnly = Probe<50>;
using AlwaysA = Probe<51>;
using AlwaysB = Probe<52>;
using QuitProbe = Probe<53>;

TARN_BEHAVIOUR_WITH_CAPACITY(GameplayA, 4);
TARN_BEHAVIOUR_WITH_CAPACITY(GameplayB, 4);
TARN_BEHAVIOUR_WITH_CAPACITY(PausedOnly, 2);
TARN_BEHAVIOUR_WITH_CAPACITY(AlwaysA, 4);
TARN_BEHAVIOUR_WITH_CAPACITY(AlwaysB, 4);
TARN_BEHAVIOUR_WITH_CAPACITY(QuitProbe, 2);

// The lists run in their own order, not in type-number or creation order.
constexpr std::array<int32_t, 6> kCreation = {48, 49, 50, 51, 52, 53};
constexpr std::array<int32_t, 2> kGameplay = {49, 48};
constexpr std::array<int32_t, 1> kPaused = {50};
constexpr std::array<int32_t, 3> kAlways = {52, 51, 53};
constexpr BehaviourOrder kProbeOrder{kCreation, kGameplay, kPaused, kAlways, PausedOnly::kTypeId, QuitProbe::kTypeId};

class LogicSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    onProbeUpdate = nullptr;
  }
  LogicTestWorld world{kProbeOrder};
};

TEST_F(LogicSystemTest, EveryRegisteredTypeGetsAPoolWithItsCapacity) {
  LogicSystem& logic = *world.logic;
  EXPECT_EQ(logicSystem, &logic);
  struct Case {
    int32_t type;
    uint32_t capacity;
  };
  // Test types by their own capacity, the game's by the pool table; a type number with
  // no class has no pool.
  for (const Case& c : {Case{48, 4}, Case{50, 2}, Case{TypeNumber::UIButton, 10}, Case{TypeNumber::UISlider, 10}}) {
    ASSERT_NE(logic.PoolOf(c.type), nullptr) << c.type;
    EXPECT_EQ(logic.PoolOf(c.type)->Capacity(), c.capacity) << c.type;
    EXPECT_NE(logicResolvers[static_cast<size_t>(c.type)], nullptr) << c.type;
  }
  for (int32_t absent : {int32_t{TypeNumber::SpawnPoint}, int32_t{TypeNumber::TransformComponent}, 63, -1, 64}) {
    EXPECT_EQ(logic.PoolOf(absent), nullptr) << absent;
  }
  EXPECT_NE(widgetResolvers[TypeNumber::UICheckBox], nullptr);
  EXPECT_EQ(widgetResolvers[48], nullptr);
}

// A behaviour class that registers itself but is missing from the game's update lists
// would get a pool and never run.
TEST(GameBehaviourOrderTest, EveryRegisteredGameBehaviourHasItsPlaceInTheUpdateOrder) {
  for (int32_t type = 0; type < kFirstTestType; ++type) {
    if (behaviourPoolMakers[static_cast<size_t>(type)] == nullptr) continue;
    EXPECT_EQ(GameBehaviourOrder::UpdateListCount(type), 1) << ComponentTypeName(type);
  }
  // The widgets' own files registered them, though nothing names those files.
  for (int32_t widget : {TypeNumber::UIButton, TypeNumber::UICheckBox, TypeNumber::UISlider}) {
    EXPECT_NE(behaviourPoolMakers[static_cast<size_t>(widget)], nullptr) << ComponentTypeName(widget);
  }
}

TEST_F(LogicSystemTest, PausedHaltedAndStoppedFramesRunExactlyTheirPools) {
  GameObject& object = world.Make("Probes");
  // Three of one type: the middle one is switched off and is skipped, the others run in
  // storage order.
  for (int i = 0; i < 3; ++i) LogicTestWorld::Add<GameplayA>(object);
  Pooled<GameplayA>::Resolve(ObjectHandle{48, 1, 0}).SetAlive(false);
  LogicTestWorld::Add<GameplayB>(object);
  LogicTestWorld::Add<PausedOnly>(object);
  LogicTestWorld::Add<AlwaysA>(object);
  LogicTestWorld::Add<AlwaysB>(object);

  const std::vector<std::string> playing = {"49:0", "48:0", "48:2", "52:0", "51:0"};
  const std::vector<std::string> paused = {"50:0", "52:0", "51:0"};
  struct Case {
    const char* name;
    std::vector<MessageType> messages;
    bool gamePaused;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"halted from construction", {}, false, {}},
      {"playing", {MessageType::Play}, false, playing},
      {"paused", {MessageType::Play}, true, paused},
      {"a Pause message alone does not pause", {MessageType::Play, MessageType::Pause}, false, playing},
      {"stopped", {MessageType::Play, MessageType::Stop}, false, {}},
      {"stopped while paused", {MessageType::Play, MessageType::Stop}, true, {}},
      {"stopped, then played again", {MessageType::Play, MessageType::Stop, MessageType::Play}, false, playing},
  };
  for (const Case& c : cases) {
    world.logic->halted = true;
    for (MessageType type : c.messages) world.Send(type);
    gamePaused = c.gamePaused;
    journal.clear();
    world.logic->Update(0.016f);
    std::vector<std::string> updates;
    for (const std::string& entry : journal) {
      if (entry.find("message") == std::string::npos) updates.push_back(entry);
    }
    EXPECT_EQ(updates, c.expected) << c.name;
  }
}

TEST_F(LogicSystemTest, AStopFromInsideAnUpdateEndsTheFrameAfterItsPool) {
  GameObject& object = world.Make("Probes");
  LogicTestWorld::Add<GameplayB>(object);
  LogicTestWorld::Add<GameplayA>(object);
  LogicTestWorld::Add<AlwaysA>(object);
  world.Send(MessageType::Play);
  // The first pool's behaviour stops the scene (a teardown with no scene after it).
  onProbeUpdate = [](int32_t number) {
    if (number == GameplayB::kTypeId) logicSystem->HandleMessage(Message(MessageType::Stop));
  };
  journal.clear();
  world.logic->Update(0.016f);
  onProbeUpdate = nullptr;
  EXPECT_EQ(journal, std::vector<std::string>{"49:0"});
  EXPECT_TRUE(world.logic->halted);
}

TEST_F(LogicSystemTest, EngineMessagesReachTheLastMenuSlotOnlyWhileItIsAlive) {
  GameObject& object = world.Make("Menus");
  struct Case {
    const char* name;
    MessageType message;
    bool lastSlotAlive;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"Play to the pause menu", MessageType::Play, true, {"50:message Play"}},
      {"Pause to the pause menu", MessageType::Pause, true, {"50:message Pause"}},
      {"Window_Close to the quit menu", MessageType::Window_Close, true, {"53:message "}},
      {"Stop to nobody", MessageType::Stop, true, {}},
      {"CycleCamera to nobody", MessageType::CycleCamera, true, {}},
      {"a switched-off pause menu hears nothing", MessageType::Play, false, {}},
      {"a switched-off quit menu hears nothing", MessageType::Window_Close, false, {}},
  };
  // Both menu pools hold two slots; the first slot of each is taken and stays alive,
  // and only the last slot may hear a message.
  LogicTestWorld::Add<PausedOnly>(object);
  LogicTestWorld::Add<QuitProbe>(object);
  PausedOnly& pauseMenu = LogicTestWorld::Add<PausedOnly>(object);
  QuitProbe& quitMenu = LogicTestWorld::Add<QuitProbe>(object);
  for (const Case& c : cases) {
    pauseMenu.SetAlive(c.lastSlotAlive);
    quitMenu.SetAlive(c.lastSlotAlive);
    journal.clear();
    world.Send(c.message);
    EXPECT_EQ(journal, c.expected) << c.name;
  }
  // Nobody in the last slot: nothing is passed on.
  pauseMenu.RemoveComponent();
  object.Update(0.0f);
  journal.clear();
  world.Send(MessageType::Play);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(world.logic->halted);
}

TEST_F(LogicSystemTest, CollisionIdsReachTheMatchingHandlerOfAliveBehavioursOnly) {
  GameObject& other = world.Make("Other");
  BoxCollider& box = LogicTestWorld::Add<BoxCollider>(other);
  CircleCollider& circle = LogicTestWorld::Add<CircleCollider>(other);
  GameObject& target = world.Make("Target");
  GameplayA& alive = LogicTestWorld::Add<GameplayA>(target);
  GameplayB& switchedOff = LogicTestWorld::Add<GameplayB>(target);
  switchedOff.SetAlive(false);

  const char* handlers[] = {"OnCollisionEnter", "OnCollision",     "OnCollisionExit",
                            "OnTriggerEnter",   "OnTrigger",       "OnTriggerExit"};
  struct Collider {
    ObjectHandle handle;
    const ColliderComponent* expected;
  };
  const Collider colliders[] = {{box.GetHandle(), &box}, {circle.GetHandle(), &circle}};
  for (const Collider& collider : colliders) {
    for (uint32_t id = ToId(MessageType::OnCollisionEnter); id < ToId(MessageType::Max_Collision_Messages); ++id) {
      journal.clear();
      alive.lastOther = nullptr;
      // Sent through a sibling, as the collision system sends through the collider.
      switchedOff.SendCollisionMessage(CollisionMessage(id, collider.handle));
      const std::string expected = std::string("48:") + handlers[id - ToId(MessageType::OnCollisionEnter)];
      EXPECT_EQ(journal, std::vector<std::string>{expected}) << "id " << id;
      EXPECT_EQ(alive.lastOther, collider.expected) << "id " << id;
    }
  }
}

}  // namespace
}  // namespace TarnEngine::Testing
