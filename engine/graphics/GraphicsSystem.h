#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/graphics/FontComponent.h"
#include "engine/graphics/GraphicsComponent.h"
#include "engine/graphics/LineRender.h"
#include "engine/graphics/Matrix.h"
#include "engine/graphics/ParticleBatch.h"
#include "engine/graphics/SpriteFont.h"
#include "engine/graphics/TarnCamera.h"
#include "engine/graphics/TextRenderer.h"
#include "engine/object/ObjectFactory.h"
#include "engine/object/Pool.h"
#include "engine/serialization/AssetRegistry.h"
#include "platform/Gpu.h"

namespace TarnEngine {

// [SECTION] GPU-side layouts (std140-compatible, uploaded as they are)

struct ObjectConstants {
  Mat4 world;
  Mat4 inverseTransposeWorld;
  Mat4 worldViewProjection;
};

struct AnimationConstants {
  int32_t frameIndex = 0;
  // The texture's sheet grid: frame columns, then frame rows.
  int32_t sheetColumns = 1;
  int32_t sheetRows = 1;
  int32_t unused = 0;
};

struct MaterialConstants {
  SpriteMaterial material;
  float alpha = 1.0f;
};

struct LightData {
  Vec4 position;
  Vec4 direction;
  Vec4 color;
  float spotAngle = 0.0f;
  float constantAttenuation = 0.0f;
  float linearAttenuation = 0.0f;
  float quadraticAttenuation = 0.0f;
  int32_t type = 0;  // 0 directional, 1 point, 2 spot
  int32_t enabled = 0;
  int32_t padding[2] = {};
};

struct LightBlock {
  Vec4 eyePosition{0.0f, 0.0f, 0.0f, 1.0f};
  Vec4 globalAmbient{0.2f, 0.2f, 0.2f, 1.0f};
  LightData lights[8];
};

struct FrameConstants {
  Mat4 projection;
};

static_assert(sizeof(ObjectConstants) == 192);
static_assert(sizeof(AnimationConstants) == 16);
static_assert(sizeof(MaterialConstants) == 80);
static_assert(sizeof(LightBlock) == 672);
static_assert(sizeof(FrameConstants) == 64);

// Vertex formats of the two pipelines.
struct ObjectVertex {
  float position[3];
  float normal[3];
  float uv[2];
};
static_assert(sizeof(ObjectVertex) == 32);

// ParticleVertex and kParticleVertexCapacity: ParticleEmitter.h.

// The single texture particles draw from.
inline constexpr const char* kParticleTextureName = "particles";

struct LoadedTexture {
  Platform::GpuHandle handle = Platform::kNoGpuObject;
  int32_t width = 0;
  int32_t height = 0;
  // Loaded from Assets/Textures on first use (and dropped when a scene no longer uses
  // it), as opposed to added by code.
  bool fromFile = false;
  bool usedByScene = false;
};

// What one frame cost the GPU interface (for benchmarks and tests).
struct FrameStats {
  uint32_t sprites = 0;
  uint32_t drawCalls = 0;
  uint32_t bufferUploads = 0;
};

// [SECTION] The system

// Owns the GPU, the drawable component pools and the per-frame rendering: sprites back to
// front from the active camera, then the particle batch, then text; then present, camera
// update and view rebuild. Also owns full-screen switching and the screen-shake setting.
class alignas(16) GraphicsSystem : public System {
 public:
  static constexpr float kReferenceAspect = TarnCamera::kReferenceAspect;
  static constexpr float kFieldOfView = kPi / 4.0f;
  static constexpr uint32_t kSpritePoolSize = PoolCapacityOf<GraphicsComponent>();

  GraphicsSystem(Core& core, float nearPlane, float farPlane);
  ~GraphicsSystem() override;

  void HandleMessage(const Message& message) override;
  void Initialize() override;
  void Update(float dt) override;
  void Shutdown() override;

  // Before Initialize: draw through this GPU instead of choosing one from the window.
  void UseGpu(std::unique_ptr<Platform::Gpu> gpu);
  Platform::Gpu* GetGpu() { return gpu_.get(); }

  // The user's full-screen choice ("FullScreen", "ToggleFullScreen").
  void SetFullScreen(bool on);
  // The same for whichever graphics system exists (only the flag when there is none).
  static void SetFullScreenSetting(bool on);
  // The sprite-sheet descriptions the current graphics system loaded (empty if none).
  static const TextureInfo& LoadedTextureInfo();
  // Takes the process-wide window size for the back buffer.
  void Resize();
  // A window pixel to the plane z = 0 through the active camera; false when the ray
  // from the eye does not meet the plane in front of it.
  bool ScreenToWorld(float x, float y, Vec3& world) const;

  void UseSceneCameras();
  void UseBuiltInCamera();
  void CycleCamera();
  TarnCamera& ActiveCamera() { return *activeCamera; }
  TarnCamera& BuiltInCamera() { return builtInCamera; }

  // Writes frame `frame` as PNG when it has been rendered, just before it is shown (or
  // the first frame rendered after it, when updates were off for that frame).
  void ScheduleScreenshot(uint64_t frame, std::string path);
  // Writes the back buffer as PNG now; false when there is no picture (no OpenGL) or
  // the file cannot be written.
  bool SaveScreenshot(const std::string& path);
  // When set, every finished frame is read into capturedFrame before it is shown.
  bool captureFrames = false;
  Platform::Image capturedFrame;

