#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TarnEngine::Platform {

class Window;

// The GPU operations the renderer needs, and nothing more. The renderer keeps the
// engine's conventions (left-handed, row vectors, depth 0..1, texture (0, 0) at the
// image's top-left); a backend adapts them to its API. One OpenGL 3.3 backend draws;
// the null backend accepts every call and draws nothing, for runs without OpenGL.

// A GPU object (buffer, shader, state, texture...). 0 is "none": binding it unbinds.
using GpuHandle = uint32_t;
constexpr GpuHandle kNoGpuObject = 0;

enum class ShaderStage : uint8_t { Vertex, Pixel };
enum class BufferUse : uint8_t { Vertex, Index, Constant };
enum class IndexFormat : uint8_t { U16, U32 };

enum class CompareFunc : uint8_t { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilOp : uint8_t { Keep, Zero, Replace, IncrementClamp, DecrementClamp, Invert, IncrementWrap, DecrementWrap };

struct StencilFaceDesc {
  StencilOp fail = StencilOp::Keep;
  StencilOp depthFail = StencilOp::Keep;
  StencilOp pass = StencilOp::Keep;
  CompareFunc func = CompareFunc::Always;
};

struct DepthStencilDesc {
  bool depthTest = true;
  bool depthWrite = true;
  CompareFunc depthFunc = CompareFunc::Less;
  bool stencil = false;
  uint8_t stencilReadMask = 0xFF;
  uint8_t stencilWriteMask = 0xFF;
  StencilFaceDesc front;
  StencilFaceDesc back;
};

enum class FillMode : uint8_t { Solid, Wireframe };
enum class CullMode : uint8_t { None, Front, Back };

struct RasterizerDesc {
  FillMode fill = FillMode::Solid;
  CullMode cull = CullMode::None;
  bool frontCounterClockwise = true;
  bool depthClip = true;
};

enum class BlendFactor : uint8_t { Zero, One, SrcAlpha, InvSrcAlpha, DestAlpha, InvDestAlpha, SrcColor, InvSrcColor };
enum class BlendOp : uint8_t { Add, Subtract, ReverseSubtract, Min, Max };

// Colour-write mask bits.
constexpr uint8_t kWriteRed = 1, kWriteGreen = 2, kWriteBlue = 4, kWriteAlpha = 8;
constexpr uint8_t kWriteAll = kWriteRed | kWriteGreen | kWriteBlue | kWriteAlpha;

struct BlendDesc {
  bool alphaToCoverage = false;
  bool enable = false;
  BlendFactor srcColor = BlendFactor::One;
  BlendFactor destColor = BlendFactor::Zero;
  BlendOp colorOp = BlendOp::Add;
  BlendFactor srcAlpha = BlendFactor::One;
  BlendFactor destAlpha = BlendFactor::Zero;
  BlendOp alphaOp = BlendOp::Add;
  uint8_t writeMask = kWriteAll;
};

enum class TextureFilter : uint8_t { Point, Linear };
enum class AddressMode : uint8_t { Clamp, Wrap };

struct SamplerDesc {
  TextureFilter filter = TextureFilter::Point;
  AddressMode addressU = AddressMode::Clamp;
  AddressMode addressV = AddressMode::Clamp;
  AddressMode addressW = AddressMode::Clamp;
  float minLod = 0.0f;
  float maxLod = 1000.0f;
};

// One vertex input: shader input location, float count, byte offset in the vertex.
struct VertexAttribute {
  uint32_t location = 0;
  uint32_t floats = 0;
  uint32_t offset = 0;
};

struct Viewport {
  float x = 0, y = 0, width = 0, height = 0;
  float minDepth = 0, maxDepth = 1;
};

// A decoded image, 8-bit RGBA, rows from the top.
struct Image {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> rgba;
};

// Decodes a PNG (or any format stb_image reads). False when the file is missing or bad.
bool LoadImageFile(const std::string& path, Image& image);
// Writes RGBA rows (top first) as PNG. False when the file cannot be written.
bool WritePngFile(const std::string& path, const Image& image);

class Gpu {
 public:
  virtual ~Gpu() = default;

  // The CPU features the renderer's vector maths relies on.
  virtual bool VerifyCpuSupport() = 0;

