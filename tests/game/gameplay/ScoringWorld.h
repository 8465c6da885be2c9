#pragma once
// A scene with the objects the ball, the hoop and the camera look up by name, on a core
// with the real systems they use (transforms, physics, collision, sound without a
// device, logic, sprites and text without a GPU). Players are bare controllers: the
// tests write the fields the hoop reads and writes, nothing drives them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioComponent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/AppState.h"
#include "engine/core/Core.h"
#include "engine/core/Random.h"
#include "engine/graphics/FontComponent.h"
#include "engine/graphics/GraphicsComponent.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/graphics/TarnCamera.h"
#include "engine/physics/ColliderComponent.h"
#include "engine/physics/CollisionSystem.h"
#include "engine/physics/PhysicsComponent.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformComponent.h"
#include "engine/scene/TransformSystem.h"
#include "game/gameplay/BallComponent.h"
#include "game/gameplay/BehaviourPool.h"
#include "game/gameplay/CameraBehaviour.h"
#include "game/gameplay/HoopBehaviour.h"
#include "game/gameplay/HoopColliderBehaviour.h"
#include "game/gameplay/LogicSystem.h"
#include "game/gameplay/MatchState.h"
#include "game/gameplay/PlayerController.h"
#include "platform/Sound.h"

namespace TarnEngine::Testing {

// A text component's text as plain bytes (the game's texts are ASCII).
inline std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

struct ScoringWorld {
  static constexpr float kDt = 1.0f / 60.0f;
  // The hoop's picture: "idle" and three score animations of four frames each.
  static constexpr const char* kHoopTexture = "TestHoop";
  static constexpr float kHoopAnimateSpeed = 20.0f;

  ScoringWorld() {
    app = AppState{};
    scenePlaying = false;
    gamePaused = false;
    ballHolder = kNoBallHolder;
    physicsSettings = PhysicsSettings{};
    gameplayRandom.Seed(7, 1);
    cosmeticRandom.Seed(7, 2);
    core = std::make_unique<Core>([&](Core& c) {
      auto graphicsSystem = std::make_unique<GraphicsSystem>(c, 1.0f, 100.0f);
      c.Add(std::make_unique<TransformSystem>(c));
      c.Add(std::make_unique<PhysicsSystem>(c));
      c.Add(std::make_unique<CollisionSystem>(c));
      c.Add(std::make_unique<AudioSystem>(c, Platform::CreateNullSound()));
      c.Add(std::make_unique<LogicSystem>(c));
      c.Add(std::move(graphicsSystem));
    });
    graphics = core->Find<GraphicsSystem>();
    graphics->clipTable[kHoopTexture] = {
        {"idle", {0, 3}}, {"hoop0", {4, 7}}, {"hoop1", {8, 11}}, {"hoop2", {12, 15}}};
    scene = std::make_unique<Scene>();
    currentScene = scene.get();
    scene->BindHandles();
  }
  ~ScoringWorld() {
    if (scenePlaying) scene->Stop();
    // Objects give their components back before the pools they live in go away.
    scene.reset();
    core.reset();
    currentScene = nullptr;
    scenePlaying = false;
    gamePaused = false;
    ballHolder = kNoBallHolder;
    physicsSettings = PhysicsSettings{};
  }

  GameObject& Make(const std::string& name, int32_t tag = ObjectTag::Default, Vec2 at = {}, Vec2 scale = {1, 1}) {
    GameObject& object = scene->Factory().Get(scene->Factory().Create(name));
    object.tag = tag;
    TransformComponent& place = Pooled<TransformComponent>::Resolve(object.transform);
    place.Translate = at;
    place.Scale = scale;
    return object;
  }
  template <typename T>
  static T& Add(GameObject& object) {
    return Pooled<T>::Resolve(object.AddComponent<T>());
  }
  template <typename T>
  static T& Get(GameObject& object) {
    return object.GetComponent<T>();
  }
  static TransformComponent& Place(GameObject& object) { return Pooled<TransformComponent>::Resolve(object.transform); }

