// The graphics system's GPU resources: device, targets, states, buffers, shaders,
// textures, and their release.
//
// Creation runs in two groups. A failure reports its message ("Error" box and stderr)
// and skips the rest of its group; the other group still runs and the frame draws with
// whatever exists. Without a device nothing can ever be drawn, so that failure also
// ends the game with a non-zero exit code.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/AppState.h"
#include "engine/core/Core.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/serialization/AssetRegistry.h"
#include "platform/Window.h"

namespace TarnEngine {

using namespace Platform;

namespace {

constexpr const char* kShaderFolder = "Assets/Shaders/";

// The quad every sprite is drawn with: a unit square facing the camera, texture
// top-left at its top-left.
constexpr ObjectVertex kQuadVertices[4] = {
    {{-0.5f, 0.5f, 0.0f}, {0.0f, 0.0f, -1.0f}, {0.0f, 0.0f}},
    {{0.5f, 0.5f, 0.0f}, {0.0f, 0.0f, -1.0f}, {1.0f, 0.0f}},
    {{0.5f, -0.5f, 0.0f}, {0.0f, 0.0f, -1.0f}, {1.0f, 1.0f}},
    {{-0.5f, -0.5f, 0.0f}, {0.0f, 0.0f, -1.0f}, {0.0f, 1.0f}},
};
constexpr uint16_t kQuadIndices[6] = {0, 3, 1, 1, 3, 2};

DepthStencilDesc DepthStencil(bool writes, CompareFunc depthFunc = CompareFunc::Less) {
  DepthStencilDesc d;
  d.depthTest = true;
  d.depthWrite = writes;
  d.depthFunc = depthFunc;
  d.stencil = true;
  d.stencilReadMask = 0xFF;
  d.stencilWriteMask = 0xFF;
  d.front = {StencilOp::Keep, StencilOp::IncrementWrap, StencilOp::Keep, CompareFunc::Always};
  d.back = {StencilOp::Keep, StencilOp::DecrementWrap, StencilOp::Keep, CompareFunc::Always};
  return d;
}

}  // namespace

bool GraphicsSystem::Report(const std::string& message) {
  if (reportError) reportError(message);
  return false;
}

void GraphicsSystem::Initialize() {
  width = std::max(1, app.screenWidth);
  height = std::max(1, app.screenHeight);
  screenScaleX = static_cast<float>(width) / 1280.0f;
  screenScaleY = static_cast<float>(height) / 768.0f;
  if (!gpu_) {
    const bool openGL = app.window != nullptr && app.window->SupportsOpenGL();
    gpu_ = openGL ? CreateGlGpu() : CreateNullGpu();
  }
  deviceReady_ = CreateDevice();
  if (!deviceReady_) {
    // Nothing can be drawn: end the game once this start-up has finished.
    Core::Quit(1);
  } else {
    CreateTargets();
  }
  ResetParticleBatch();
  CreateResources(deviceReady_);
  CreateTextResources();
  fullScreenWanted = app.fullScreen;
  if (app.fullScreen) SetFullScreen(true);
  // The first frame already looks through the camera.
  RebuildView();
}

bool GraphicsSystem::CreateDevice() {
  if (!gpu_->VerifyCpuSupport()) return Report("Failed to verify Directx library support");
  std::string error;
  if (app.window == nullptr || !gpu_->CreateDevice(*app.window, width, height, vsync, error)) {
    if (!error.empty()) std::fprintf(stderr, "courtclash: %s\n", error.c_str());
    return Report("Failed to create device and swap chain\n");
  }
  return true;
}

bool GraphicsSystem::CreateTargets() {
  std::string error;
  if (!gpu_->CreateColorTarget(error)) return Report("Failed to craete render target view\n");
  if (!gpu_->CreateDepthTarget(error)) return Report("Failed to create texture buffer for depth stencil view\n");
  if (gpuObjects_.depthWrite == 0) {
    gpuObjects_.depthWrite = gpu_->CreateDepthStencilState(DepthStencil(true));
    gpuObjects_.depthTestOnly = gpu_->CreateDepthStencilState(DepthStencil(false));
    // Sprites at one depth layer in draw order, each blending over the one before: with
    // less-than, the soft edge of a sprite drawn first would keep the next one out and
    // leave a see-through hole where they overlap.
    gpuObjects_.spriteDepth = gpu_->CreateDepthStencilState(DepthStencil(true, CompareFunc::LessEqual));
    if (gpuObjects_.depthWrite == 0 || gpuObjects_.depthTestOnly == 0 || gpuObjects_.spriteDepth == 0) {
      return Report("Failed to create depth stencil state\n");
    }
  }
  if (gpuObjects_.rasterizer == 0) {
    gpuObjects_.rasterizer = gpu_->CreateRasterizerState(
        RasterizerDesc{.fill = FillMode::Solid, .cull = CullMode::None, .frontCounterClockwise = true, .depthClip = true});
    if (gpuObjects_.rasterizer == 0) return Report("Failed to create rasterizer state\n");
  }
  gpu_->SetViewport(Viewport{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f, 1.0f});
  return true;
}

void GraphicsSystem::CreateResources(bool withDevice) {
  const bool buffers = withDevice && CreateBuffers();
  // The sheet and clip tables are plain data that clips need even when no GPU resource
  // could be made, so they are read in any case; the textures only with the buffers.
  LoadTextures(buffers);
  if (buffers && CreateShadersAndConstants()) CreateBlendStates();
  // Arithmetic, not a GPU resource: the cursor mapping needs it even when nothing draws.
  CreateProjection();
}

bool GraphicsSystem::CreateBuffers() {
  GpuObjects& g = gpuObjects_;
  g.quadVertices = gpu_->CreateBuffer(BufferUse::Vertex, sizeof kQuadVertices, kQuadVertices, false);
  if (g.quadVertices == 0) return Report("Failed to create vertex buffer\n");
  g.particleVertices =
      gpu_->CreateBuffer(BufferUse::Vertex, sizeof(ParticleVertex) * kParticleVertexCapacity, nullptr, true);
  if (g.particleVertices == 0) return Report("Failed to create particle vertex buffer\n");
  g.quadIndices = gpu_->CreateBuffer(BufferUse::Index, sizeof kQuadIndices, kQuadIndices, false);
  if (g.quadIndices == 0) return Report("Failed to create index buffer\n");
  // The particle indices are the identity: vertex order is draw order.
  std::vector<uint32_t> identity(kParticleVertexCapacity);
  for (uint32_t i = 0; i < kParticleVertexCapacity; ++i) identity[i] = i;
  g.particleIndices = gpu_->CreateBuffer(BufferUse::Index, identity.size() * sizeof(uint32_t), identity.data(), false);
  if (g.particleIndices == 0) return Report("Failed to create particles index buffer\n");
  return true;
}

std::string GraphicsSystem::ReadShaderFile(const std::string& name, bool& ok) const {
  std::ifstream file(kShaderFolder + name, std::ios::binary);
  std::ostringstream text;
  if (file) text << file.rdbuf();
  ok = file.good() || file.eof();
  ok = ok && !text.str().empty();
  return text.str();
}

bool GraphicsSystem::CreateShadersAndConstants() {
  GpuObjects& g = gpuObjects_;
  std::string error;
  bool read = false;
  auto compileFailed = [&](const char* what) {
    if (!error.empty()) std::fprintf(stderr, "courtclash: %s: %s\n", what, error.c_str());
    error.clear();
  };
  // Say which file is missing where. A renderer that draws can show nothing at all
  // without it: end the game with an error instead of showing an empty window.
  auto unreadable = [this](const char* message, const char* file) {
    std::error_code cwdError;
    const std::filesystem::path folder = std::filesystem::current_path(cwdError) / kShaderFolder;
    Report(std::string(message) + "The shader " + file + " is missing or unreadable in " +
           folder.lexically_normal().string() + "\n");
    if (gpu_->DrawsPixels()) Core::Quit(1);
    return false;
  };

  g.sampler = gpu_->CreateSampler(SamplerDesc{.filter = TextureFilter::Point,
                                              .addressU = AddressMode::Clamp,
                                              .addressV = AddressMode::Clamp,
                                              .addressW = AddressMode::Clamp,
                                              .minLod = 0.0f,
                                              .maxLod = 1000.0f});
  if (g.sampler == 0) return Report("Failed to create sampler state\n");

  const std::string objectPixel = ReadShaderFile("ObjectPixelShader.glsl", read);
  if (!read) return unreadable("Failed to read pixel shader to blob\n", "ObjectPixelShader.glsl");
  g.objectPixelShader = gpu_->CreateShader(ShaderStage::Pixel, objectPixel, {"MaterialBuffer", "LightBuffer"}, error);
  if (g.objectPixelShader == 0) return compileFailed("ObjectPixelShader.glsl"), Report("Failed to create pixel shader\n");

  struct ConstantBuffer {
    GpuHandle* handle;
    size_t bytes;
    const char* failure;
  };
  const ConstantBuffer constants[] = {
      {&g.frameBuffer, sizeof(FrameConstants), "Failed to create Per-frame constant buffer\n"},
      {&g.objectBuffer, sizeof(ObjectConstants), "Failed to create Per-object constant buffer\n"},
      {&g.materialBuffer, sizeof(MaterialConstants), "Failed to create Material constant buffer\n"},
      {&g.lightBuffer, sizeof(LightBlock), "Failed to create Light attr constant buffer\n"},
      {&g.animationBuffer, sizeof(AnimationConstants), "Failed to create animation constant buffer\n"},
  };
  for (const ConstantBuffer& c : constants) {
    *c.handle = gpu_->CreateBuffer(BufferUse::Constant, c.bytes, nullptr, true);
    if (*c.handle == 0) return Report(c.failure);
  }
  lights.globalAmbient = {0.2f, 0.2f, 0.2f, 1.0f};

  const std::string objectVertex = ReadShaderFile("ObjectVertexShader.glsl", read);
  if (!read) return unreadable("Failed to read vertex shader file to blob\n", "ObjectVertexShader.glsl");
  g.objectVertexShader =
      gpu_->CreateShader(ShaderStage::Vertex, objectVertex, {"ObjectBuffer", "AnimationBuffer"}, error);
  if (g.objectVertexShader != 0) {
    g.objectLayout = gpu_->CreateInputLayout(g.objectVertexShader, {{0, 3, 0}, {1, 3, 12}, {2, 2, 24}});
  }
  if (g.objectVertexShader == 0 || g.objectLayout == 0) {
    return compileFailed("ObjectVertexShader.glsl"), Report("Failed to create vertex shader\n");
  }

  const std::string particleVertex = ReadShaderFile("ParticleVertexShader.glsl", read);
  if (!read) return unreadable("Failed to read particle vertex shader file to blob\n", "ParticleVertexShader.glsl");
  g.particleVertexShader = gpu_->CreateShader(ShaderStage::Vertex, particleVertex, {"FrameBuffer"}, error);
  if (g.particleVertexShader == 0) {
    return compileFailed("ParticleVertexShader.glsl"), Report("Failed to create particle vertex shader\n");
  }
  g.particleLayout = gpu_->CreateInputLayout(g.particleVertexShader, {{0, 3, 0}, {1, 4, 12}, {2, 2, 28}});
  if (g.particleLayout == 0) return Report("Failed to create particle data layout\n");

  const std::string particlePixel = ReadShaderFile("ParticlePixelShader.glsl", read);
  if (!read) return unreadable("Failed to read particle pixel shader to blob\n", "ParticlePixelShader.glsl");
  g.particlePixelShader = gpu_->CreateShader(ShaderStage::Pixel, particlePixel, {}, error);
  if (g.particlePixelShader == 0) {
    return compileFailed("ParticlePixelShader.glsl"), Report("Failed to create particle pixel shader\n");
  }
  return true;
}

void GraphicsSystem::CreateProjection() {
  projection = PerspectiveFovLH(kFieldOfView, kReferenceAspect, nearPlane, farPlane);
  inverseProjection = Inverse(projection);
}

bool GraphicsSystem::CreateBlendStates() {
  BlendDesc particle;
  particle.enable = true;
  particle.srcColor = BlendFactor::SrcAlpha;
  particle.destColor = BlendFactor::InvSrcAlpha;
  particle.colorOp = BlendOp::Add;
  particle.srcAlpha = BlendFactor::One;
  particle.destAlpha = BlendFactor::Zero;
  particle.alphaOp = BlendOp::Add;
  particle.writeMask = kWriteAll;
  gpuObjects_.particleBlend = gpu_->CreateBlendState(particle);

  BlendDesc sprite = particle;
  sprite.alphaToCoverage = true;
  sprite.srcAlpha = BlendFactor::InvDestAlpha;
  sprite.destAlpha = BlendFactor::DestAlpha;
  sprite.alphaOp = BlendOp::Max;
  sprite.writeMask = kWriteRed | kWriteGreen | kWriteBlue;
  gpuObjects_.spriteBlend = gpu_->CreateBlendState(sprite);
  return gpuObjects_.particleBlend != 0 && gpuObjects_.spriteBlend != 0;
}

void GraphicsSystem::AddTexture(const std::string& name, const Image& image) {
  if (!gpu_ || !deviceReady_) return;
  auto existing = textureTable.find(name);
  if (existing != textureTable.end()) gpu_->Release(existing->second.handle);
  const GpuHandle handle = gpu_->CreateTexture(image);
  if (handle == kNoGpuObject) {
    if (existing != textureTable.end()) textureTable.erase(existing);
    return;
  }
  textureTable[name] = LoadedTexture{handle, image.width, image.height};
}

const LoadedTexture* GraphicsSystem::FindTexture(const std::string& name) { return Texture(name); }

LoadedTexture* GraphicsSystem::Texture(const std::string& name) {
  auto it = textureTable.find(name);
  if (it != textureTable.end()) return &it->second;
  if (!loadTexturesOnUse_ || !gpu_ || !deviceReady_ || name.empty()) return nullptr;
  if (unreadableTextures.find(name) != unreadableTextures.end()) return nullptr;
  // Textures load on first use rather than all at start-up: the whole set decodes to
  // about 260 MB, while one scene needs a small part of it.
  Image image;
  auto file = textureInfo.imageFiles.find(name);
  if (file == textureInfo.imageFiles.end() || !LoadImageFile(kTexturesFolder + file->second, image)) {
    // A missing or unreadable image leaves its name without a texture: those sprites
    // draw with no texture bound.
    unreadableTextures.insert(name);
    return nullptr;
  }
  AddTexture(name, image);
  it = textureTable.find(name);
  if (it == textureTable.end()) return nullptr;
  it->second.fromFile = true;
  return &it->second;
}

void GraphicsSystem::LoadTextures(bool createTextures) {
  textureInfo = LoadTextureInfo();
  loadTexturesOnUse_ = createTextures;
}

void GraphicsSystem::PrepareSceneTextures() {
  for (auto& [name, texture] : textureTable) texture.usedByScene = false;
  auto use = [this](const std::string& name) {
    if (LoadedTexture* texture = Texture(name)) texture->usedByScene = true;
  };
  // Hidden sprites (pause menu, end screen) count too, so opening them never stalls.
  for (GraphicsComponent& sprite : spritePool_) {
    if (sprite.InUse()) use(sprite.TextureName);
  }
  use(kParticleTextureName);
  for (auto it = textureTable.begin(); it != textureTable.end();) {
    if (it->second.fromFile && !it->second.usedByScene) {
      gpu_->Release(it->second.handle);
      it = textureTable.erase(it);
    } else {
      ++it;
    }
  }
}

void GraphicsSystem::ReleaseResources() {
  if (!gpu_) return;
  for (auto& [name, texture] : textureTable) gpu_->Release(texture.handle);
  textureTable.clear();
  GpuObjects& g = gpuObjects_;
  for (GpuHandle* h : {&g.depthWrite, &g.depthTestOnly, &g.spriteDepth, &g.rasterizer, &g.quadVertices, &g.quadIndices,
                       &g.particleVertices, &g.particleIndices, &g.sampler, &g.objectVertexShader,
                       &g.objectPixelShader, &g.objectLayout, &g.particleVertexShader, &g.particlePixelShader,
                       &g.particleLayout, &g.frameBuffer, &g.objectBuffer, &g.materialBuffer, &g.lightBuffer,
                       &g.animationBuffer, &g.particleBlend, &g.spriteBlend}) {
    gpu_->Release(*h);
    *h = kNoGpuObject;
  }
}

void GraphicsSystem::Shutdown() {
  if (!gpu_) return;
  ReleaseTextResources();
  ReleaseResources();
  gpu_->ReleaseTargets();
  gpu_->DestroyDevice();
  deviceReady_ = false;
}

}  // namespace TarnEngine
