#include "engine/scene/SceneSystem.h"

#include <gtest/gtest.h>

#include "engine/object/NamedActions.h"
#include "tests/engine/scene/SceneTestWorld.h"
#include "tests/fixtures/TempFolder.h"

namespace TarnEngine::Testing {
namespace {

std::string ObjectBlock(const std::string& name) {
  return "\nGameObject " + name + "\nTag 0\nComponent TransformComponent\nScale\nx 1\ny 1\nTranslate\nx 0\ny 0\nRotation 0\nZIndex 0";
}

// Notes every engine message the systems receive.
class MessageLog : public System {
 public:
  explicit MessageLog(Core& core) : System(core) {}
  void HandleMessage(const Message& message) override { ids.push_back(message.id); }
  std::vector<uint32_t> ids;
};

// A folder with MainMenu and Level1 scenes; the world is built inside it so the scene
// system lists them.
struct SceneSystemFixture {
  explicit SceneSystemFixture(const char* init = "MainMenu") {
    if (init) folder.Write("Assets/Scenes/.init", init);
    folder.Write("Assets/Scenes/MainMenu.scn", ObjectBlock("Play") + ObjectBlock("Quit"));
    folder.Write("Assets/Scenes/Level1.scn", ObjectBlock("Player1") + ObjectBlock("Player2") + ObjectBlock("Ball"));
    world = std::make_unique<SceneTestWorld>();
    auto log = std::make_unique<MessageLog>(*world->core);
    messages = log.get();
    world->core->Add(std::move(log));
    world->scenes->Initialize();
  }
  ~SceneSystemFixture() { world.reset(); }

  std::vector<std::string> Names() {
    std::vector<std::string> names;
    if (currentScene == nullptr) return names;
    for (GameObject& object : currentScene->Objects()) {
      if (object.IsAlive()) names.push_back(object.name);
    }
    return names;
  }

