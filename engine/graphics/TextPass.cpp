// The text's share of the frame: every active text component is updated after the
// sprites' clips (step 1 of the frame) and drawn last, over everything, in pool order,
// in one batch of the text renderer.
#include <cstdio>

#include "engine/graphics/GraphicsSystem.h"

namespace TarnEngine {

namespace {
constexpr const char* kFontPath = "Assets/Textures/deviz.spritefont";
}  // namespace

const TarnCamera& GraphicsSystem::CurrentActiveCamera() {
  static const TarnCamera fallback;
  const GraphicsSystem* graphics = FindSystem<GraphicsSystem>();
  return graphics != nullptr ? *graphics->activeCamera : fallback;
}

void GraphicsSystem::CreateTextResources() {
  // The font is plain data, read with the other start-up data; a missing or damaged
  // file leaves the game without text rather than without a game.
  textPipelineTried_ = false;
  if (!spriteFont_.Loaded() && !spriteFont_.Load(kFontPath)) {
    std::fprintf(stderr, "courtclash: no text: cannot read the sprite font %s\n", kFontPath);
  }
}

void GraphicsSystem::CreateTextPipeline() {
  // Made on the first text pass, once: the text pipeline is this renderer's own and
  // takes no part in the start-up resource groups and their error messages.
  textPipelineTried_ = true;
  if (!spriteFont_.Loaded() || !gpu_ || !deviceReady_) return;
  bool readVertex = false, readPixel = false;
  const std::string vertexSource = ReadShaderFile("TextVertexShader.glsl", readVertex);
  const std::string pixelSource = ReadShaderFile("TextPixelShader.glsl", readPixel);
  std::string error;
  if (!readVertex || !readPixel) {
    error = "cannot read the text shaders";
  } else if (textRenderer_.Create(*gpu_, spriteFont_, vertexSource, pixelSource, error)) {
    return;
  }
  std::fprintf(stderr, "courtclash: no text: %s\n", error.c_str());
}

void GraphicsSystem::ReleaseTextResources() {
  if (gpu_) textRenderer_.Release(*gpu_);
  textPipelineTried_ = false;
}

void GraphicsSystem::UpdateText(float dt) {
  for (FontComponent& text : fontPool_) {
    if (text.IsAlive()) text.UpdateWith(dt, *activeCamera);
  }
}

void GraphicsSystem::DrawText() {
  if (!textPipelineTried_) CreateTextPipeline();
  // All text lies at depth 0, in front of the scene; a text's outline is drawn before
  // it in the same batch, so no depth writes are needed among texts.
  textRenderer_.Begin(gpu_.get(), width, height, gpuObjects_.spriteBlend, gpuObjects_.depthTestOnly);
  for (FontComponent& text : fontPool_) {
    if (text.IsAlive() && text.IsVisible) text.Draw(textRenderer_, spriteFont_, width, height);
  }
  lastFrame.drawCalls += textRenderer_.End();
}

}  // namespace TarnEngine
