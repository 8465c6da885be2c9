#include "engine/scene/Scene.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/object/Messenger.h"
#include "engine/object/TypeTables.h"
#include "engine/serialization/AssetRegistry.h"
#include "engine/serialization/Serializer.h"

namespace TarnEngine {

Scene* currentScene = nullptr;
bool scenePlaying = false;
bool gamePaused = false;

namespace {

constexpr std::string_view kObjectHeader = "GameObject";
constexpr std::string_view kComponentHeader = "Component";

// Consumes words until the next one is an object header (or, when `atComponent`, a
// component header too), or the input ends.
void SkipUntilHeader(Serializer& s, bool atComponent) {
  for (;;) {
    const std::string next = s.PeekWord();
    if (next.empty() || next == kObjectHeader || (atComponent && next == kComponentHeader)) return;
    s.ReadWord();
  }
}

}  // namespace

Scene::Scene(Messenger* owner) : owner_(owner) {}

Scene::~Scene() {
  DeactivateAll();
  if (currentScene == this) currentScene = nullptr;
}

void Scene::BindHandles() { RegisterObjectFactory(factory_); }

void Scene::Write(Serializer& serializer) {
  for (GameObject& object : pool_) {
    if (object.IsAlive()) object.Write(serializer);
  }
}

void Scene::Read(Serializer& serializer) { ReadObjects(serializer); }

GameObject* Scene::CreateObject(const std::string& objectName) {
  // A full pool would hand out its placeholder, which is not part of the scene; the
  // block is skipped instead.
  if (factory_.LiveCount() >= pool_.Capacity()) return nullptr;
  const ObjectHandle handle = factory_.Create(objectName);
  return handle.IsNull() ? nullptr : &factory_.Get(handle);
}

GameObject& Scene::ReadObjects(Serializer& serializer) {
  DeactivateAll();
  GameObject* current = nullptr;
  GameObject* last = nullptr;
  for (;;) {
    const std::string next = serializer.PeekWord();
    if (next.empty()) break;
    if (next == kObjectHeader) {
      serializer.ReadWord();
      current = CreateObject(serializer.ReadWord());
      if (current == nullptr) continue;
      last = current;
      current->Read(serializer);
      continue;
    }
    if (current == nullptr) {
      // Nothing to add components to: before the first object, or past a full pool.
      SkipUntilHeader(serializer, /*atComponent=*/false);
      continue;
    }
    serializer.ReadWord();
    const std::streampos secondWord = serializer.Mark();
    const std::string typeName = serializer.ReadWord();
    if (typeName.empty()) break;
    // Skipping an unregistered block two words at a time falls out of step after an odd
    // number of words (a vector block has five); a header word met in the second place
    // still starts the next block instead of being dropped with its object.
    if (typeName == kObjectHeader || typeName == kComponentHeader) {
      serializer.Rewind(secondWord);
      continue;
    }
    const int32_t typeNumber = componentTypeIds.Lookup(typeName);
    if (typeNumber == kAbsentType) continue;
    if (typeNumber == TypeNumber::TransformComponent) {
      // An object has exactly one transform, read with its header. A second transform
      // block would take the next two words of its block as its header and misread it
      // (and a scene written from it would not read back the same), so it is skipped.
      SkipUntilHeader(serializer, /*atComponent=*/true);
      continue;
    }
    const ObjectHandle handle = current->AddComponent(typeNumber);
    if (handle.IsNull()) {
      SkipUntilHeader(serializer, /*atComponent=*/true);
      continue;
    }
    if (const ComponentResolver resolve = componentResolvers[handle.typeId]) resolve(handle).Read(serializer);
  }
  return last ? *last : factory_.Get(nullHandle);
}

void Scene::LoadFile(const std::string& sceneName) {
  // The whole file is read at once: the reader looks ahead and steps back often, which
  // is cheap in memory and costly on a file stream.
  std::string text;
  std::ifstream file(kScenesFolder + sceneName + kSceneExtension, std::ios::binary | std::ios::ate);
  if (file) {
    const std::streamoff size = file.tellg();
    if (size > 0) {
      text.resize(std::min(static_cast<size_t>(size), kMaxFileBytes));
      file.seekg(0);
      file.read(text.data(), static_cast<std::streamsize>(text.size()));
      text.resize(static_cast<size_t>(file.gcount()));
    }
  }
  std::istringstream in(std::move(text));
  Serializer serializer(in);
  Read(serializer);
}

void Scene::Load(const std::string& sceneName) {
  Stop();
  LoadFile(sceneName);
  Start();
}

void Scene::Start() {
  for (GameObject& object : pool_) {
    if (object.IsAlive()) object.Initialize();
  }
  scenePlaying = true;
  gamePaused = false;
  Broadcast(MessageType::Play);
}

void Scene::Stop() {
  scenePlaying = false;
  gamePaused = false;
  Broadcast(MessageType::Stop);
  for (GameObject& object : pool_) {
    if (object.IsAlive()) object.Shutdown();
  }
}

void Scene::DeactivateAll() {
  for (GameObject& object : pool_) {
    // In use covers an object whose alive bit gameplay has switched off.
    if (object.InUse() || object.IsAlive()) object.Deactivate();
  }
  factory_.ResetLiveCount();
}

void Scene::UpdateObjects(float dt) {
  for (GameObject& object : pool_) {
    if (object.IsAlive()) object.Update(dt);
  }
}

GameObject* Scene::FindObject(std::string_view objectName) {
  for (GameObject& object : pool_) {
    if (object.IsAlive() && object.name == objectName) return &object;
  }
  return nullptr;
}

ObjectHandle Scene::FindObjectHandle(std::string_view objectName) {
  GameObject* object = FindObject(objectName);
  return object ? ObjectHandle{0, pool_.IndexOf(*object), object->Generation()} : nullHandle;
}

std::vector<ObjectHandle> Scene::FindAllObjectHandles(std::string_view objectName) {
  std::vector<ObjectHandle> handles;
  for (GameObject& object : pool_) {
    if (object.IsAlive() && object.name == objectName) {
      handles.push_back(ObjectHandle{0, pool_.IndexOf(object), object.Generation()});
    }
  }
  return handles;
}

void Scene::Broadcast(MessageType type) {
  if (owner_) owner_->SendMessage(Message(type));
}

bool WriteSceneFile(Scene* scene, const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  if (scene) {
    Serializer serializer(out);
    scene->Write(serializer);
  }
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace TarnEngine
