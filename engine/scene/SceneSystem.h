#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Core.h"
#include "engine/scene/Scene.h"

namespace TarnEngine {

// "LoadLevel" + a scene's name is the event that loads it.
inline constexpr std::string_view kLoadLevelPrefix = "LoadLevel";

// Owns the one Scene. The first Update begins the start scene (named in
// Assets/Scenes/.init, or the override from the command line); every Update then runs
// each live object's per-frame step. Registers the named actions that switch levels and
// pause: "Pause", "Resume" and "LoadLevel<name>" for every scene file present at
// construction.
class SceneSystem : public System {
 public:
  explicit SceneSystem(Core& core);
  ~SceneSystem() override;
  void HandleMessage(const Message& message) override;
  // Creates the pending scene; nothing is loaded yet.
  void Initialize() override;
  void Update(float dt) override;
  // Deactivates every object of the current scene and destroys it.
  void Shutdown() override;

  // The first scene begun is `sceneName` instead of the one .init names (.init is still
  // read, and created when missing). Empty: use .init.
  void SetStartScene(std::string sceneName) { startScene_ = std::move(sceneName); }
  Scene* GetCurrentScene() const { return current_.get(); }
  // Scene names found at construction, one "LoadLevel" action each.
  const std::vector<std::string>& SceneNames() const { return sceneNames_; }

 private:
  void Begin();
  void DestroyCurrent();

  std::unique_ptr<Scene> pending_;
  std::unique_ptr<Scene> current_;
  std::string startScene_;
  std::vector<std::string> sceneNames_;
  std::vector<std::string> registeredActions_;
};

// Loads scene `sceneName` into whatever scene the slot holds when called (a level switch
// requested from scene data); does nothing while the slot is empty.
class SceneFunctor {
 public:
  SceneFunctor(const std::unique_ptr<Scene>& slot, std::string sceneName)
      : slot_(&slot), sceneName_(std::move(sceneName)) {}
  void operator()() const;

 private:
  const std::unique_ptr<Scene>* slot_;
  std::string sceneName_;
};

}  // namespace TarnEngine