  // [Device and swap chain] A device drawing into the window, with one back buffer of
  // the given size; windowed at creation.
  virtual bool CreateDevice(Window& window, int32_t width, int32_t height, bool vsync, std::string& error) = 0;
  // [Render target, depth-stencil target] The back buffer's colour target and its 24-bit
  // depth + 8-bit stencil target at the back-buffer size. Resize releases and recreates them.
  virtual bool CreateColorTarget(std::string& error) = 0;
  virtual bool CreateDepthTarget(std::string& error) = 0;
  // Releases everything, then the device. Safe to call twice.
  virtual void DestroyDevice() = 0;
  virtual bool HasDevice() const = 0;

  // [States] 0 on failure.
  virtual GpuHandle CreateDepthStencilState(const DepthStencilDesc& desc) = 0;
  virtual GpuHandle CreateRasterizerState(const RasterizerDesc& desc) = 0;
  virtual GpuHandle CreateBlendState(const BlendDesc& desc) = 0;
  virtual GpuHandle CreateSampler(const SamplerDesc& desc) = 0;

  // [Buffers] `initial` may be null (zero-filled). Constant buffers are bound to uniform
  // blocks; their size is a multiple of 16 bytes.
  virtual GpuHandle CreateBuffer(BufferUse use, size_t bytes, const void* initial, bool dynamic) = 0;

  // [Shaders] Compiles shader source. `constantSlots[i]` names the constant block that
  // constant slot i of that stage feeds. 0 and a reason on failure.
  virtual GpuHandle CreateShader(ShaderStage stage, const std::string& source,
                                 const std::vector<std::string>& constantSlots, std::string& error) = 0;
  // The vertex format a vertex shader reads from a buffer. 0 on failure.
  virtual GpuHandle CreateInputLayout(GpuHandle vertexShader, const std::vector<VertexAttribute>& attributes) = 0;

  // [Textures] RGBA 8-bit, rows from the top. 0 on failure.
  virtual GpuHandle CreateTexture(const Image& image) = 0;

  virtual void Release(GpuHandle handle) = 0;

  // [Frame] Clear the back buffer and its depth-stencil target.
  virtual void Clear(const float rgba[4], float depth, uint8_t stencil) = 0;
  virtual void SetViewport(const Viewport& viewport) = 0;
  virtual void BindDepthStencilState(GpuHandle state, uint32_t stencilRef) = 0;
  virtual void BindRasterizerState(GpuHandle state) = 0;
  virtual void BindBlendState(GpuHandle state) = 0;
  virtual void BindShader(ShaderStage stage, GpuHandle shader) = 0;
  virtual void BindInputLayout(GpuHandle layout) = 0;
  virtual void BindVertexBuffer(GpuHandle buffer, uint32_t stride) = 0;
  virtual void BindIndexBuffer(GpuHandle buffer, IndexFormat format) = 0;
  virtual void BindConstantBuffer(ShaderStage stage, uint32_t slot, GpuHandle buffer) = 0;
  virtual void BindTexture(uint32_t slot, GpuHandle texture) = 0;
  virtual void BindSampler(uint32_t slot, GpuHandle sampler) = 0;
  // Replaces the first `bytes` bytes of the buffer.
  virtual void UpdateBuffer(GpuHandle buffer, const void* data, size_t bytes) = 0;
  // Triangle list from the bound buffers.
  virtual void DrawIndexed(uint32_t indexCount, uint32_t firstIndex) = 0;
  // Shows the back buffer (waiting for a vertical blank when the device was created
  // with vsync). Afterwards the back buffer's content is undefined.
  virtual void Present() = 0;

  // [Resize target] Sets the output (window) size.
  virtual bool ResizeTarget(int32_t width, int32_t height) = 0;
  // [Resize buffers] The back buffer's new size; the targets must be released first
  // and created again afterwards.
  virtual bool ResizeBuffers(int32_t width, int32_t height) = 0;
  virtual void ReleaseTargets() = 0;
  // [Full-screen state] Full screen at the desktop resolution, or windowed.
  virtual bool SetFullScreenState(bool on) = 0;
  virtual bool FullScreenState() = 0;

  // The back buffer's pixels, rows from the top; read before Present to get the frame.
  // False when there are none to read.
  virtual bool ReadBackBuffer(Image& image) = 0;
  // Human-readable renderer name, e.g. for logs ("llvmpipe ...", "null").
  virtual std::string Describe() = 0;
  // Whether this backend puts pixels on a screen (and so needs its shaders); the null
  // backend that only keeps the engine running does not.
  virtual bool DrawsPixels() const { return true; }
};

// The OpenGL 3.3 core backend (needs a window created for OpenGL).
std::unique_ptr<Gpu> CreateGlGpu();
// Accepts every call and draws nothing.
std::unique_ptr<Gpu> CreateNullGpu();

}  // namespace TarnEngine::Platform
