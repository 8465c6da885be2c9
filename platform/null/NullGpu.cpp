/*
 * Implements the null backend. Each creation call checks only the inputs a real backend could not
 * use: zero bytes, empty source, a missing shader or attributes, or short pixel data. Otherwise it
 * takes a handle from Next, which fails without a device and counts the object in liveObjects.
 * Release and DestroyDevice lower that count, while draws and resizes only record what was asked.
 */
#include "platform/null/NullGpu.h"

#include <memory>

namespace TarnEngine::Platform {

bool NullGpu::CreateDevice(Window&, int32_t w, int32_t h, bool, std::string&) {
  device_ = true;
  width = w;
  height = h;
  return true;
}

bool NullGpu::CreateColorTarget(std::string& error) {
  if (!device_) error = "no device";
  return device_;
}

bool NullGpu::CreateDepthTarget(std::string& error) {
  if (!device_) error = "no device";
  return device_;
}

void NullGpu::DestroyDevice() {
  device_ = false;
  liveObjects = 0;
}

// Pre-increments from 0, so the first handle is 1 and the second is 2.
GpuHandle NullGpu::Next() {
  if (!device_) return kNoGpuObject;
  ++liveObjects;
  return ++next_;
}

GpuHandle NullGpu::CreateBuffer(BufferUse, size_t bytes, const void*, bool) {
  return bytes == 0 ? kNoGpuObject : Next();
}

GpuHandle NullGpu::CreateShader(ShaderStage, const std::string& source, const std::vector<std::string>&,
                                std::string& error) {
  if (source.empty()) {
    error = "empty shader source";
    return kNoGpuObject;
  }
  return Next();
}

GpuHandle NullGpu::CreateInputLayout(GpuHandle vertexShader, const std::vector<VertexAttribute>& attributes) {
  return vertexShader == kNoGpuObject || attributes.empty() ? kNoGpuObject : Next();
}

// Needs four bytes per pixel: a 2x3 image needs at least 24 rgba bytes, and extra bytes still
// pass.
GpuHandle NullGpu::CreateTexture(const Image& image) {
  const bool valid = image.width > 0 && image.height > 0 &&
                     image.rgba.size() >= static_cast<size_t>(image.width) * image.height * 4;
  return valid ? Next() : kNoGpuObject;
}

// The count stops at zero, and the handle is not checked against those handed out.
void NullGpu::Release(GpuHandle handle) {
  if (handle != kNoGpuObject && liveObjects > 0) --liveObjects;
}

void NullGpu::DrawIndexed(uint32_t indexCount, uint32_t) {
  ++draws;
  indicesDrawn += indexCount;
}

bool NullGpu::ResizeTarget(int32_t, int32_t) { return device_; }

bool NullGpu::ResizeBuffers(int32_t w, int32_t h) {
  if (!device_) return false;
  width = w;
  height = h;
  return true;
}

bool NullGpu::SetFullScreenState(bool on) {
  fullScreen = on;
  return device_;
}

std::unique_ptr<Gpu> CreateNullGpu() { return std::make_unique<NullGpu>(); }

}  // namespace TarnEngine::Platform
