// The graphics system: construction, messages, cameras, full screen, the frame.
//
// Resource creation lives in GraphicsResources.cpp, the render passes in
// GraphicsRender.cpp, and the particle and text passes in ParticlePass.cpp and
// TextPass.cpp.
#include "engine/graphics/GraphicsSystem.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/AppState.h"
#include "engine/object/NamedActions.h"
#include "engine/physics/ColliderComponent.h"
#include "platform/Window.h"

namespace TarnEngine {

namespace {
// The preview shake the "ScreenShake" option gives: half a second at strength 0.2.
constexpr float kPreviewShakeSeconds = 0.5f;
constexpr float kPreviewShakeStrength = 0.2f;
}  // namespace

GraphicsSystem::GraphicsSystem(Core& core, float nearPlane, float farPlane)
    : System(core), nearPlane(nearPlane), farPlane(farPlane) {
  width = app.screenWidth;
  height = app.screenHeight;
  screenScaleX = static_cast<float>(width) / 1280.0f;
  screenScaleY = static_cast<float>(height) / 768.0f;
  drawList.reserve(kSpritePoolSize);
  sceneCameras.reserve(PoolCapacityOf<TarnCamera>());
  builtInCamera.debugControls = true;
  reportError = [](const std::string& text) { Platform::ShowErrorMessage(text, !app.headless); };

  RegisterComponentFactory(spriteFactory_);
  RegisterComponentFactory(lineFactory_);
  RegisterComponentFactory(cameraFactory_);
  RegisterComponentFactory(fontFactory_);
  RegisterComponentFactory(particleBatch_.Emitters());
  // A circle collider that activates marks its owner's sprite for the collider outline.
  onCircleColliderActivated = [](GameObject& owner) {
    const ObjectHandle sprite = owner.FindComponent(GraphicsComponent::kTypeId);
    if (!sprite.IsNull()) Pooled<GraphicsComponent>::Resolve(sprite).CircleCollider = true;
  };

  // The named entries outlive any one graphics system in the registries, so they reach
  // the current one (if any) instead of capturing this.
  RegisterAction("ToggleFullScreen", [] { SetFullScreenSetting(!app.fullScreen); });
  RegisterToggle("FullScreen", [](bool on) { SetFullScreenSetting(on); }, [] { return app.fullScreen; });
  RegisterSlider(
      "ScreenShake",
      [](float value) {
        screenShakeSetting = value;
        if (GraphicsSystem* graphics = FindSystem<GraphicsSystem>()) graphics->activeCamera->StartShake(kPreviewShakeSeconds, kPreviewShakeStrength);
      },
      [] { return screenShakeSetting; });
  CreateProjection();
}

GraphicsSystem::~GraphicsSystem() {
  if (gpu_) gpu_->DestroyDevice();
}

const TextureInfo& GraphicsSystem::LoadedTextureInfo() {
  static const TextureInfo none;
  const GraphicsSystem* graphics = FindSystem<GraphicsSystem>();
  return graphics != nullptr ? graphics->textureInfo : none;
}

void GraphicsSystem::SetFullScreenSetting(bool on) {
  if (GraphicsSystem* graphics = FindSystem<GraphicsSystem>()) {
    graphics->SetFullScreen(on);
  } else {
    app.fullScreen = on;
  }
}

void GraphicsSystem::UseGpu(std::unique_ptr<Platform::Gpu> gpu) { gpu_ = std::move(gpu); }

void GraphicsSystem::HandleMessage(const Message& message) {
  switch (static_cast<MessageType>(message.id)) {
    case MessageType::Play:
      UseSceneCameras();
      PrepareSceneTextures();
      break;
    case MessageType::Stop:
      UseBuiltInCamera();
      break;
    case MessageType::CycleCamera:
      CycleCamera();
      break;
    case MessageType::Window_Minimize:
      // A headless window is never switched, so there the flag is what counts.
      fullScreenWanted = gpu_ && deviceReady_ && !app.headless ? gpu_->FullScreenState() : app.fullScreen;
      ApplyFullScreen(false);
      break;
    case MessageType::Window_Restored:
      if (fullScreenWanted) ApplyFullScreen(true);
      break;
    case MessageType::Window_Resized:
      Resize();
      break;
    default:
      break;
  }
}

// [SECTION] Cameras

void GraphicsSystem::UseSceneCameras() {
  usingBuiltInCamera = false;
  sceneCameras.clear();
  for (TarnCamera& camera : cameraPool_) {
    if (camera.IsAlive()) sceneCameras.push_back(&camera);
  }
  if (!sceneCameras.empty()) activeCamera = sceneCameras.front();
  sceneCameraIndex = 0;
  activeCamera->dirty = true;
}

void GraphicsSystem::UseBuiltInCamera() {
  usingBuiltInCamera = true;
  builtInCamera.dirty = true;
  activeCamera = &builtInCamera;
  sceneCameras.clear();
}

void GraphicsSystem::CycleCamera() {
  if (usingBuiltInCamera || sceneCameras.empty()) return;
  sceneCameraIndex = (sceneCameraIndex + 1) % static_cast<int32_t>(sceneCameras.size());
  activeCamera = sceneCameras[static_cast<size_t>(sceneCameraIndex)];
  activeCamera->dirty = true;
}

void GraphicsSystem::RebuildView() {
  if (!activeCamera->dirty) return;
  view = LookToLH(activeCamera->Position, activeCamera->ViewDirection, activeCamera->UpVector);
  activeCamera->dirty = false;
}

// [SECTION] Full screen and size

void GraphicsSystem::SetFullScreen(bool on) {
  // The user's choice is what a later restore returns to; without this a restore (which
  // every size change also reports) would undo switching full screen off.
  fullScreenWanted = on;
  ApplyFullScreen(on);
}

void GraphicsSystem::ApplyFullScreen(bool on) {
  if (gpu_ && deviceReady_) {
    width = std::max(1, app.screenWidth);
    height = std::max(1, app.screenHeight);
    screenScaleX = static_cast<float>(width) / 1280.0f;
    screenScaleY = static_cast<float>(height) / 768.0f;
    // A headless window stays as it was made: hidden, at the size it was given.
    if (!app.headless) {
      gpu_->ResizeTarget(width, height);
      gpu_->SetFullScreenState(on);
    }
  }
  app.fullScreen = on;
}

void GraphicsSystem::Resize() {
  if (!gpu_ || !deviceReady_) return;
  // A minimised window may report no area; keep the buffers until it has one again.
  if (app.screenWidth <= 0 || app.screenHeight <= 0) return;
  width = app.screenWidth;
  height = app.screenHeight;
  screenScaleX = static_cast<float>(width) / 1280.0f;
  screenScaleY = static_cast<float>(height) / 768.0f;
  // Only the back buffer and its depth target depend on the size; buffers, shaders,
  // states and textures carry over.
  gpu_->ReleaseTargets();
  gpu_->ResizeBuffers(width, height);
  CreateTargets();
}

bool GraphicsSystem::ScreenToWorld(float x, float y, Vec3& world) const {
  const float ndcX = 2.0f * x / static_cast<float>(width) - 1.0f;
  const float ndcY = 1.0f - 2.0f * y / static_cast<float>(height);
  const Vec3 viewPoint = TransformCoord({ndcX, ndcY, -nearPlane}, inverseProjection);
  const Mat4 inverseView = Inverse(view);
  const Vec3 onRay = TransformCoord(viewPoint, inverseView);
  const Vec3 eye = TransformCoord({0.0f, 0.0f, 0.0f}, inverseView);
  const Vec3 direction = onRay - eye;
  if (direction.z == 0.0f) return false;
  const float t = -eye.z / direction.z;
  if (!(t > 0.0f)) return false;
  world = eye + direction * t;
  return true;
}

// [SECTION] The frame

void GraphicsSystem::Update(float dt) {
  lastFrame = FrameStats{};
  for (GraphicsComponent& sprite : spritePool_) {
    if (sprite.IsAlive()) sprite.Update(dt);
  }
  UpdateText(dt);
  BuildParticleBatch(dt);
  FillLights();
  RenderFrame();
  // The back buffer is only defined until it is shown: pictures are taken now.
  TakeScheduledScreenshots();
  if (captureFrames && gpu_ && deviceReady_ && !gpu_->ReadBackBuffer(capturedFrame)) capturedFrame = {};
  if (gpu_) gpu_->Present();
  activeCamera->Update(dt);
  RebuildView();
}

void GraphicsSystem::FillLights() {
  struct LightSetup {
    Vec4 color;
    int32_t type;
    bool enabled;
  };
  static constexpr LightSetup kLights[8] = {
      {{0.960784f, 0.960784f, 0.960784f, 1.0f}, 0, true}, {{0.196078f, 0.803922f, 0.196078f, 1.0f}, 1, false},
      {{1.0f, 1.0f, 0.0f, 1.0f}, 2, false},                 {{0.0f, 0.501961f, 0.0f, 1.0f}, 1, false},
      {{0.0f, 0.0f, 1.0f, 1.0f}, 2, false},                 {{0.294118f, 0.0f, 0.509804f, 1.0f}, 1, false},
      {{0.933333f, 0.509804f, 0.933333f, 1.0f}, 2, false},  {{1.0f, 1.0f, 1.0f, 1.0f}, 1, false},
  };
  lights.eyePosition = {0.0f, 0.0f, 0.0f, 1.0f};
  const Vec3 eye = activeCamera->Position;
  for (int i = 0; i < 8; ++i) {
    LightData& light = lights.lights[i];
    light.color = kLights[i].color;
    light.spotAngle = kPi / 4.0f;
    light.constantAttenuation = 0.001f;
    light.linearAttenuation = 0.0006f;
    light.quadraticAttenuation = 0.0009f;
    light.direction = {0.0f, 0.0f, 1.0f, 0.0f};
    light.type = kLights[i].type;
    light.enabled = kLights[i].enabled ? 1 : 0;
    light.position = light.type == 0 ? Vec4{0.0f, 0.0f, -30.0f, 1.0f} : Vec4{eye.x, eye.y, eye.z, 1.0f};
  }
  if (gpu_ && deviceReady_) {
    gpu_->UpdateBuffer(gpuObjects_.lightBuffer, &lights, sizeof lights);
    ++lastFrame.bufferUploads;
  }
}

// [SECTION] Screenshots

void GraphicsSystem::ScheduleScreenshot(uint64_t frame, std::string path) {
  screenshots_.push_back({frame, std::move(path)});
}

void GraphicsSystem::TakeScheduledScreenshots() {
  for (auto it = screenshots_.begin(); it != screenshots_.end();) {
    if (it->frame <= app.frame) {
      SaveScreenshot(it->path);
      it = screenshots_.erase(it);
    } else {
      ++it;
    }
  }
}

bool GraphicsSystem::SaveScreenshot(const std::string& path) {
  Platform::Image image;
  if (!gpu_ || !deviceReady_ || !gpu_->ReadBackBuffer(image)) {
    std::fprintf(stderr, "courtclash: no screenshot for %s: the renderer draws nothing without OpenGL\n",
                 path.c_str());
    return false;
  }
  if (!Platform::WritePngFile(path, image)) {
    std::fprintf(stderr, "courtclash: could not write the screenshot %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace TarnEngine
