// The chasing camera: a fixed step per frame toward the tracked player, whatever the
// frame time; never in orbit mode, never when switched off, never toward nothing.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/serialization/Serializer.h"

#include "tests/game/gameplay/ScoringWorld.h"

namespace TarnEngine::Testing {
namespace {

// Distance between two points, used to measure both how far the camera moved and how much closer
// it got to the target.
float Distance(Vec3 a, Vec3 b) { return Length3(a - b); }

// Every case expects 0.1 units per frame whatever dt is. For example, 60 frames give 6.0 at both
// 1/60 s and 1/30 s, and 10 frames give 1.0 even with a 0.5 s frame or a zero frame. Switched off
// or in orbit mode, the camera does not move.
TEST(CameraBehaviourTest, TheChaseStepsATenthOfAUnitPerFrame) {
  struct Case {
    const char* name;
    bool chasing;
    bool orbit;
    float dt;
    int frames;
    // How far the camera has moved toward the target.
    float moved;
  };
  const Case cases[] = {
      {"at 60 frames per second", true, false, 1.0f / 60.0f, 60, 6.0f},
      {"at 30 frames per second", true, false, 1.0f / 30.0f, 60, 6.0f},
      {"with a long frame", true, false, 0.5f, 10, 1.0f},
      {"with a zero frame", true, false, 0.0f, 10, 1.0f},
      {"switched off", false, false, 1.0f / 60.0f, 60, 0.0f},
      {"in orbit mode", true, true, 1.0f / 60.0f, 60, 0.0f},
  };
  for (const Case& c : cases) {
    ScoringWorld world;
    world.Make("Player1", ObjectTag::Player, {10, 4}, {1, 2});
    GameObject& eye = world.Make("MainCamera");
    TarnCamera& camera = ScoringWorld::Add<TarnCamera>(eye);
    CameraBehaviour& chase = ScoringWorld::Add<CameraBehaviour>(eye);
    chase.IsChasing = c.chasing;
    camera.IsSpherical = c.orbit;
    world.Start();
    const Vec3 start = camera.Position;
    // The middle of the player's box, at the chasing depth.
    const Vec3 target{10, 4, -10};
    for (int i = 0; i < c.frames; ++i) {
      // Clearing dirty before each Update means the check below sees only that frame's effect. The
      // orbit case expects dirty to be set even though the camera does not move.
      camera.dirty = false;
      chase.Update(c.dt);
      EXPECT_EQ(camera.dirty, c.chasing) << c.name;
    }
    // Together with the next check, this shows the motion went straight at the target: the
    // distance moved equals the distance gained only when the step points along the line to the
    // target.
    EXPECT_NEAR(Distance(camera.Position, start), c.moved, 1e-3f) << c.name;
    EXPECT_NEAR(Distance(start, target) - Distance(camera.Position, target), c.moved, 1e-3f) << c.name;
  }
}

// The camera starts 0.05 from the target, less than one 0.1 step, so a single Update lands it
// exactly on the target instead of overshooting.
TEST(CameraBehaviourTest, CloseEnoughItSettlesOnTheTarget) {
  ScoringWorld world;
  GameObject& player = world.Make("Player1", ObjectTag::Player, {0, 0}, {0.5f, 0.5f});
  GameObject& eye = world.Make("MainCamera");
  TarnCamera& camera = ScoringWorld::Add<TarnCamera>(eye);
  CameraBehaviour& chase = ScoringWorld::Add<CameraBehaviour>(eye);
  chase.IsChasing = true;
  camera.Position = {0.05f, 0.0f, -10.0f};
  world.Start();
  chase.Update(ScoringWorld::kDt);
  EXPECT_EQ(camera.Position, (Vec3{0, 0, -10}));
  // It follows the player as the player moves.
  ScoringWorld::Place(player).Translate = {0, 3};
  // Ten steps of 0.1 toward the player, who now stands at y = 3, bring the camera to y = 1.0.
  for (int i = 0; i < 10; ++i) chase.Update(ScoringWorld::kDt);
  EXPECT_NEAR(camera.Position.y, 1.0f, 1e-4f);
}

// Covers two cases: there was never a Player1, or one existed at Start and was released before any
// frame ran. In both, 30 full frames must leave the camera where it was.
TEST(CameraBehaviourTest, WithNobodyToFollowItStaysPut) {
  struct Case {
    const char* name;
    bool playerGoesAway;
  };
  for (const Case& c : {Case{"no Player1 in the level", false}, Case{"Player1 removed mid-match", true}}) {
    ScoringWorld world;
    ObjectHandle player;
    // The player is made only in the second case. In the first case the handle stays default and
    // is never released.
    if (c.playerGoesAway) player = world.scene->Factory().Create("Player1");
    GameObject& eye = world.Make("MainCamera");
    TarnCamera& camera = ScoringWorld::Add<TarnCamera>(eye);
    CameraBehaviour& chase = ScoringWorld::Add<CameraBehaviour>(eye);
    chase.IsChasing = true;
    world.Start();
    // The release comes after Start, so the chase may already have looked the player up when it
    // disappears.
    if (c.playerGoesAway) Pooled<GameObject>::Release(player);
    const Vec3 start = camera.Position;
    for (int i = 0; i < 30; ++i) world.Frame();
    EXPECT_EQ(camera.Position, start) << c.name;
  }
}

// IsChasing starts false. Reading "IsChasing 1" through the Serializer turns it on.
TEST(CameraBehaviourTest, ASceneFileSwitchesTheChaseOn) {
  ScoringWorld world;
  GameObject& eye = world.Make("MainCamera");
  CameraBehaviour& chase = ScoringWorld::Add<CameraBehaviour>(eye);
  EXPECT_FALSE(chase.IsChasing);
  std::istringstream in("IsChasing 1\n");
  Serializer reader(in);
  chase.Read(reader);
  EXPECT_TRUE(chase.IsChasing);
  // A slot handed out again starts switched off.
  chase.RemoveComponent();
  // Updating the object with a zero dt lets it act on the removal before Add is called, so Add can
  // hand out the freed slot.
  eye.Update(0.0f);
  EXPECT_FALSE(ScoringWorld::Add<CameraBehaviour>(eye).IsChasing);
}

}  // namespace
}  // namespace TarnEngine::Testing
