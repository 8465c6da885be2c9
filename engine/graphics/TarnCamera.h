#pragma once
#include <cstdint>

#include "engine/graphics/Matrix.h"
#include "engine/object/Fields.h"
#include "engine/object/Vectors.h"

namespace TarnEngine {

// Input the built-in camera's debug controls read each frame (right mouse button held).
struct CameraDebugInput {
  bool rightHeld = false;
  bool rightPressed = false;
  int32_t mouseX = 0;
  int32_t mouseY = 0;
  // Virtual-key codes held this frame / newly pressed this frame (letters 'A'-'Z').
  bool held[256] = {};
  bool pressed[256] = {};
};

// An eye with an orthonormal frame, the screen-shake state and the debug controls.
// The graphics system owns one as its built-in camera and pools the scene cameras.
class TarnCamera : public FieldComponent<TarnCamera> {
 public:
  TARN_COMPONENT_TYPE(TarnCamera)

  // The vertical field of view is pi/4 throughout the engine; this is tan(pi/8).
  static constexpr float kViewScale = 0.41421356f;
  // The fixed aspect of the projection (width / height).
  static constexpr float kReferenceAspect = 1.77f;

  TarnCamera();

  // The keys; the view is then rebuilt.
  void Read(Serializer& serializer) override;
  // Screen shake, then the debug controls (when enabled) from the live input.
  void Update(float dt) override;
  // The serialized settings; the view is then rebuilt.
  void CopyFrom(const Component& other) override;

  // Starts or extends a shake: the first start saves Position as the place to return to.
  void StartShake(float duration, float strength);
  void UpdateShake(float dt);
  void UpdateDebugControls(const CameraDebugInput& in);
  // Back to the default view (the debug controls' R): eye at (0, 0, -22) looking along
  // +z, free flight, and a running shake ended where the eye is.
  void ResetView();

  // Normalised screen position ((0, 0) top-left, (1, 1) bottom-right) to the point on
  // the plane z = 0 seen there (for the default orientation).
  Vec3 ViewportToWorld(float u, float v) const;
  // Screen position in [-1, 1] (x right, y up) to the point at distance 1 in front of the eye.
  Vec3 ScreenPlaneToWorld(float x, float y) const;
  // Rows: right, up, forward, position.
  Mat4 CameraToWorld() const;

  bool debugControls = false;
  bool dirty = true;
  bool mouseLook = false;
  Vec3 Position{0.0f, 0.0f, -22.0f};
  float Radius = 1.0f;
  Vec3 UpVector{0.0f, 1.0f, 0.0f};
  Vec3 ViewDirection{0.0f, 0.0f, 1.0f};
  Vec3 RightVector{1.0f, 0.0f, 0.0f};
  bool IsSpherical = false;
  float Movespeed = 0.1f;
  float Rotatespeed = 1.0f;
  Vec3 Focuspoint{0.0f, 0.0f, 0.0f};
  float RTangentTheta = 0.0f;
  float pitch = 0.0f;
  float mouseTurn = 2.0f;
  float Aspect = kReferenceAspect;
  float shakeTimer = -1.0f;
  float shakeMagnitude = 0.0f;
  Vec3 shakeBase{0.0f, 0.0f, 0.0f};

  // A reused slot also drops its previous occupant's shake and debug state: a shake left
  // running would pull the new camera back to the old one's position.
  static constexpr auto Fields() {
    using T = TarnCamera;
    return FieldList(Key("Position", &T::Position), Key("Radius", &T::Radius), Key("UpVector", &T::UpVector),
                     Key("ViewDirection", &T::ViewDirection), Key("RightVector", &T::RightVector),
                     Key("IsSpherical", &T::IsSpherical), Key("Movespeed", &T::Movespeed),
                     Key("Rotatespeed", &T::Rotatespeed), Key("Focuspoint", &T::Focuspoint),
                     Key("RTangentTheta", &T::RTangentTheta), State(&T::debugControls), State(&T::dirty),
                     State(&T::mouseLook), State(&T::pitch), State(&T::shakeTimer), State(&T::shakeMagnitude),
                     State(&T::shakeBase), State(&T::samples_));
  }

 private:
  void EnterOrbit();
  void ToggleMouseLook();
  void OrbitStep(Vec3 along);
  void PlaceOnOrbit();

  // The last two sampled cursor positions; `samples` counts how many are valid (0-2).
  int32_t historyX_[2] = {};
  int32_t historyY_[2] = {};
  int samples_ = 0;
};

// The debug input of this frame, read from the input layer.
CameraDebugInput ReadCameraDebugInput();

// The process-wide screen-shake setting (0 disables every shake; default 0.5).
extern float screenShakeSetting;

}  // namespace TarnEngine
