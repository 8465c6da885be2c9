// A UI component pins its owner in front of whichever camera is active, every frame,
// through the transform system.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/graphics/Matrix.h"
#include "engine/object/ObjectFactory.h"
#include "engine/scene/TransformComponent.h"
#include "engine/scene/UIComponent.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace TarnEngine::Testing {
namespace {

// Resets app state before each test and, afterwards, deactivates every object still in use;
// TearDown runs before the members below are destroyed.
class UIComponentTest : public ::testing::Test {
 protected:
  void SetUp() override { GraphicsTest::ResetAppState(); }
  void TearDown() override {
    for (GameObject& object : objectPool) {
      if (object.InUse()) object.Deactivate();
    }
  }

  // A UI object at `position` with `scale`, placed by one transform-system frame.
  TransformComponent& Place(Vec2 position, Vec2 scale = {0.1f, 0.1f}) {
    // Each call takes a new slot in the 32-object pool; the busiest test calls it 15 times.
    GameObject& object = objects.Get(objects.Create("Label"));
    UIComponent& ui = Pooled<UIComponent>::Resolve(object.AddComponent<UIComponent>());
    ui.UIPosition = position;
    ui.UIScale = scale;
    // A single transform-system update places the object, and the transform is read straight after
    // it.
    world.core->Find<TransformSystem>()->Update(0.016f);
    return Pooled<TransformComponent>::Resolve(object.transform);
  }

  GraphicsTest::GraphicsOnlyCore world;
  // Declared after world so that the reference is bound only once the core and its graphics system
  // exist.
  TarnCamera& camera = world.graphics->BuiltInCamera();
  Pool<GameObject> objectPool{32};
  GameObjectFactory objects{objectPool};
};

constexpr float kT = TarnCamera::kViewScale;

TEST_F(UIComponentTest, TheDefaultCameraPutsUiOneUnitInFrontAtZIndexMinus210000) {
  struct Case {
    Vec2 position;
    Vec2 scale;
    Vec2 translate;
    Vec2 expectedScale;
  };
  const float a = TarnCamera::kReferenceAspect;
  // For position (1, 1) with scale (1, 1), x is stretched by the reference aspect and both axes by
  // kT, so both translate and scale come out as (a·kT, kT).
  const Case cases[] = {
      {{0.0f, 0.0f}, {0.1f, 0.1f}, {0.0f, 0.0f}, {a * 0.1f * kT, 0.1f * kT}},
      {{1.0f, 1.0f}, {1.0f, 1.0f}, {a * kT, kT}, {a * kT, kT}},
      {{-0.5f, 0.25f}, {0.2f, 0.4f}, {-0.5f * a * kT, 0.25f * kT}, {a * 0.2f * kT, 0.4f * kT}},
  };
  for (const Case& c : cases) {
    const TransformComponent& t = Place(c.position, c.scale);
    EXPECT_NEAR(t.Translate.x, c.translate.x, 1e-6f) << c.position.x << "," << c.position.y;
    EXPECT_NEAR(t.Translate.y, c.translate.y, 1e-6f) << c.position.x << "," << c.position.y;
    // This is the same depth that a camera placed at z -22 gives in the last test: one unit ahead
    // is -21, kept in ten-thousandths as -210000.
    EXPECT_EQ(t.ZIndex, -210000);
    EXPECT_NEAR(t.Scale.x, c.expectedScale.x, 1e-6f);
    EXPECT_NEAR(t.Scale.y, c.expectedScale.y, 1e-6f);
  }
}

// For any orientation, (0, 0) sits on the line of sight one unit ahead, and every
// position sits where the camera sees it: its camera-space coordinates are (a t x, t y, 1).
TEST_F(UIComponentTest, PositionsLandWhereTheCameraSeesThemForAnyOrientation) {
  struct Orientation {
    Vec3 position;
    Vec3 viewDirection;
    Vec3 up;
  };
  const Orientation orientations[] = {
      {{0.0f, 0.0f, -22.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f}},
      {{3.0f, -2.0f, -10.0f}, {1.0f, 0.5f, 2.0f}, {0.0f, 1.0f, 0.0f}},
      {{0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, -1.0f}, {0.0f, 1.0f, 0.0f}},
      {{1.0f, 2.0f, 3.0f}, {0.0f, -1.0f, 0.001f}, {0.0f, 0.0f, 1.0f}},
      {{-4.0f, 7.0f, -30.0f}, {0.3f, -0.2f, 4.0f}, {0.5f, 1.0f, 0.0f}},
  };
  const Vec2 positions[] = {{0.0f, 0.0f}, {1.0f, -1.0f}, {-0.3f, 0.8f}};
  for (const Orientation& o : orientations) {
    camera.Position = o.position;
    camera.ViewDirection = o.viewDirection;
    camera.UpVector = o.up;
    // Rebuilds the camera basis: forward, then right as up × forward normalised, so a tilted up
    // vector still works, then the true up as forward × right.
    const Vec3 f = Normalize3(o.viewDirection);
    const Vec3 r = Normalize3(Cross3(o.up, f));
    const Vec3 u = Cross3(f, r);
    for (const Vec2 position : positions) {
      const TransformComponent& t = Place(position);
      // The transform keeps x, y and the depth in ten-thousandths; rebuild the point.
      const Vec3 placed{t.Translate.x, t.Translate.y, static_cast<float>(t.ZIndex) / 10000.0f};
      const Vec3 seen = placed - o.position;
      // Depth returns through the integer ZIndex in steps of 1/10000, so the tolerance covers that
      // step plus float error.
      const float tolerance = 2e-4f;
      EXPECT_NEAR(Dot3(seen, r), camera.Aspect * kT * position.x, tolerance);
      EXPECT_NEAR(Dot3(seen, u), kT * position.y, tolerance);
      EXPECT_NEAR(Dot3(seen, f), 1.0f, tolerance);
    }
  }
}

TEST_F(UIComponentTest, ADistantCameraCannotOverflowTheZIndex) {
  struct Case {
    float z;
    int32_t expected;
  };
  // A camera at +1e9 yields 2147483520, which is 2^31 − 128, the largest float below 2^31; a
  // camera at -1e9 yields the int32 minimum instead of a wrapped value.
  for (const Case& c : {Case{1e9f, 2147483520}, Case{-1e9f, std::numeric_limits<int32_t>::min()}, Case{-22.0f, -210000}}) {
    camera.Position = {0.0f, 0.0f, c.z};
    EXPECT_EQ(Place({0.0f, 0.0f}).ZIndex, c.expected) << c.z;
  }
}

}  // namespace
}  // namespace TarnEngine::Testing
