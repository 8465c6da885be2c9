#include <gtest/gtest.h>

#include <sstream>

#include "engine/serialization/Serializer.h"
#include "tests/engine/physics/PhysicsWorld.h"

namespace TarnEngine::Testing {
namespace {

using PhysicsSystemTest = PhysicsWorld;

TEST_F(PhysicsSystemTest, GravityChangesVelocityFirstAndPositionOneStepLater) {
  GameObject& o = Make("Faller", {0.0f, 0.0f});
  PhysicsComponent& body = Body(o);
  body.IsGravity = true;
  Frame();
  EXPECT_FLOAT_EQ(body.Velocity.y, -9.8f / 60.0f);
  EXPECT_FLOAT_EQ(TransformOf(o).Translate.y, 0.0f);
  Frame();
  EXPECT_NEAR(TransformOf(o).Translate.y, -9.8f / 3600.0f, 1e-7f);
}

TEST_F(PhysicsSystemTest, DragWindKinematicAndGravityFlag) {
  struct Case {
    const char* what;
    bool gravity;
    bool kinematic;
    float drag;
    float wind;
    Vec2 velocity;
    Vec2 expectedVelocity;
    Vec2 expectedPosition;
  };
  const float h = 1.0f / 60.0f;
  const Case cases[] = {
      {"drag only", false, false, 0.99f, 0.0f, {10, 0}, {10.0f * (1.0f - 0.99f / 60.0f), 0}, {10 * h, 0}},
      {"gravity off ignores wind and gravity", false, false, 0.0f, 5.0f, {1, 0}, {1, 0}, {h, 0}},
      {"wind pushes along x", true, false, 0.0f, 6.0f, {0, 0}, {6 * h, -9.8f * h}, {0, 0}},
      {"kinematic never moves itself", true, true, 0.0f, 0.0f, {3, 3}, {3, 3}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& o = Make(c.what, {0, 0});
    PhysicsComponent& body = Body(o, c.velocity);
    body.IsGravity = c.gravity;
    body.IsKinematic = c.kinematic;
    body.Drag = c.drag;
    physicsSettings.Wind = c.wind;
    physics->Step();
    EXPECT_NEAR(body.Velocity.x, c.expectedVelocity.x, 1e-5f);
    EXPECT_NEAR(body.Velocity.y, c.expectedVelocity.y, 1e-5f);
    EXPECT_NEAR(TransformOf(o).Translate.x, c.expectedPosition.x, 1e-6f);
    EXPECT_NEAR(TransformOf(o).Translate.y, c.expectedPosition.y, 1e-6f);
    o.Deactivate();
  }
}

TEST_F(PhysicsSystemTest, ForceActsForOneStepAndWaitsWhilePausedOrStopped) {
  GameObject& o = Make("Pushed", {0, 0});
  PhysicsComponent& body = Body(o);
  body.Force = {60.0f, 0.0f};
  gamePaused = true;
  Frame();
  scenePlaying = false;
  gamePaused = false;
  Frame();
  EXPECT_EQ(body.Force, (Vec2{60.0f, 0.0f}));
  EXPECT_EQ(body.Velocity, (Vec2{}));
  scenePlaying = true;
  Frame();
  EXPECT_FLOAT_EQ(body.Velocity.x, 1.0f);
  EXPECT_EQ(body.Force, (Vec2{}));
  EXPECT_FLOAT_EQ(body.LastAcceleration.x, 60.0f);
}

TEST_F(PhysicsSystemTest, ABlockWithoutGravityAndWindSetsBothToZero) {
  GameObject& o = Make("Read", {0, 0});
  PhysicsComponent& body = Body(o);
  std::istringstream text("\nAcceleration\nx 1\ny 2\nVelocity\nx 3\ny 4\nMass 2\nInverseMass 0.5\nDrag 0\n"
                          "IsKinematic 0\nIsGravity 1\n");
  Serializer s(text);
  body.Read(s);
  EXPECT_EQ(body.Acceleration, (Vec2{1, 2}));
  EXPECT_EQ(body.Velocity, (Vec2{3, 4}));
  EXPECT_FLOAT_EQ(body.InverseMass, 0.5f);
  EXPECT_TRUE(body.IsGravity);
  EXPECT_EQ(physicsSettings.Gravity, 0.0f);
  EXPECT_EQ(physicsSettings.Wind, 0.0f);

  std::ostringstream out;
  Serializer w(out);
  physicsSettings.Gravity = -9.8f;
  body.Write(w);
  EXPECT_NE(out.str().find("\nMass 2\nInverseMass 0.5\nDrag 0\nIsKinematic 0\nIsGravity 1\nGravity -9.8\nWind 0"),
            std::string::npos)
      << out.str();
}

}  // namespace
}  // namespace TarnEngine::Testing
