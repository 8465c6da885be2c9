// The camera: screen shake, screen-to-world mappings and the built-in camera's orbit.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/graphics/TarnCamera.h"

namespace TarnEngine {
namespace {

// Each test starts from the same random state and the same 0.5 screen-shake setting. Seeding both
// streams with 7 makes the shake offsets repeat from run to run, and TearDown puts the global
// setting back so a test that raises or zeroes it cannot carry over into the next one.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SeedRandomStreams(7);
    screenShakeSetting = 0.5f;
  }
  void TearDown() override { screenShakeSetting = 0.5f; }
};

TEST_F(CameraTest, ShakeStaysWithinItsBoundsAndEndsExactlyWhereItStarted) {
  TarnCamera camera;
  camera.Position = {1.5f, -2.0f, -22.0f};
  screenShakeSetting = 1.0f;
  camera.StartShake(0.5f, 0.5f);  // magnitude 1.0 * 0.5 * 2 = 1.0
  EXPECT_FLOAT_EQ(camera.shakeMagnitude, 1.0f);
  float widest = 0.0f;
  // The loop runs until the shake timer drops below zero, capped at 40 steps of 1/60 s. Unless the
  // cap is hit, the last pass is the frame that ends the shake.
  for (int i = 0; i < 40 && camera.shakeTimer >= 0.0f; ++i) {
    // Clearing the flag before each step shows that UpdateShake itself marks the view for
    // rebuilding on every shaking frame, including the one that puts the eye back.
    camera.dirty = false;
    camera.UpdateShake(1.0f / 60.0f);
    EXPECT_TRUE(camera.dirty);
    const Vec3 offset = camera.Position - Vec3{1.5f, -2.0f, -22.0f};
    // Sideways the offset stays within the magnitude (1.0 here). Vertically it stays within a
    // tenth of it, and depth never moves; the small epsilon absorbs float rounding.
    EXPECT_LE(std::fabs(offset.x), 1.0f + 1e-5f);
    EXPECT_LE(std::fabs(offset.y), 0.1f + 1e-5f);
    EXPECT_FLOAT_EQ(offset.z, 0.0f);
    widest = std::fmax(widest, std::fabs(offset.x));
  }
  EXPECT_GT(widest, 0.3f);  // it did shake
  EXPECT_LT(camera.shakeTimer, 0.0f);
  // This is exact equality, not a near match: ending the shake returns the eye to its saved
  // position with no rounding left over from the offsets.
  EXPECT_EQ(camera.Position, (Vec3{1.5f, -2.0f, -22.0f}));
}

// The eye is already displaced when the second shake starts. If that start saved the current
// position, the final restore would land away from home, so only the first saved position counts.
// Ten more steps of 0.05 s outlast the restarted shake.
TEST_F(CameraTest, ShakeStartedDuringAShakeKeepsTheFirstSavedPosition) {
  TarnCamera camera;
  camera.StartShake(0.2f, 1.0f);
  camera.UpdateShake(0.05f);
  camera.StartShake(0.2f, 1.0f);
  for (int i = 0; i < 10; ++i) camera.UpdateShake(0.05f);
  EXPECT_EQ(camera.Position, (Vec3{0.0f, 0.0f, -22.0f}));
}

TEST_F(CameraTest, ScreenShakeSettingZeroDisablesShakes) {
  TarnCamera camera;
  // The setting scales the shake's magnitude, so at zero the shake runs but the eye does not move.
  screenShakeSetting = 0.0f;
  camera.StartShake(1.0f, 1.0f);
  camera.UpdateShake(0.1f);
  EXPECT_EQ(camera.Position, (Vec3{0.0f, 0.0f, -22.0f}));
}

