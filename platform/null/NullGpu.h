/*
 * Declares NullGpu. Every creation method ends in the protected Next, so handles stay unique and
 * liveObjects counts them. Clear, update, draw and present calls only bump the public counters
 * below. Those fields are read after a run. Width and height follow CreateDevice and ResizeBuffers
 * but not ResizeTarget.
 */
#pragma once
#include "platform/Gpu.h"

namespace TarnEngine::Platform {

// The GPU backend for runs without OpenGL (SDL's dummy video driver, scripted windows):
// every creation succeeds with a fresh handle, every draw is counted and nothing is
// drawn. Tests derive from it to make single operations fail.
class NullGpu : public Gpu {
 public:
  // Always true: this backend has no CPU requirements.
  bool VerifyCpuSupport() override { return true; }
  bool CreateDevice(Window& window, int32_t width, int32_t height, bool vsync, std::string& error) override;
  bool CreateColorTarget(std::string& error) override;
  bool CreateDepthTarget(std::string& error) override;
  void DestroyDevice() override;
  bool HasDevice() const override { return device_; }

  // The descriptions are ignored, so any state or sampler gets a handle while a device exists.
  GpuHandle CreateDepthStencilState(const DepthStencilDesc&) override { return Next(); }
  GpuHandle CreateRasterizerState(const RasterizerDesc&) override { return Next(); }
  GpuHandle CreateBlendState(const BlendDesc&) override { return Next(); }
  GpuHandle CreateSampler(const SamplerDesc&) override { return Next(); }
  GpuHandle CreateBuffer(BufferUse use, size_t bytes, const void* initial, bool dynamic) override;
  GpuHandle CreateShader(ShaderStage stage, const std::string& source, const std::vector<std::string>& constantSlots,
                         std::string& error) override;
  GpuHandle CreateInputLayout(GpuHandle vertexShader, const std::vector<VertexAttribute>& attributes) override;
  GpuHandle CreateTexture(const Image& image) override;
  void Release(GpuHandle handle) override;

  // Colour, depth and stencil values are dropped; only the call is counted.
  void Clear(const float[4], float, uint8_t) override { ++clears; }
  void SetViewport(const Viewport& viewport) override { lastViewport = viewport; }
  void BindDepthStencilState(GpuHandle, uint32_t) override {}
  void BindRasterizerState(GpuHandle) override {}
  void BindBlendState(GpuHandle) override {}
  void BindShader(ShaderStage, GpuHandle) override {}
  void BindInputLayout(GpuHandle) override {}
  void BindVertexBuffer(GpuHandle, uint32_t) override {}
  void BindIndexBuffer(GpuHandle, IndexFormat) override {}
  void BindConstantBuffer(ShaderStage, uint32_t, GpuHandle) override {}
  void BindTexture(uint32_t, GpuHandle) override {}
  void BindSampler(uint32_t, GpuHandle) override {}
  // Counted even for an invalid handle or with no device.
  void UpdateBuffer(GpuHandle, const void*, size_t) override { ++bufferUpdates; }
  void DrawIndexed(uint32_t indexCount, uint32_t) override;
  void Present() override { ++presents; }

  bool ResizeTarget(int32_t width, int32_t height) override;
  bool ResizeBuffers(int32_t width, int32_t height) override;
  void ReleaseTargets() override {}
  bool SetFullScreenState(bool on) override;
  bool FullScreenState() override { return fullScreen; }
  // Always fails, matching DrawsPixels returning false, since nothing is ever drawn to read back.
  bool ReadBackBuffer(Image&) override { return false; }
  std::string Describe() override { return "null renderer (no OpenGL)"; }
  bool DrawsPixels() const override { return false; }

  // What the renderer asked for, for tests and benchmarks.
  int32_t width = 0;
  int32_t height = 0;
  bool fullScreen = false;
  uint64_t clears = 0;
  uint64_t presents = 0;
  uint64_t draws = 0;
  uint64_t indicesDrawn = 0;
  uint64_t bufferUpdates = 0;
  // Objects created minus objects released, set back to zero by DestroyDevice.
  uint32_t liveObjects = 0;
  Viewport lastViewport;

 protected:
  GpuHandle Next();

 private:
  bool device_ = false;
  // The last handle given out; DestroyDevice leaves it as it is, so later handles never repeat
  // earlier ones.
  GpuHandle next_ = 0;
};

}  // namespace TarnEngine::Platform
