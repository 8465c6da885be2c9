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

// The whole file at once (at most Scene::kMaxFileBytes): the reader looks ahead and
// steps back often, which is cheap in memory and costly on a file stream. False when
// the file cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& text) {
  text.clear();
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return false;
  const std::streamoff size = file.tellg();
  if (size > 0) {
    text.resize(std::min(static_cast<size_t>(size), Scene::kMaxFileBytes));
    file.seekg(0);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(file.gcount()));
  }
  return true;
}

// A prefab name is a file name inside the prefab folder, never a path out of it.
bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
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
    if (ReadComponentBlock(serializer, *current) == BlockRead::InputEnded) break;
  }
  return last ? *last : factory_.Get(nullHandle);
}

Scene::BlockRead Scene::ReadComponentBlock(Serializer& serializer, GameObject& object) {
  serializer.ReadWord();
  const std::streampos secondWord = serializer.Mark();
  const std::string typeName = serializer.ReadWord();
  if (typeName.empty()) return BlockRead::InputEnded;
  // Skipping an unregistered block two words at a time falls out of step after an odd
  // number of words (a vector block has five); a header word met in the second place
  // still starts the next block instead of being dropped with its object.
  if (typeName == kObjectHeader || typeName == kComponentHeader) {
    serializer.Rewind(secondWord);
    return BlockRead::Dropped;
  }
  const int32_t typeNumber = componentTypeIds.Lookup(typeName);
  if (typeNumber == kAbsentType) return BlockRead::Dropped;
  if (typeNumber == TypeNumber::TransformComponent) {
    // An object has exactly one transform, read with its header. A second transform
    // block would take the next two words of its block as its header and misread it
    // (and a scene written from it would not read back the same), so it is skipped.
    SkipUntilHeader(serializer, /*atComponent=*/true);
    return BlockRead::Dropped;
  }
  const ObjectHandle handle = object.AddComponent(typeNumber);
  if (handle.IsNull()) {
    SkipUntilHeader(serializer, /*atComponent=*/true);
    // A type without a factory is dropped like an unknown name; a full pool is not.
    return HasCreator(typeNumber) ? BlockRead::NotCreated : BlockRead::Dropped;
  }
  if (const ComponentResolver resolve = componentResolvers[handle.typeId]) resolve(handle).Read(serializer);
  return BlockRead::Added;
}

void Scene::LoadFile(const std::string& sceneName) {
  std::string text;
  ReadWholeFile(kScenesFolder + sceneName + kSceneExtension, text);
  std::istringstream in(std::move(text));
  Serializer serializer(in);
  Read(serializer);
}

const std::string& Scene::PrefabText(std::string_view prefabName) {
  auto it = prefabTexts_.find(prefabName);
  if (it == prefabTexts_.end()) {
    std::string text;
    if (IsPlainName(prefabName) &&
        ReadWholeFile(kPrefabsFolder + std::string(prefabName) + kPrefabExtension, text)) {
      // A value that ends the file then still ends at a line break, so a malformed one
      // fails the input without also meeting its end (see Instantiate).
      text.push_back('\n');
    }
    it = prefabTexts_.emplace(std::string(prefabName), std::move(text)).first;
  }
  return it->second;
}

ObjectHandle Scene::Instantiate(std::string_view prefabName, std::string_view objectName) {
  const std::string& text = PrefabText(prefabName);
  if (text.empty()) return nullHandle;
  std::istringstream in(text);
  Serializer serializer(in);
  if (serializer.ReadWord() != kObjectHeader || serializer.ReadWord().empty()) return nullHandle;
  GameObject* object = CreateObject(std::string(objectName));
  if (object == nullptr) return nullHandle;
  const ObjectHandle handle = factory_.HandleOf(*object);

  // Every object has its transform first; without one (its pool is full) the prefab's
  // transform block has nowhere to go.
  bool complete = !object->transform.IsNull();
  if (complete) object->Read(serializer);
  while (complete) {
    const std::string next = serializer.PeekWord();
    // One object per prefab: a second object block ends it.
    if (next.empty() || next == kObjectHeader) break;
    const BlockRead result = ReadComponentBlock(serializer, *object);
    if (result == BlockRead::NotCreated) complete = false;
    if (result == BlockRead::InputEnded) break;
  }
  // A failed read that did not come from the end of the text is a malformed value; the
  // reader then went on with zeros, which is not the object the prefab describes.
  if (in.fail() && !in.eof()) complete = false;
  if (!complete) {
    factory_.Release(handle);
    return nullHandle;
  }
  if (scenePlaying) object->Initialize();
  return handle;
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
