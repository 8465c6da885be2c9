#pragma once
// Courts for player tests and benchmarks: small block builders in the scene format, so
// a court is written as the few things that matter to it (names, tags, places, sizes),
// and the match's systems to play it on.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/object/Message.h"
#include "engine/object/TypeNumbers.h"
#include "engine/object/Vectors.h"
#include "engine/physics/CollisionSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformSystem.h"
#include "engine/serialization/Serializer.h"
#include "game/gameplay/LogicSystem.h"
#include "platform/Sound.h"

namespace TarnEngine::Testing {

inline constexpr float kFrameTime = 1.0f / 60.0f;

// Key codes of the two players' default bindings.
namespace Keys {
inline constexpr int32_t P1Left = 0x41, P1Right = 0x44, P1Down = 0x53, P1Jump = 0x57, P1Shoot = 0x54,
                         P1Snatch = 0x59, P1Skill = 0x55;
inline constexpr int32_t P2Left = 0x25, P2Right = 0x27, P2Jump = 0x26, P2Shoot = 0x60, P2Snatch = 0x6E;
}  // namespace Keys

inline std::string Num(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

inline std::string Vec(const char* key, Vec2 v) { return std::string("\n") + key + "\nx " + Num(v.x) + "\ny " + Num(v.y); }

inline std::string Object(const std::string& name, int32_t tag, Vec2 position, Vec2 scale = {1.0f, 1.0f},
                          int32_t z = 0) {
  return "\nGameObject " + name + "\nTag " + std::to_string(tag) + "\nComponent TransformComponent" +
         Vec("Scale", scale) + Vec("Translate", position) + "\nRotation 0\nZIndex " + std::to_string(z);
}

inline std::string Body(bool gravity = true, float mass = 1.0f, float drag = 0.0f, bool kinematic = false) {
  return "\nComponent PhysicsComponent" + Vec("Acceleration", {}) + Vec("Velocity", {}) + "\nMass " + Num(mass) +
         "\nInverseMass " + Num(mass != 0.0f ? 1.0f / mass : 0.0f) + "\nDrag " + Num(drag) + "\nIsKinematic " +
         (kinematic ? "1" : "0") + "\nIsGravity " + (gravity ? "1" : "0") + "\nGravity -9.8\nWind 0";
}

inline std::string Box(bool trigger = false, float restitution = 0.0f, float friction = 0.0f) {
  return std::string("\nComponent BoxCollider\nIsTrigger ") + (trigger ? "1" : "0") + "\nRestitution " +
         Num(restitution) + "\nFriction " + Num(friction) + Vec("HalfSize", {0.5f, 0.5f});
}

inline std::string Circle(float radius = 1.0f) {
  return "\nComponent CircleCollider\nIsTrigger 0\nRestitution 0.5\nFriction 0\nRadius " + Num(radius);
}

inline std::string Sprite(const std::string& texture = "Default", const std::string& clip = "idle") {
  return "\nComponent GraphicsComponent\nIsVisible 1\nTexture " + texture +
         "\nBoxCollider 0\nCircleCollider 0\nClipName " + clip + "\nAnimateSpeed 10\nIsPlaying 1\nAlpha 1";
}

inline std::string Voice() {
  return "\nComponent AudioComponent\nIsMuted 0\nIsPlaying 0\nIsLooping 0\nAudioName \nAudioVolume 1\nIsBGM 0";
}

inline std::string Controller(int32_t characterClass) {
  return "\nComponent PlayerController\nClass " + std::to_string(characterClass) +
         "\nBall Ball\nJump 4096\nSnatch 8192\nJumpHeight 0\nRunSpeed 0\nShootRange 0";
}

// A player with everything the controller drives.
inline std::string PlayerBlock(const std::string& name, Vec2 position, int32_t characterClass = 1,
                               float mass = 1.0f) {
  return Object(name, ObjectTag::Player, position) + Body(true, mass) + Box() + Sprite() + Voice() +
         Controller(characterClass);
}

inline std::string BallBlock(Vec2 position, bool gravity = false) {
  return Object("Ball", ObjectTag::Ball, position, {0.5f, 0.5f}) + Body(gravity) + Circle() + Sprite("Ball", "None") +
         Voice();
}

inline std::string PlatformBlock(const std::string& name, Vec2 position, Vec2 scale) {
  return Object(name, ObjectTag::Platform, position, scale) + Box();
}

inline std::string WallBlock(const std::string& name, Vec2 position, Vec2 scale) {
  return Object(name, ObjectTag::Wall, position, scale) + Box();
}

inline std::string DotBlock() { return Object("MiniIndicator", ObjectTag::Default, {0.0f, 0.0f}) + Sprite("AimDot"); }

// The game's systems in their frame order, with sound on no device. The renderer is
// built (its pools exist) and handed back in `graphics` for the caller not to run.
inline std::unique_ptr<Core> MakeMatchCore(GraphicsSystem*& graphics) {
  return std::make_unique<Core>([&](Core& c) {
    auto graphicsSystem = std::make_unique<GraphicsSystem>(c, 1.0f, 100.0f);
    graphics = graphicsSystem.get();
    c.Add(std::make_unique<TransformSystem>(c));
    c.Add(std::make_unique<PhysicsSystem>(c));
    c.Add(std::make_unique<CollisionSystem>(c));
    c.Add(std::make_unique<AudioSystem>(c, Platform::CreateNullSound()));
    c.Add(std::make_unique<LogicSystem>(c));
    c.Add(std::move(graphicsSystem));
  });
}

// A scene read from `text`, made the current one and started as the scene system starts
// a level (every object initialised, then "Play" to the systems).
inline std::unique_ptr<Scene> StartScene(Core& core, const std::string& text) {
  auto scene = std::make_unique<Scene>();
  scene->BindHandles();
  currentScene = scene.get();
  std::istringstream in(text);
  Serializer serializer(in);
  scene->ReadObjects(serializer);
  scene->Start();
  core.Broadcast(Message(MessageType::Play));
  return scene;
}

}  // namespace TarnEngine::Testing