// Holding the right button and pressing R resets the camera in the middle of a shake. The timer is
// set below zero (-0.1) so the shake counts as over, the eye goes home, and later UpdateShake
// calls neither jitter nor restore.
TEST_F(CameraTest, ResetDuringAShakeEndsItWithoutRestoring) {
  TarnCamera camera;
  camera.debugControls = true;
  camera.StartShake(1.0f, 1.0f);
  camera.UpdateShake(0.1f);
  CameraDebugInput in;
  in.rightHeld = true;
  in.pressed['R'] = true;
  camera.UpdateDebugControls(in);
  EXPECT_FLOAT_EQ(camera.shakeTimer, -0.1f);
  EXPECT_EQ(camera.Position, (Vec3{0.0f, 0.0f, -22.0f}));  // reset puts the eye home
  // The reset also sets the orbit radius to 5, not the 22 units the eye stands back from the plane
  // z = 0.
  EXPECT_FLOAT_EQ(camera.Radius, 5.0f);
  camera.UpdateShake(0.1f);  // no longer shaking: nothing moves
  EXPECT_EQ(camera.Position, (Vec3{0.0f, 0.0f, -22.0f}));
}

TEST_F(CameraTest, ViewportMapsTheScreenOntoThePlaneZeroAtTheFixedAspect) {
  TarnCamera camera;
  const Vec3 centre = camera.ViewportToWorld(0.5f, 0.5f);
  EXPECT_NEAR(centre.x, 0.0f, 1e-5f);
  EXPECT_NEAR(centre.y, 0.0f, 1e-5f);
  EXPECT_NEAR(centre.z, 0.0f, 1e-5f);
  // (0, 0) is the top-left corner of what the projection shows of z = 0.
  const float halfHeight = 22.0f * std::tan(kPi / 8.0f);
  const Vec3 topLeft = camera.ViewportToWorld(0.0f, 0.0f);
  EXPECT_NEAR(topLeft.x, -1.77f * halfHeight, 1e-4f);
  EXPECT_NEAR(topLeft.y, halfHeight, 1e-4f);
  EXPECT_NEAR(topLeft.z, 0.0f, 1e-5f);
  const Vec3 bottomRight = camera.ViewportToWorld(1.0f, 1.0f);
  EXPECT_NEAR(bottomRight.x, 1.77f * halfHeight, 1e-4f);
  EXPECT_NEAR(bottomRight.y, -halfHeight, 1e-4f);
}

// Screen-plane coordinates run -1..1 with y up and the centre at 0. The point lies one unit ahead
// of the eye, so the corner (1, 1) is offset by 1.77 tan(pi/8) ≈ 0.733 across and tan(pi/8) ≈
// 0.414 up.
TEST_F(CameraTest, ScreenPlaneIsOneUnitInFrontOfTheEye) {
  TarnCamera camera;
  camera.Position = {3.0f, 1.0f, -22.0f};
  const Vec3 centre = camera.ScreenPlaneToWorld(0.0f, 0.0f);
  EXPECT_NEAR(centre.x, 3.0f, 1e-5f);
  EXPECT_NEAR(centre.y, 1.0f, 1e-5f);
  EXPECT_NEAR(centre.z, -21.0f, 1e-5f);
  const Vec3 corner = camera.ScreenPlaneToWorld(1.0f, 1.0f);
  EXPECT_NEAR(corner.x, 3.0f + 1.77f * std::tan(kPi / 8.0f), 1e-5f);
  EXPECT_NEAR(corner.y, 1.0f + std::tan(kPi / 8.0f), 1e-5f);
}

// B switches to orbit mode and takes the radius from the eye's current distance, 3 here. E then
// zooms in and Q zooms out, and the test runs enough frames of each to reach the clamps at 1 and
// 100. The eye is moved along so it stays on the sphere.
TEST_F(CameraTest, OrbitZoomStopsAtRadiusOneAndAtOneHundred) {
  TarnCamera camera;
  camera.debugControls = true;
  camera.Position = {0.0f, 0.0f, -3.0f};
  camera.Movespeed = 0.5f;
  CameraDebugInput in;
  in.rightHeld = true;
  in.pressed['B'] = true;
  camera.UpdateDebugControls(in);
  ASSERT_TRUE(camera.IsSpherical);
  EXPECT_FLOAT_EQ(camera.Radius, 3.0f);

  in.pressed['B'] = false;
  in.held['E'] = true;
  for (int i = 0; i < 20; ++i) camera.UpdateDebugControls(in);
  EXPECT_FLOAT_EQ(camera.Radius, 1.0f);
  EXPECT_NEAR(camera.Position.z, -1.0f, 1e-4f);  // the eye followed the zoom

  in.held['E'] = false;
  in.held['Q'] = true;
  for (int i = 0; i < 400; ++i) camera.UpdateDebugControls(in);
  EXPECT_FLOAT_EQ(camera.Radius, 100.0f);
  EXPECT_NEAR(camera.Position.z, -100.0f, 1e-2f);
}

