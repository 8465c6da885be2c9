#pragma once
// Shared fixtures for the graphics tests: an engine core holding only the graphics
// system, a GPU double that fails chosen operations, and a real offscreen OpenGL window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/AppState.h"
#include "engine/core/Core.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/scene/TransformSystem.h"
#include "platform/Window.h"
#include "platform/null/NullGpu.h"

namespace TarnEngine::GraphicsTest {

// A null GPU whose n-th call of a named operation fails ("CreateBuffer#2": the second
// buffer). Names: CreateDevice, CreateColorTarget, CreateDepthTarget,
// CreateDepthStencilState, CreateRasterizerState, CreateBuffer, CreateSampler,
// CreateShader, CreateInputLayout, CreateBlendState, VerifyCpuSupport.
class FailingGpu : public Platform::NullGpu {
 public:
  explicit FailingGpu(std::string failing = "") : failing_(std::move(failing)) {}

  std::map<std::string, int> calls;

  bool VerifyCpuSupport() override { return !Fails("VerifyCpuSupport"); }
  bool CreateDevice(Platform::Window& w, int32_t width, int32_t height, bool vsync, std::string& error) override {
    if (Fails("CreateDevice")) return false;
    return NullGpu::CreateDevice(w, width, height, vsync, error);
  }
  bool CreateColorTarget(std::string& error) override {
    return !Fails("CreateColorTarget") && NullGpu::CreateColorTarget(error);
  }
  bool CreateDepthTarget(std::string& error) override {
    return !Fails("CreateDepthTarget") && NullGpu::CreateDepthTarget(error);
  }
  Platform::GpuHandle CreateDepthStencilState(const Platform::DepthStencilDesc& d) override {
    return Fails("CreateDepthStencilState") ? 0 : NullGpu::CreateDepthStencilState(d);
  }
  Platform::GpuHandle CreateRasterizerState(const Platform::RasterizerDesc& d) override {
    return Fails("CreateRasterizerState") ? 0 : NullGpu::CreateRasterizerState(d);
  }
  Platform::GpuHandle CreateBlendState(const Platform::BlendDesc& d) override {
    return Fails("CreateBlendState") ? 0 : NullGpu::CreateBlendState(d);
  }
  Platform::GpuHandle CreateSampler(const Platform::SamplerDesc& d) override {
    return Fails("CreateSampler") ? 0 : NullGpu::CreateSampler(d);
  }
  Platform::GpuHandle CreateBuffer(Platform::BufferUse use, size_t bytes, const void* initial, bool dynamic) override {
    return Fails("CreateBuffer") ? 0 : NullGpu::CreateBuffer(use, bytes, initial, dynamic);
  }
  Platform::GpuHandle CreateShader(Platform::ShaderStage stage, const std::string& source,
                                   const std::vector<std::string>& slots, std::string& error) override {
    return Fails("CreateShader") ? 0 : NullGpu::CreateShader(stage, source, slots, error);
  }
  Platform::GpuHandle CreateInputLayout(Platform::GpuHandle vs,
                                        const std::vector<Platform::VertexAttribute>& attributes) override {
    return Fails("CreateInputLayout") ? 0 : NullGpu::CreateInputLayout(vs, attributes);
  }

 private:
  bool Fails(const std::string& op) {
    const int n = ++calls[op];
    return failing_ == op || failing_ == op + "#" + std::to_string(n);
  }
  std::string failing_;
};

// Makes a folder holding only Assets/Shaders (a link to the game's) the working folder
// until destroyed: the graphics system starts up as usual without decoding the game's
// whole texture set, which tests that make their own textures do not need.
struct ShadersOnlyFolder {
  ShadersOnlyFolder() : previous(std::filesystem::current_path()) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "shaders-only";
    std::filesystem::create_directories(folder / "Assets");
    std::error_code ignored;
    std::filesystem::create_directory_symlink(previous / "Assets" / "Shaders", folder / "Assets" / "Shaders", ignored);
    std::filesystem::current_path(folder);
  }
  ~ShadersOnlyFolder() { std::filesystem::current_path(previous); }
  std::filesystem::path previous;
};

// Resets the process-wide state the graphics system reads and writes.
inline void ResetAppState(int32_t width = 1280, int32_t height = 768) {
  app = AppState{};
  app.screenWidth = width;
  app.screenHeight = height;
  app.fullScreen = false;
  app.running = true;
  screenShakeSetting = 0.5f;
}

// A core that holds the transform system (so game objects get transforms) and the
// graphics system, which draws through `gpu` (or chooses its backend from the window
// when `gpu` is null). Errors are collected instead of shown.
struct GraphicsOnlyCore {
  explicit GraphicsOnlyCore(std::unique_ptr<Platform::Gpu> gpu = nullptr) {
    core = std::make_unique<Core>([&](Core& c) {
      c.Add(std::make_unique<TransformSystem>(c));
      c.Add(std::make_unique<GraphicsSystem>(c, 1.0f, 100.0f));
    });
    graphics = core->Find<GraphicsSystem>();
    graphics->reportError = [this](const std::string& text) { errors.push_back(text); };
    if (gpu) graphics->UseGpu(std::move(gpu));
  }
  ~GraphicsOnlyCore() {
    graphics->Shutdown();
    core.reset();
  }

  std::unique_ptr<Core> core;
  GraphicsSystem* graphics = nullptr;
  std::vector<std::string> errors;
};

// Mesa keeps allocations of its own for the life of the process (the driver it loads,
// its code generator), which LeakSanitizer would report as leaks of the test. While one
// of these exists, new allocations are not leak-checked; AddressSanitizer still checks
// every access.
struct DriverAllocationsNotLeakChecked {
#if defined(__SANITIZE_ADDRESS__)
  DriverAllocationsNotLeakChecked() { __lsan_disable(); }
  ~DriverAllocationsNotLeakChecked() { __lsan_enable(); }
#endif
};

// A hidden window with a real OpenGL context on SDL's offscreen driver (Mesa llvmpipe
// through EGL), so picture tests need no display.
struct OffscreenWindow {
  DriverAllocationsNotLeakChecked notLeakChecked;

  OffscreenWindow(int32_t width, int32_t height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window = Platform::CreateSdlWindow();
    std::string error;
    ok = window->Startup(true, error);
    if (ok) {
      Platform::WindowDesc desc;
      desc.width = width;
      desc.height = height;
      desc.fullScreen = false;
      desc.hidden = true;
      ok = window->Open(desc, error) && window->SupportsOpenGL();
    }
    if (!ok) reason = error;
    app.window = window.get();
  }
  ~OffscreenWindow() {
    app.window = nullptr;
    window->Close();
    unsetenv("SDL_VIDEODRIVER");
  }

  std::unique_ptr<Platform::Window> window;
  bool ok = false;
  std::string reason;
};

// One pixel of an RGBA image, rows from the top.
struct Pixel {
  int r, g, b, a;
};

inline Pixel PixelAt(const Platform::Image& image, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * image.width + x) * 4;
  return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
}

inline ::testing::AssertionResult Near(Pixel actual, Pixel expected, int tolerance = 3) {
  const bool close = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
                     std::abs(actual.b - expected.b) <= tolerance;
  if (close) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << actual.r << ", " << actual.g << ", " << actual.b
                                       << ") is not near (" << expected.r << ", " << expected.g << ", "
                                       << expected.b << ")";
}

}  // namespace TarnEngine::GraphicsTest