  // Textures and sprite sheets by name.
  void AddTexture(const std::string& name, const Platform::Image& image);
  // The texture of that name, loading its image file on first use; nullptr when the
  // name is unknown or its image cannot be read.
  const LoadedTexture* FindTexture(const std::string& name);
  // Loads what the current scene's sprites name and releases file textures it no longer
  // uses, so only one scene's pictures stay in memory. Called when a scene starts.
  void PrepareSceneTextures();
  ClipRange FindClip(const std::string& texture, const std::string& clip) const;
  SheetGrid FindSheet(const std::string& texture) const;

  // Draws `vertexCount` vertices of `vertices` as one batch with the particle pipeline
  // and the given texture; positions are in view space. Used by the particle pass.
  void DrawParticleBatch(const ParticleVertex* vertices, uint32_t vertexCount, Platform::GpuHandle texture);

  ComponentFactory<GraphicsComponent>& Sprites() { return spriteFactory_; }
  ComponentFactory<TarnCamera>& Cameras() { return cameraFactory_; }
  ComponentFactory<FontComponent>& Fonts() { return fontFactory_; }
  ParticleBatch& Particles() { return particleBatch_; }
  TextRenderer& Text() { return textRenderer_; }
  const SpriteFont& Font() const { return spriteFont_; }
  // The active camera of the current graphics system (a default camera when there is
  // none); text places its owner through it.
  static const TarnCamera& CurrentActiveCamera();

  // Window and screen.
  int32_t width = 1280;
  int32_t height = 768;
  bool vsync = true;
  float nearPlane;
  float farPlane;
  float screenScaleX = 1.0f;
  float screenScaleY = 1.0f;

  Mat4 view;
  Mat4 projection;
  Mat4 inverseProjection;
  LightBlock lights;

  std::map<std::string, LoadedTexture, std::less<>> textureTable;
  // Names whose image could not be read (or that no description lists): not tried again.
  std::set<std::string, std::less<>> unreadableTextures;
  // From TextureInfo.txt: sheet grids, clips and clip names by texture name.
  TextureInfo textureInfo;
  std::map<std::string, SheetGrid>& sheetTable = textureInfo.grids;
  std::map<std::string, std::map<std::string, ClipRange>>& clipTable = textureInfo.clips;

  std::vector<GraphicsComponent*> drawList;
  std::vector<TarnCamera*> sceneCameras;
  int32_t sceneCameraIndex = 0;
  bool usingBuiltInCamera = true;
  TarnCamera builtInCamera;
  TarnCamera* activeCamera = &builtInCamera;
  bool fullScreenWanted = false;

  FrameStats lastFrame;
  // Error reporting (a message box titled "Error" and stderr); tests listen here.
  std::function<void(const std::string&)> reportError;

 private:
  // [SECTION] Resource creation (GraphicsResources.cpp)
  bool CreateDevice();
  bool CreateTargets();
  void CreateResources(bool group);
  bool CreateBuffers();
  void LoadTextures(bool createTextures);
  LoadedTexture* Texture(const std::string& name);
  bool CreateShadersAndConstants();
  void CreateProjection();
  bool CreateBlendStates();
  void ReleaseResources();
  bool Report(const std::string& message);
  std::string ReadShaderFile(const std::string& name, bool& ok) const;

  // [SECTION] The frame (GraphicsRender.cpp)
  void FillLights();
  void RenderFrame();
  void CollectDrawList();
  void DrawSprites();
  void ApplyFullScreen(bool on);
  void RebuildView();
  void TakeScheduledScreenshots();

  // [SECTION] Passes that the text and particle components fill in
  // (ParticlePass.cpp, TextPass.cpp).
  void ResetParticleBatch();
  void UpdateText(float dt);
  void BuildParticleBatch(float dt);
  void DrawParticles();
  void DrawText();
  void CreateTextResources();
  void CreateTextPipeline();
  void ReleaseTextResources();

  struct Screenshot {
    uint64_t frame;
    std::string path;
  };
  std::vector<Screenshot> screenshots_;
  std::unique_ptr<Platform::Gpu> gpu_;
  bool deviceReady_ = false;
  // Image files are read when a texture is first used (off for runs without a GPU).
  bool loadTexturesOnUse_ = false;

  Pool<GraphicsComponent> spritePool_{kSpritePoolSize};
  ComponentFactory<GraphicsComponent> spriteFactory_{spritePool_};
  Pool<LineRender> linePool_{PoolCapacityOf<LineRender>()};
  ComponentFactory<LineRender> lineFactory_{linePool_};
  Pool<TarnCamera> cameraPool_{PoolCapacityOf<TarnCamera>()};
  ComponentFactory<TarnCamera> cameraFactory_{cameraPool_};
  Pool<FontComponent> fontPool_{PoolCapacityOf<FontComponent>()};
  ComponentFactory<FontComponent> fontFactory_{fontPool_};
  ParticleBatch particleBatch_;
  SpriteFont spriteFont_;
  TextRenderer textRenderer_;
  bool textPipelineTried_ = false;

  struct GpuObjects {
    Platform::GpuHandle depthWrite = 0, depthTestOnly = 0, spriteDepth = 0, rasterizer = 0;
    Platform::GpuHandle quadVertices = 0, quadIndices = 0, particleVertices = 0, particleIndices = 0;
    Platform::GpuHandle sampler = 0;
    Platform::GpuHandle objectVertexShader = 0, objectPixelShader = 0, objectLayout = 0;
    Platform::GpuHandle particleVertexShader = 0, particlePixelShader = 0, particleLayout = 0;
    Platform::GpuHandle frameBuffer = 0, objectBuffer = 0, materialBuffer = 0, lightBuffer = 0, animationBuffer = 0;
    Platform::GpuHandle particleBlend = 0, spriteBlend = 0;
  } gpuObjects_;
};

}  // namespace TarnEngine