  // Every object a match level gives the ball, the hoop and the camera, with three
  // spawn points. Call Start afterwards.
  void BuildLevel() {
    ball = &Make("Ball", ObjectTag::Ball, {0, 5}, {0.5f, 0.5f});
    PhysicsComponent& body = Add<PhysicsComponent>(*ball);
    body.IsGravity = false;
    body.Drag = 0.0f;
    Add<CircleCollider>(*ball);
    Add<GraphicsComponent>(*ball);
    Add<ParticleEmitter>(*ball);
    Add<AudioComponent>(*ball).SetAudioName("BallBounce");
    ballLogic = &Add<BallComponent>(*ball);

    hoop = &Make("Hoop", ObjectTag::Default, {0, 0}, {2, 2});
    GraphicsComponent& picture = Add<GraphicsComponent>(*hoop);
    picture.TextureName = kHoopTexture;
    picture.SetClip("idle");
    picture.AnimateSpeed = kHoopAnimateSpeed;
    Add<AudioComponent>(*hoop);
    Add<ParticleEmitter>(*hoop).SetAlive(false);
    hoopLogic = &Add<HoopBehaviour>(*hoop);

    hoopUnder = &Make("HoopUnder", ObjectTag::Hoop, {0, -0.4f}, {1, 0.3f});
    hoopCollider = &Add<BoxCollider>(*hoopUnder);
    Add<AudioComponent>(*hoopUnder);
    feedbackLogic = &Add<HoopColliderBehaviour>(*hoopUnder);

    for (const char* name : {"ScoreText1", "ScoreText2"}) {
      GameObject& text = Make(name, ObjectTag::UI);
      Add<FontComponent>(text);
      Add<ParticleEmitter>(text);
    }
    Add<FontComponent>(Make("ModifierText", ObjectTag::UI)).IsVisible = false;
    Add<AudioComponent>(Make("Cheer"));
    GameObject& lucky = Make("LuckyEff", ObjectTag::Default, {20, 20});
    GraphicsComponent& luckyPicture = Add<GraphicsComponent>(lucky);
    luckyPicture.IsVisible = false;
    Add<AudioComponent>(lucky);

    mainCamera = &Make("MainCamera");
    camera = &Add<TarnCamera>(*mainCamera);
    cameraLogic = &Add<CameraBehaviour>(*mainCamera);

    for (Vec2 at : {Vec2{-6, 3}, Vec2{0, 4}, Vec2{6, 3}}) Add<GraphicsComponent>(Make("SpawnPoint", 0, at));

    player1 = &Add<PlayerController>(Make("Player1", ObjectTag::Player, {-4, -3}));
    player2 = &Add<PlayerController>(Make("Player2", ObjectTag::Player, {4, -3}));
  }

  // Initialises every object, then lets the systems run as at a scene's start.
  void Start() {
    scene->Start();
    core->Broadcast(Message(MessageType::Play));
  }

  // One frame of every system in order.
  void Frame(float dt = kDt) {
    scene->UpdateObjects(dt);
    for (const auto& system : core->Systems()) system->Update(dt);
  }
  void Frames(int count, float dt = kDt) {
    for (int i = 0; i < count; ++i) Frame(dt);
  }
  // Frames until the hoop takes scores again; false if it never does.
  bool RunUntilArmed(int limit = 600) {
    for (int i = 0; i < limit && !hoopLogic->armed; ++i) Frame();
    return hoopLogic->armed;
  }

  // The ball as a throw by player `thrower` leaves it.
  void Throw(int32_t thrower) {
    ballLogic->lastThrower = thrower;
    ballLogic->inFlight = true;
    ballLogic->bonus = 0.0f;
  }

  std::unique_ptr<Core> core;
  GraphicsSystem* graphics = nullptr;
  std::unique_ptr<Scene> scene;

  GameObject* ball = nullptr;
  GameObject* hoop = nullptr;
  GameObject* hoopUnder = nullptr;
  GameObject* mainCamera = nullptr;
  BallComponent* ballLogic = nullptr;
  HoopBehaviour* hoopLogic = nullptr;
  HoopColliderBehaviour* feedbackLogic = nullptr;
  BoxCollider* hoopCollider = nullptr;
  TarnCamera* camera = nullptr;
  CameraBehaviour* cameraLogic = nullptr;
  PlayerController* player1 = nullptr;
  PlayerController* player2 = nullptr;
};

}  // namespace TarnEngine::Testing