// Thirty frames of D orbit the eye sideways to positive x while its distance to the focus stays
// 22. ViewDirection is rebuilt to point straight at the focus, giving a dot product of 1.
TEST_F(CameraTest, OrbitStepKeepsTheEyeOnTheSphereFacingTheFocus) {
  TarnCamera camera;
  camera.debugControls = true;
  CameraDebugInput in;
  in.rightHeld = true;
  in.pressed['B'] = true;
  camera.UpdateDebugControls(in);
  in.pressed['B'] = false;
  in.held['D'] = true;
  for (int i = 0; i < 30; ++i) camera.UpdateDebugControls(in);
  EXPECT_NEAR(Length3(camera.Position - camera.Focuspoint), 22.0f, 1e-3f);
  EXPECT_GT(camera.Position.x, 0.5f);
  const Vec3 toFocus = Normalize3(camera.Focuspoint - camera.Position);
  EXPECT_NEAR(Dot3(toFocus, Normalize3(camera.ViewDirection)), 1.0f, 1e-5f);
}

// Debug movement is ignored, and the camera is not marked dirty, unless the right button is held.
// With it held, one frame of W raises the eye by 0.1.
TEST_F(CameraTest, DebugControlsNeedTheRightButtonHeld) {
  TarnCamera camera;
  camera.debugControls = true;
  CameraDebugInput in;
  in.held['W'] = true;
  camera.dirty = false;
  camera.UpdateDebugControls(in);
  EXPECT_EQ(camera.Position, (Vec3{0.0f, 0.0f, -22.0f}));
  EXPECT_FALSE(camera.dirty);
  in.rightHeld = true;
  camera.UpdateDebugControls(in);
  EXPECT_NEAR(camera.Position.y, 0.1f, 1e-6f);
  EXPECT_TRUE(camera.dirty);
}

// Pressing the right button together with N turns mouse look on. After that, each turn depends on
// whether the cursor moved since the previous frame, not on how far it moved.
TEST_F(CameraTest, MouseLookTurnsPerFrameOfMovementAndStopsShortOfStraightDown) {
  TarnCamera camera;
  camera.debugControls = true;
  CameraDebugInput in;
  in.rightHeld = true;
  in.rightPressed = true;
  in.pressed['N'] = true;
  camera.UpdateDebugControls(in);
  ASSERT_TRUE(camera.mouseLook);
  in.rightPressed = false;
  in.pressed['N'] = false;

  // Sideways: a fixed 2 degrees per frame in which the cursor moved, however far.
  in.mouseX = 300;
  camera.UpdateDebugControls(in);
  EXPECT_NEAR(camera.ViewDirection.x, std::sin(2.0f * kPi / 180.0f), 1e-5f);
  camera.UpdateDebugControls(in);  // no movement: no turn
  EXPECT_NEAR(camera.ViewDirection.x, std::sin(2.0f * kPi / 180.0f), 1e-5f);

  // Downwards for many frames: the pitch stays within a quarter turn.
  for (int i = 0; i < 100; ++i) {
    // If each frame turned 2 degrees as in the sideways case, 100 frames would give 200 degrees.
    // Instead the pitch is held between -1.5 and just above -pi/2 (-1.5708), so the view never
    // points straight down.
    in.mouseY += 5;
    camera.UpdateDebugControls(in);
  }
  EXPECT_GT(camera.pitch, -1.5708f);
  EXPECT_LT(camera.pitch, -1.5f);
  EXPECT_GT(camera.ViewDirection.y, -1.0f);
  EXPECT_LT(camera.ViewDirection.y, -0.99f);
}

}  // namespace
}  // namespace TarnEngine