  TempFolder folder{/*enter=*/true};
  std::unique_ptr<SceneTestWorld> world;
  MessageLog* messages = nullptr;
};

using Names = std::vector<std::string>;
constexpr uint32_t kPlay = ToId(MessageType::Play);
constexpr uint32_t kPause = ToId(MessageType::Pause);
constexpr uint32_t kStop = ToId(MessageType::Stop);

TEST(SceneSystemTest, TheFirstUpdateBeginsTheInitScene) {
  SceneSystemFixture f;
  EXPECT_EQ(currentScene, nullptr);
  f.world->scenes->Update(0.016f);
  ASSERT_NE(currentScene, nullptr);
  EXPECT_EQ(currentScene, f.world->scenes->GetCurrentScene());
  EXPECT_EQ(f.Names(), (Names{"Play", "Quit"}));
  EXPECT_TRUE(scenePlaying);
  EXPECT_FALSE(gamePaused);
  // Begun without a Stop before it.
  EXPECT_EQ(f.messages->ids, std::vector<uint32_t>{kPlay});
  // Later updates keep the scene.
  f.world->scenes->Update(0.016f);
  EXPECT_EQ(f.messages->ids, std::vector<uint32_t>{kPlay});
}

TEST(SceneSystemTest, AMissingInitIsCreatedAndBeginsDefault) {
  SceneSystemFixture f(/*init=*/nullptr);
  f.folder.Write("Assets/Scenes/Default.scn", ObjectBlock("Fallback"));
  f.world->scenes->Update(0.016f);
  EXPECT_EQ(f.folder.Read("Assets/Scenes/.init"), "Default");
  EXPECT_EQ(f.Names(), Names{"Fallback"});
}

TEST(SceneSystemTest, TheStartSceneOverridesInitWhichIsStillCreated) {
  SceneSystemFixture f(/*init=*/nullptr);
  f.world->scenes->SetStartScene("Level1");
  f.world->scenes->Update(0.016f);
  EXPECT_EQ(f.Names(), (Names{"Player1", "Player2", "Ball"}));
  EXPECT_EQ(f.folder.Read("Assets/Scenes/.init"), "Default");
}

TEST(SceneSystemTest, LoadLevelActionsSwitchBeforeTheCallReturns) {
  SceneSystemFixture f;
  EXPECT_EQ(f.world->scenes->SceneNames(), (Names{"Level1", "MainMenu"}));
  f.world->scenes->Update(0.016f);
  f.messages->ids.clear();
  EXPECT_TRUE(CallAction("LoadLevelLevel1"));
  EXPECT_EQ(f.Names(), (Names{"Player1", "Player2", "Ball"}));
  EXPECT_EQ(f.messages->ids, (std::vector<uint32_t>{kStop, kPlay}));
  // No scene file, no action: nothing happens.
  EXPECT_FALSE(CallAction("LoadLevelNoSuchLevel"));
  EXPECT_FALSE(CallAction("LoadLevel"));
  EXPECT_EQ(f.Names(), (Names{"Player1", "Player2", "Ball"}));
}

TEST(SceneSystemTest, ALoadActionBeforeTheFirstSceneDoesNothing) {
  SceneSystemFixture f;
  EXPECT_TRUE(CallAction("LoadLevelLevel1"));
  EXPECT_EQ(currentScene, nullptr);
  f.world->scenes->Update(0.016f);
  EXPECT_EQ(f.Names(), (Names{"Play", "Quit"}));
}

TEST(SceneSystemTest, PauseAndResumeSetTheFlags) {
  SceneSystemFixture f;
  f.world->scenes->Update(0.016f);
  f.messages->ids.clear();
  EXPECT_TRUE(CallAction("Pause"));
  EXPECT_TRUE(gamePaused);
  EXPECT_TRUE(scenePlaying);
  scenePlaying = false;
  EXPECT_TRUE(CallAction("Resume"));
  EXPECT_FALSE(gamePaused);
  EXPECT_TRUE(scenePlaying);
  EXPECT_EQ(f.messages->ids, (std::vector<uint32_t>{kPause, kPlay}));
  // The scene itself is untouched by either.
  EXPECT_EQ(f.Names(), (Names{"Play", "Quit"}));
}

TEST(SceneSystemTest, LoadingWhilePausedLeavesTheGameUnpaused) {
  SceneSystemFixture f;
  f.world->scenes->Update(0.016f);
  CallAction("Pause");
  CallAction("LoadLevelLevel1");
  EXPECT_FALSE(gamePaused);
  EXPECT_TRUE(scenePlaying);
}

TEST(SceneSystemTest, EachUpdateCarriesOutQueuedRemovals) {
  SceneSystemFixture f;
  f.world->scenes->Update(0.016f);
  GameObject& play = *currentScene->FindObject("Play");
  const ObjectHandle physics = play.AddComponent(TypeNumber::PhysicsComponent);
  Pooled<StandInPhysics>::Resolve(physics).RemoveComponent();
  EXPECT_EQ(play.components.size(), 2u);
  f.world->scenes->Update(0.016f);
  EXPECT_EQ(play.components.size(), 1u);
  EXPECT_EQ(f.world->physics.LiveCount(), 0u);
}

// Reloading hands the same pool slots out again, so a handle kept from the scene before
// (by a behaviour, across frames) must stop resolving through the checked path rather
// than reach the object that took its slot.
TEST(SceneSystemTest, AHandleKeptAcrossASceneReloadNoLongerResolves) {
  struct Case {
    const char* what;
    const char* action;
    const char* successor;
  };
  for (const Case& c : {Case{"same scene again", "LoadLevelMainMenu", "Play"},
                        Case{"another level", "LoadLevelLevel1", "Player1"}}) {
    SceneSystemFixture f;
    f.world->scenes->Update(0.016f);
    const ObjectHandle kept = currentScene->FindObjectHandle("Play");
    const ObjectHandle keptTransform = Pooled<GameObject>::Resolve(kept).transform;
    ASSERT_NE(Pooled<GameObject>::TryResolve(kept), nullptr) << c.what;
    ASSERT_NE(Pooled<TransformComponent>::TryResolve(keptTransform), nullptr) << c.what;

    ASSERT_TRUE(CallAction(c.action)) << c.what;
    const ObjectHandle successor = currentScene->FindObjectHandle(c.successor);
    const ObjectHandle successorTransform = Pooled<GameObject>::Resolve(successor).transform;
    ASSERT_EQ(successor.index, kept.index) << c.what;
    ASSERT_EQ(successorTransform.index, keptTransform.index) << c.what;

    EXPECT_EQ(Pooled<GameObject>::TryResolve(kept), nullptr) << c.what;
    EXPECT_EQ(Pooled<TransformComponent>::TryResolve(keptTransform), nullptr) << c.what;
    EXPECT_EQ(Pooled<GameObject>::TryResolve(successor), currentScene->FindObject(c.successor)) << c.what;
    EXPECT_NE(Pooled<TransformComponent>::TryResolve(successorTransform), nullptr) << c.what;
    // The unchecked path still reaches whatever holds the slot now.
    EXPECT_EQ(Pooled<GameObject>::Resolve(kept).name, c.successor) << c.what;
  }
}

TEST(SceneSystemTest, ShutdownDestroysTheScene) {
  SceneSystemFixture f;
  f.world->scenes->Update(0.016f);
  f.world->scenes->Shutdown();
  EXPECT_EQ(currentScene, nullptr);
  EXPECT_EQ(f.world->scenes->GetCurrentScene(), nullptr);
  EXPECT_EQ(f.world->transforms->Transforms().LiveCount(), 0u);
  // A load requested afterwards finds no scene and does nothing.
  EXPECT_TRUE(CallAction("LoadLevelLevel1"));
  EXPECT_EQ(currentScene, nullptr);
}

TEST(SceneSystemTest, ActionsLeaveWithTheirSystem) {
  {
    SceneSystemFixture f;
    EXPECT_NE(FindNamed(actions, "LoadLevelLevel1"), nullptr);
  }
  EXPECT_EQ(FindNamed(actions, "LoadLevelLevel1"), nullptr);
  EXPECT_EQ(FindNamed(actions, "Pause"), nullptr);
}

}  // namespace
}  // namespace TarnEngine::Testing
