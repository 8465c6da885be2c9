#pragma once
// A core with the scene and transform systems, plus small stand-in component types for
// the blocks the scene tests need (a circle collider with the four keys of the text
// format's worked example, a keyless physics type and a box collider with a tiny pool).
// They take the real types' numbers because scene text names them by the real names;
// the systems that own the real types are not in this core.
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/object/ObjectFactory.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/TransformSystem.h"
#include "engine/serialization/Serializer.h"

namespace TarnEngine::Testing {

class StandInCircleCollider : public Component {
 public:
  static constexpr int32_t kTypeId = TypeNumber::CircleCollider;
  int32_t GetTypeId() const override { return kTypeId; }
  const std::string& GetTypeName() const override { return ComponentTypeName(kTypeId); }
  void Write(Serializer& s) override {
    Component::Write(s);
    WriteBool(s, "IsTrigger", IsTrigger);
    WriteFloat(s, "Restitution", Restitution);
    WriteFloat(s, "Friction", Friction);
    WriteFloat(s, "Radius", Radius);
  }
  void Read(Serializer& s) override {
    ReadBool(s, "IsTrigger", IsTrigger);
    ReadFloat(s, "Restitution", Restitution);
    ReadFloat(s, "Friction", Friction);
    ReadFloat(s, "Radius", Radius);
  }
  void Initialize() override { ++initializeCalls; }
  void Shutdown() override { ++shutdownCalls; }

  bool IsTrigger = false;
  float Restitution = 0.0f;
  float Friction = 0.0f;
  float Radius = 0.0f;
  int initializeCalls = 0;
  int shutdownCalls = 0;
};

// Stores nothing: writes only its header and reads nothing.
class StandInPhysics : public Component {
 public:
  static constexpr int32_t kTypeId = TypeNumber::PhysicsComponent;
  int32_t GetTypeId() const override { return kTypeId; }
  const std::string& GetTypeName() const override { return ComponentTypeName(kTypeId); }
};

class StandInBoxCollider : public Component {
 public:
  static constexpr int32_t kTypeId = TypeNumber::BoxCollider;
  int32_t GetTypeId() const override { return kTypeId; }
  const std::string& GetTypeName() const override { return ComponentTypeName(kTypeId); }
  void Write(Serializer& s) override {
    Component::Write(s);
    WriteVec2(s, "Size", Size);
  }
  void Read(Serializer& s) override { ReadVec2(s, "Size", Size); }
  Vec2 Size{1.0f, 1.0f};
};

struct SceneTestWorld {
  static constexpr uint32_t kBoxCapacity = 2;

  SceneTestWorld() {
    core = std::make_unique<Core>([this](Core& c) {
      auto sceneSystem = std::make_unique<SceneSystem>(c);
      scenes = sceneSystem.get();
      c.Add(std::move(sceneSystem));
      auto transformSystem = std::make_unique<TransformSystem>(c);
      transforms = transformSystem.get();
      c.Add(std::move(transformSystem));
    });
    RegisterComponentFactory(circles);
    RegisterComponentFactory(physics);
    RegisterComponentFactory(boxes);
    scenePlaying = false;
    gamePaused = false;
  }
  ~SceneTestWorld() {
    // Scenes built by a test are destroyed before the pools their components live in.
    core.reset();
  }

  Pool<StandInCircleCollider> circlePool{300};
  ComponentFactory<StandInCircleCollider> circles{circlePool};
  Pool<StandInPhysics> physicsPool{300};
  ComponentFactory<StandInPhysics> physics{physicsPool};
  Pool<StandInBoxCollider> boxPool{kBoxCapacity};
  ComponentFactory<StandInBoxCollider> boxes{boxPool};
  std::unique_ptr<Core> core;
  SceneSystem* scenes = nullptr;
  TransformSystem* transforms = nullptr;
};

// Reads `text` into `scene` as a scene file would be read.
inline GameObject& ReadSceneText(Scene& scene, const std::string& text) {
  std::istringstream in(text);
  Serializer s(in);
  return scene.ReadObjects(s);
}

inline std::string WriteSceneText(Scene& scene) {
  std::ostringstream out;
  Serializer s(out);
  scene.Write(s);
  return out.str();
}

}  // namespace TarnEngine::Testing
