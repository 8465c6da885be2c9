/*
 * Drives a scene camera that has a screen-shake effect and, under debugControls, keyboard and
 * mouse controls with two modes: free flight and orbiting Focuspoint at Radius. Update first
 * applies any running shake, then the debug input. Each step that changes Position or the
 * Up/View/Right frame sets dirty. ResetView, EnterOrbit and ToggleMouseLook re-orthonormalise the
 * frame whenever they switch mode. A negative shakeTimer means no shake is running, and shakeBase
 * holds the eye position that the shake returns to.
 */
#include "engine/graphics/TarnCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/GraphicsRandom.h"

namespace TarnEngine {

// Global scale for every shake: with 0.5 and strength 1, the magnitude is 0.5 × 1 × 2 = 1.
float screenShakeSetting = 0.5f;

namespace {

constexpr float kDegrees = kPi / 180.0f;
constexpr float kMinOrbitRadius = 1.0f;
constexpr float kMaxOrbitRadius = 100.0f;
// Roughly a quarter turn in radians; pitch is kept strictly inside ±kPitchLimit.
constexpr float kPitchLimit = 1.5708f;
// Shakes move the eye mostly sideways: the vertical amplitude is a tenth.
constexpr float kShakeVerticalShare = 0.1f;

// RotationAxis receives radians, so the degree argument is converted here.
Vec3 Turn(Vec3 v, Vec3 axis, float degrees) { return TransformNormal(v, RotationAxis(axis, degrees * kDegrees)); }

}  // namespace

TarnCamera::TarnCamera() = default;

// Loaded fields may change the view, so it is marked for rebuilding.
void TarnCamera::Read(Serializer& serializer) {
  FieldComponent::Read(serializer);
  dirty = true;
}

void TarnCamera::CopyFrom(const Component& other) {
  FieldComponent::CopyFrom(other);
  dirty = true;
}

void TarnCamera::StartShake(float duration, float strength) {
  // The base is saved only when no shake is running, so overlapping shakes still settle at the
  // first base. A new call replaces the duration and magnitude.
  if (shakeTimer < 0.0f) shakeBase = Position;
  shakeTimer = duration;
  shakeMagnitude = screenShakeSetting * strength * 2.0f;
}

void TarnCamera::UpdateShake(float dt) {
  if (shakeTimer < 0.0f) return;
  shakeTimer -= dt;
  const float m = shakeMagnitude;
  // Vertical offset up to ±m/10, sideways up to ±m; both are drawn afresh every frame rather than
  // accumulated.
  const float s1 = RandomBetween(-kShakeVerticalShare * m, kShakeVerticalShare * m);
  const float s2 = RandomBetween(-m, m);
  Position = shakeBase + RightVector * s2 + UpVector * s1;
  if (shakeTimer < 0.0f) Position = shakeBase;
  dirty = true;
}

Mat4 TarnCamera::CameraToWorld() const {
  const Vec3 f = Normalize3(ViewDirection);
  // Right is recomputed from Up × forward, and up from forward × right, so the rows stay
  // orthonormal even if the stored vectors have drifted. The rows are right, up, forward and the
  // eye position.
  const Vec3 r = Normalize3(Cross3(UpVector, f));
  const Vec3 u = Cross3(f, r);
  Mat4 m;
  m.m[0][0] = r.x, m.m[0][1] = r.y, m.m[0][2] = r.z, m.m[0][3] = 0.0f;
  m.m[1][0] = u.x, m.m[1][1] = u.y, m.m[1][2] = u.z, m.m[1][3] = 0.0f;
  m.m[2][0] = f.x, m.m[2][1] = f.y, m.m[2][2] = f.z, m.m[2][3] = 0.0f;
  m.m[3][0] = Position.x, m.m[3][1] = Position.y, m.m[3][2] = Position.z, m.m[3][3] = 1.0f;
  return m;
}

Vec3 TarnCamera::ViewportToWorld(float u, float v) const {
  const float t = kViewScale;
  const float z = Position.z;
  // Maps u and v in 0..1 onto a plane at distance -Position.z along the view. With the reset view
  // (z = -22), u = v = 0.5 gives the camera point (0, 0, 22).
  const Vec3 cameraPoint{-Aspect * t * (2.0f * u - 1.0f) * z, t * (2.0f * v - 1.0f) * z, -z};
  return TransformCoord(cameraPoint, CameraToWorld());
}

Vec3 TarnCamera::ScreenPlaneToWorld(float x, float y) const {
  const float t = kViewScale;
  // A point one unit ahead, with x scaled by aspect and the view scale.
  return TransformCoord({Aspect * t * x, t * y, 1.0f}, CameraToWorld());
}

void TarnCamera::Update(float dt) {
  UpdateShake(dt);
  if (debugControls) UpdateDebugControls(ReadCameraDebugInput());
}

void TarnCamera::ResetView() {
  Position = {0.0f, 0.0f, -22.0f};
  Radius = 5.0f;
  UpVector = {0.0f, 1.0f, 0.0f};
  ViewDirection = {0.0f, 0.0f, 1.0f};
  RightVector = {1.0f, 0.0f, 0.0f};
  IsSpherical = false;
  Movespeed = 0.1f;
  Rotatespeed = 1.0f;
  // Ends a running shake where the eye is now; the saved position is not restored.
  shakeTimer = -0.1f;
  // The orbit step length is tan(Movespeed°) × Radius. For the reset values, tan(0.1°) × 5 ≈
  // 0.0087.
  RTangentTheta = std::tan(0.1f * kDegrees) * 5.0f;
}

void TarnCamera::EnterOrbit() {
  const Vec3 toFocus = Focuspoint - Position;
  const float distance = Length3(toFocus);
  // An eye exactly on the focus has no direction to orbit along.
  if (distance <= 0.0f) return;
  ViewDirection = toFocus * (1.0f / distance);
  Radius = distance;
  RightVector = Normalize3(Cross3(UpVector, ViewDirection));
  UpVector = Cross3(ViewDirection, RightVector);
  IsSpherical = true;
  RTangentTheta = std::tan(Movespeed * kDegrees) * Radius;
}

void TarnCamera::ToggleMouseLook() {
  if (!mouseLook) {
    // Mouse look is refused while orbiting or shaking. Pitch is measured from ViewDirection.y once
    // UpVector is set to world up.
    if (IsSpherical || shakeTimer > 0.0f) return;
    mouseLook = true;
    UpVector = {0.0f, 1.0f, 0.0f};
    pitch = std::asin(std::clamp(ViewDirection.y, -1.0f, 1.0f));
  } else {
    mouseLook = false;
    ViewDirection = Normalize3(ViewDirection);
    RightVector = Normalize3(Cross3(UpVector, ViewDirection));
    UpVector = Cross3(ViewDirection, RightVector);
  }
}

void TarnCamera::PlaceOnOrbit() { Position = Focuspoint - Normalize3(ViewDirection) * Radius; }

void TarnCamera::OrbitStep(Vec3 along) {
  // Step sideways on the sphere, then face the focus again and put the eye back at
  // Radius: the same as turning the frame about the other axis by Movespeed degrees.
  Position += along * RTangentTheta;
  const Vec3 view = Normalize3(Focuspoint - Position);
  // When the view is parallel to UpVector the cross product vanishes, so the old frame is kept
  // instead of normalising a zero vector.
  if (Length3(Cross3(UpVector, view)) > 0.0f) {
    ViewDirection = view;
    RightVector = Normalize3(Cross3(UpVector, ViewDirection));
    UpVector = Cross3(ViewDirection, RightVector);
  }
  PlaceOnOrbit();
}

void TarnCamera::UpdateDebugControls(const CameraDebugInput& in) {
  // Pressing the right button discards the history, so the cursor jump since the last hold is not
  // read as movement. Samples still accumulate while the button is up.
  if (in.rightPressed) samples_ = 0;
  historyX_[1] = historyX_[0];
  historyY_[1] = historyY_[0];
  historyX_[0] = in.mouseX;
  historyY_[0] = in.mouseY;
  samples_ = std::min(samples_ + 1, 2);
  if (!in.rightHeld) return;

  auto held = [&](char key) { return in.held[static_cast<unsigned char>(key)]; };
  auto pressed = [&](char key) { return in.pressed[static_cast<unsigned char>(key)]; };
  // Moving and zooming wait for a shake to end, except W (so a shaking view can still rise).
  const bool still = shakeTimer <= 0.0f;
  bool changed = false;
  // Turns two axes of the frame about the third.
  auto turnPair = [&](Vec3& a, Vec3& b, Vec3 axis, float degrees) {
    a = Turn(a, axis, degrees);
    b = Turn(b, axis, degrees);
    changed = true;
  };
  auto move = [&](Vec3 delta, bool withShakeBase) {
    Position += delta;
    if (withShakeBase) shakeBase += delta;
    changed = true;
  };
  auto orbit = [&](Vec3 along) {
    OrbitStep(along);
    changed = true;
  };

  if (IsSpherical) {
    if (held('W')) orbit(UpVector);
    if (still) {
      if (held('S')) orbit(UpVector * -1.0f);
      if (held('A')) orbit(RightVector * -1.0f);
      if (held('D')) orbit(RightVector);
      if (held('E') || held('Q')) {
        // E shrinks the radius and Q grows it, clamped to 1..100. Position moves by the difference
        // to stay on the sphere: from Radius 5 with Movespeed 0.1, E moves the eye 0.1 toward the
        // focus. The orbit step is then recomputed.
        const float radius = std::clamp(Radius + (held('E') ? -Movespeed : Movespeed), kMinOrbitRadius, kMaxOrbitRadius);
        Position += Normalize3(ViewDirection) * (Radius - radius);
        Radius = radius;
        RTangentTheta = std::tan(Movespeed * kDegrees) * Radius;
        changed = true;
      }
    }
  } else {
    // Only W and S also move shakeBase, so a shake ends at the raised or lowered eye. Sideways and
    // forward moves are lost when a shake settles.
    if (held('W')) move(UpVector * Movespeed, true);
    if (still) {
      if (held('S')) move(UpVector * -Movespeed, true);
      if (held('A')) move(RightVector * -Movespeed, false);
      if (held('D')) move(RightVector * Movespeed, false);
      if (held('E')) move(ViewDirection * Movespeed, false);
      if (held('Q')) move(ViewDirection * -Movespeed, false);
    }
    if (!mouseLook) {
      if (held('I')) turnPair(UpVector, ViewDirection, RightVector, -Rotatespeed);
      if (held('K')) turnPair(UpVector, ViewDirection, RightVector, Rotatespeed);
    }
    if (held('J')) turnPair(ViewDirection, RightVector, UpVector, -Rotatespeed);
    if (held('L')) turnPair(ViewDirection, RightVector, UpVector, Rotatespeed);
    // samples_ == 2 means two cursor positions have been recorded since the press.
    if (mouseLook && samples_ == 2) {
      // A fixed turn per frame in which the cursor moved, whatever the distance.
      const int32_t dx = historyX_[0] - historyX_[1];
      const int32_t dy = historyY_[0] - historyY_[1];
      if (dx != 0) turnPair(ViewDirection, RightVector, UpVector, dx > 0 ? mouseTurn : -mouseTurn);
      // Vertical mouse movement waits until no shake runs. A step that would reach ±kPitchLimit is
      // dropped entirely rather than clamped.
      if (dy != 0 && shakeTimer < 0.0f) {
        const float turn = dy > 0 ? mouseTurn : -mouseTurn;
        const float next = pitch - turn * kDegrees;
        if (next > -kPitchLimit && next < kPitchLimit) {
          pitch = next;
          ViewDirection = Turn(ViewDirection, RightVector, turn);
          changed = true;
        }
      }
    }
  }
  // Roll changes UpVector, which mouse look set to world up and relies on.
  if (!mouseLook) {
    if (held('Z')) turnPair(UpVector, RightVector, ViewDirection, -Rotatespeed);
    if (held('X')) turnPair(UpVector, RightVector, ViewDirection, Rotatespeed);
  }
  if (pressed('R')) {
    ResetView();
    changed = true;
  }
  if (pressed('B')) {
    // Leaving orbit also ends mouse look, and EnterOrbit does nothing if the eye sits exactly on
    // the focus.
    if (IsSpherical) {
      IsSpherical = false;
      mouseLook = false;
    } else {
      EnterOrbit();
    }
    changed = true;
  }
  if (pressed('N') && !IsSpherical) {
    ToggleMouseLook();
    changed = true;
  }
  // dirty is only ever set here, never cleared, so whatever consumes the view must reset it.
  if (changed) dirty = true;
}

}  // namespace TarnEngine
