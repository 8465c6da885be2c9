// Rendering one frame: clear, sprites back to front, the particle batch, text.
#include <algorithm>

#include "engine/graphics/GraphicsSystem.h"
#include "engine/graphics/SpritePlacement.h"

namespace TarnEngine {

using namespace Platform;

namespace {
// Cornflower blue: what shows where no sprite covers the screen.
constexpr float kClearColor[4] = {0.392157f, 0.584314f, 0.929412f, 1.0f};
// World units of depth per ZIndex step: ZIndex 10000 lies one unit farther away.
constexpr float kDepthPerZIndex = 0.0001f;
}  // namespace

void GraphicsSystem::RenderFrame() {
  if (!gpu_ || !deviceReady_) {
    // Without a device the clips still end (and call back) as if drawn.
    CollectDrawList();
    for (GraphicsComponent* sprite : drawList) {
      const ClipRange clip = FindClip(sprite->TextureName, sprite->ClipName);
      sprite->FrameToShow(static_cast<int32_t>(clip.first), static_cast<int32_t>(clip.last));
    }
    drawList.clear();
    return;
  }
  const GpuObjects& g = gpuObjects_;
  gpu_->Clear(kClearColor, 1.0f, 0);
  gpu_->BindRasterizerState(g.rasterizer);
  gpu_->SetViewport(Viewport{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f, 1.0f});
  gpu_->BindDepthStencilState(g.depthWrite, 0);

  CollectDrawList();
  DrawSprites();
  DrawParticles();
  DrawText();
}

void GraphicsSystem::CollectDrawList() {
  drawList.clear();
  for (GraphicsComponent& sprite : spritePool_) {
    if (sprite.IsAlive() && sprite.IsVisible && sprite.Alpha >= GraphicsComponent::kMinVisibleAlpha) {
      drawList.push_back(&sprite);
    }
  }
  // Larger ZIndex is farther away and drawn first. Sprites at one depth (all screen UI
  // is at one) keep their pool order and blend over each other in it, so a scene's later
  // object shows in front of an earlier one, on every frame alike.
  std::sort(drawList.begin(), drawList.end(), [](const GraphicsComponent* a, const GraphicsComponent* b) {
    const int32_t za = SpriteZIndex(*a);
    const int32_t zb = SpriteZIndex(*b);
    return za != zb ? za > zb : a < b;
  });
}

void GraphicsSystem::DrawSprites() {
  const GpuObjects& g = gpuObjects_;
  gpu_->BindShader(ShaderStage::Vertex, g.objectVertexShader);
  gpu_->BindConstantBuffer(ShaderStage::Vertex, 0, g.objectBuffer);
  gpu_->BindConstantBuffer(ShaderStage::Vertex, 1, g.animationBuffer);
  gpu_->BindInputLayout(g.objectLayout);
  gpu_->BindShader(ShaderStage::Pixel, g.objectPixelShader);
  gpu_->BindConstantBuffer(ShaderStage::Pixel, 0, g.materialBuffer);
  gpu_->BindConstantBuffer(ShaderStage::Pixel, 1, g.lightBuffer);
  gpu_->BindSampler(0, g.sampler);
  gpu_->BindVertexBuffer(g.quadVertices, sizeof(ObjectVertex));
  gpu_->BindIndexBuffer(g.quadIndices, IndexFormat::U16);
  gpu_->BindBlendState(g.spriteBlend);
  gpu_->BindDepthStencilState(g.spriteDepth, 0);

  const Mat4 viewProjection = view * projection;
  ObjectConstants object;
  AnimationConstants animation;
  MaterialConstants material;
  for (GraphicsComponent* sprite : drawList) {
    // A clip callback earlier in this pass may have switched the level and released
    // this sprite; a released sprite is not drawn.
    if (!sprite->IsAlive()) continue;
    const SpritePlacement place = PlacementOf(*sprite);
    object.world = Scaling(place.scaleX, place.scaleY, 1.0f) * RotationZ(place.rotation) * RotationX(place.rotX) *
                   Translation(place.x, place.y, static_cast<float>(place.zIndex) * kDepthPerZIndex);
    object.inverseTransposeWorld = Transpose(Inverse(object.world));
    object.worldViewProjection = object.world * viewProjection;
    gpu_->UpdateBuffer(g.objectBuffer, &object, sizeof object);

    const ClipRange clip = FindClip(sprite->TextureName, sprite->ClipName);
    const SheetGrid sheet = FindSheet(sprite->TextureName);
    animation.frameIndex = sprite->FrameToShow(static_cast<int32_t>(clip.first), static_cast<int32_t>(clip.last));
    animation.sheetColumns = static_cast<int32_t>(sheet.columns);
    animation.sheetRows = static_cast<int32_t>(sheet.rows);
    gpu_->UpdateBuffer(g.animationBuffer, &animation, sizeof animation);

    material.material = sprite->material;
    material.alpha = sprite->Alpha;
    gpu_->UpdateBuffer(g.materialBuffer, &material, sizeof material);

    const LoadedTexture* texture = FindTexture(sprite->TextureName);
    gpu_->BindTexture(0, texture ? texture->handle : kNoGpuObject);
    gpu_->DrawIndexed(6, 0);
    lastFrame.bufferUploads += 3;
    ++lastFrame.drawCalls;
    ++lastFrame.sprites;
  }
  drawList.clear();
}

void GraphicsSystem::DrawParticleBatch(const ParticleVertex* vertices, uint32_t vertexCount, GpuHandle texture) {
  if (!gpu_ || !deviceReady_ || vertices == nullptr || vertexCount == 0) return;
  vertexCount = std::min(vertexCount, kParticleVertexCapacity);
  const GpuObjects& g = gpuObjects_;
  gpu_->BindInputLayout(g.particleLayout);
  const FrameConstants frame{projection};
  gpu_->UpdateBuffer(g.frameBuffer, &frame, sizeof frame);
  // Only the vertices written this frame are drawn, so only they are uploaded.
  gpu_->UpdateBuffer(g.particleVertices, vertices, sizeof(ParticleVertex) * vertexCount);
  gpu_->BindShader(ShaderStage::Vertex, g.particleVertexShader);
  gpu_->BindConstantBuffer(ShaderStage::Vertex, 0, g.frameBuffer);
  gpu_->BindShader(ShaderStage::Pixel, g.particlePixelShader);
  gpu_->BindSampler(0, g.sampler);
  gpu_->BindTexture(0, texture);
  gpu_->BindVertexBuffer(g.particleVertices, sizeof(ParticleVertex));
  gpu_->BindIndexBuffer(g.particleIndices, IndexFormat::U32);
  gpu_->BindBlendState(g.particleBlend);
  gpu_->BindDepthStencilState(g.depthTestOnly, 0);
  gpu_->DrawIndexed(vertexCount, 0);
  lastFrame.bufferUploads += 2;
  ++lastFrame.drawCalls;
}

ClipRange GraphicsSystem::FindClip(const std::string& texture, const std::string& clip) const {
  auto clips = clipTable.find(texture);
  if (clips == clipTable.end()) return {};
  auto range = clips->second.find(clip);
  return range == clips->second.end() ? ClipRange{} : range->second;
}

SheetGrid GraphicsSystem::FindSheet(const std::string& texture) const {
  auto it = sheetTable.find(texture);
  return it == sheetTable.end() ? SheetGrid{} : it->second;
}

}  // namespace TarnEngine
