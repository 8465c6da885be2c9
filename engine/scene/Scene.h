#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectFactory.h"
#include "engine/object/Pool.h"
#include "engine/object/PoolCapacities.h"
#include "engine/object/Serializeable.h"

namespace TarnEngine {

class Messenger;

// One level, menu or screen: a fixed pool of 300 game objects, filled from a scene
// file, started and stopped as a whole, and searched by object name. Exactly one scene
// is in use while the game runs; switching levels reloads its contents in place, so the
// pool and its handle space survive and reused slots get a higher generation.
//
// Scene file: object blocks, each "GameObject <name>", "Tag <n>", the transform block,
// then any number of "Component <TypeName>" blocks (see Serializer.h for the keys).
// Reading recovers from bad data instead of stopping:
//   - an unregistered type name is dropped two words at a time (its key lines with
//     them) until a pair names a registered type or a header word comes up (also in
//     the second place of a pair, so an odd number of key words loses nothing after);
//   - a second TransformComponent block in one object is skipped: every object has
//     exactly one transform, created with it;
//   - a component that cannot be created (its pool is full, or its type has no factory)
//     is skipped up to the next "Component" or "GameObject" word;
//   - object blocks beyond the 300th are skipped with all their components, and so are
//     component blocks before the first object header.
class Scene final : public Serializeable {
 public:
  static constexpr uint32_t kCapacity = PoolCapacityOf<GameObject>();
  // Scene files larger than this are read only this far; real scenes are a few hundred
  // kilobytes at most.
  static constexpr size_t kMaxFileBytes = 16u << 20;

  // `owner` receives the Play and Stop messages to broadcast (the scene system); a
  // scene without an owner broadcasts nothing.
  explicit Scene(Messenger* owner = nullptr);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  // Deactivates every object still in use.
  ~Scene();

  // Every live object in pool order.
  void Write(Serializer& serializer) override;
  // Destroys the current contents, then reads object blocks until the input ends.
  void Read(Serializer& serializer) override;
  void Inspect() override {}
  // As Read; the last object created, or the default object when none was.
  GameObject& ReadObjects(Serializer& serializer);

  // Stop, LoadFile, Start. Runs at once, also from inside a component's update: the old
  // objects are gone when it returns.
  void Load(const std::string& sceneName);
  // Reads Assets/Scenes/<name>.scn; a file that cannot be opened leaves the scene empty.
  void LoadFile(const std::string& sceneName);
  // Initialize every live object, then playing and not paused, then broadcast Play.
  void Start();
  // Not playing and not paused, broadcast Stop, then Shutdown every live object.
  void Stop();

  // Deactivates every object in use (its components are released) and zeroes the count.
  void DeactivateAll();
  // Each live object's per-frame step (its queued component removals), in pool order.
  void UpdateObjects(float dt);

  // The first live object named exactly `objectName` in pool order, or nullptr.
  GameObject* FindObject(std::string_view objectName);
  // Its handle, or the null handle.
  ObjectHandle FindObjectHandle(std::string_view objectName);
  // The handles of every live object of that name, in pool order.
  std::vector<ObjectHandle> FindAllObjectHandles(std::string_view objectName);

  // A new object named `objectName`, read from the prefab Assets/Prefabs/<name>.prefab
  // (one object block in the scene format: its own object name is not used) with the
  // scene reader, so every component's keys apply. It is initialised at once when the
  // scene plays. The null handle, with nothing left behind in the scene, when the
  // prefab is missing or broken (it does not start with an object header, or a value
  // in it is not a number where one is due) or a pool it needs is full. Prefab files
  // are read once per scene and kept as text.
  ObjectHandle Instantiate(std::string_view prefabName, std::string_view objectName);

  // Makes this scene's pool the one game-object handles resolve against.
  void BindHandles();

  Pool<GameObject>& Objects() { return pool_; }
  GameObjectFactory& Factory() { return factory_; }
  uint32_t LiveCount() const { return factory_.LiveCount(); }

 private:
  // How reading one component block into an object ended.
  enum class BlockRead { Added, Dropped, NotCreated, InputEnded };
  BlockRead ReadComponentBlock(Serializer& serializer, GameObject& object);
  void Broadcast(MessageType type);
  GameObject* CreateObject(const std::string& objectName);
  // The prefab's text, read on first use; empty when it cannot be read.
  const std::string& PrefabText(std::string_view prefabName);

  Messenger* owner_;
  Pool<GameObject> pool_{kCapacity};
  GameObjectFactory factory_{pool_};
  std::map<std::string, std::string, std::less<>> prefabTexts_;
};

// The scene in use; null before the first scene begins and after shutdown.
extern Scene* currentScene;
// A scene has started and has not been stopped since.
extern bool scenePlaying;
// The game is paused (physics and most behaviours hold still).
extern bool gamePaused;

// Writes `scene` in the text format to `path` (an empty file when there is no scene).
// Returns false when the file cannot be written.
bool WriteSceneFile(Scene* scene, const std::string& path);

}  // namespace TarnEngine
