#include "engine/scene/SceneSystem.h"

#include "engine/core/Core.h"
#include "engine/object/NamedActions.h"
#include "engine/serialization/AssetRegistry.h"

namespace TarnEngine {

void SceneFunctor::operator()() const {
  // Copy the name first: the load destroys the object whose data may own this functor.
  const std::string sceneName = sceneName_;
  if (Scene* scene = slot_->get()) scene->Load(sceneName);
}

SceneSystem::SceneSystem(Core& core) : System(core) {
  RegisterAction("Pause", [this] {
    gamePaused = true;
    SendMessage(Message(MessageType::Pause));
  });
  RegisterAction("Resume", [this] {
    scenePlaying = true;
    gamePaused = false;
    SendMessage(Message(MessageType::Play));
  });
  registeredActions_ = {"Pause", "Resume"};
  sceneNames_ = ListSceneNames();
  for (const std::string& sceneName : sceneNames_) {
    const std::string action = std::string(kLoadLevelPrefix) + sceneName;
    RegisterAction(action, SceneFunctor(current_, sceneName));
    registeredActions_.push_back(action);
  }
}

SceneSystem::~SceneSystem() {
  // The actions point into this system; a later core registers its own.
  for (const std::string& action : registeredActions_) actions.erase(action);
  DestroyCurrent();
  pending_.reset();
  scenePlaying = false;
  gamePaused = false;
}

void SceneSystem::HandleMessage(const Message& message) { (void)message; }

void SceneSystem::Initialize() { pending_ = std::make_unique<Scene>(this); }

void SceneSystem::Update(float dt) {
  if (pending_) {
    DestroyCurrent();
    current_ = std::move(pending_);
    Begin();
  }
  if (current_) current_->UpdateObjects(dt);
}

void SceneSystem::Shutdown() { DestroyCurrent(); }

void SceneSystem::Begin() {
  currentScene = current_.get();
  current_->BindHandles();
  // .init is read (and created when missing) even when the start scene is overridden.
  const std::string initialScene = ReadInitialSceneName();
  current_->LoadFile(startScene_.empty() ? initialScene : startScene_);
  current_->Start();
}

void SceneSystem::DestroyCurrent() {
  if (!current_) return;
  current_->DeactivateAll();
  if (currentScene == current_.get()) currentScene = nullptr;
  current_.reset();
}

}  // namespace TarnEngine
