// The OpenGL 3.3 core backend of the GPU interface, on SDL's GL context.
//
// [SECTION] Object table      every GPU object lives in one table; a handle is its index + 1
// [SECTION] Device and targets  context, the window's back buffer and present
// [SECTION] States and resources
// [SECTION] Binding and drawing  states are applied when bound; programs link per shader pair
// [SECTION] Constant stream   constant buffers reach the shaders through one streamed buffer
//
// The frame renders straight into the window's back buffer (its depth and stencil come
// with the window). Rendering into a framebuffer of our own and copying it to the window
// would cost a full-screen copy per frame, about 7 ms of CPU on a software rasterizer.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/DriverAllocations.h"
#include "platform/Gpu.h"
#include "platform/Window.h"

namespace TarnEngine::Platform {
namespace {

// Constant slots of the pixel stage use uniform-block bindings from here up, so the two
// stages' slot numbers never meet.
constexpr GLuint kPixelSlotBase = 8;
// Texture and sampler units 0-3. Program points sampler uniforms Texture0..Texture3 at them, and
// BindTexture and BindSampler ignore higher slots.
constexpr uint32_t kMaxTextureSlots = 4;
// Uniform-block bindings tracked, 0 to 15. A binding is the stage base plus the slot, so pixel
// slot 2 lands on 10, and pixel slot 8 would be 16, which BindConstantBuffer drops.
constexpr uint32_t kConstantBindings = 16;
// Room for a few frames of per-sprite constants before the stream starts over.
constexpr size_t kConstantStreamBytes = 4u << 20;

// Each ToGl maps an engine enum to its GL token; the return after the switch only covers a value
// outside the enum's listed members.
GLenum ToGl(CompareFunc f) {
  switch (f) {
    case CompareFunc::Never: return GL_NEVER;
    case CompareFunc::Less: return GL_LESS;
    case CompareFunc::Equal: return GL_EQUAL;
    case CompareFunc::LessEqual: return GL_LEQUAL;
    case CompareFunc::Greater: return GL_GREATER;
    case CompareFunc::NotEqual: return GL_NOTEQUAL;
    case CompareFunc::GreaterEqual: return GL_GEQUAL;
    case CompareFunc::Always: return GL_ALWAYS;
  }
  return GL_ALWAYS;
}

GLenum ToGl(StencilOp op) {
  switch (op) {
    case StencilOp::Keep: return GL_KEEP;
    case StencilOp::Zero: return GL_ZERO;
    case StencilOp::Replace: return GL_REPLACE;
    case StencilOp::IncrementClamp: return GL_INCR;
    case StencilOp::DecrementClamp: return GL_DECR;
    case StencilOp::Invert: return GL_INVERT;
    case StencilOp::IncrementWrap: return GL_INCR_WRAP;
    case StencilOp::DecrementWrap: return GL_DECR_WRAP;
  }
  return GL_KEEP;
}

GLenum ToGl(BlendFactor f) {
  switch (f) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::One: return GL_ONE;
    case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
    case BlendFactor::InvSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DestAlpha: return GL_DST_ALPHA;
    case BlendFactor::InvDestAlpha: return GL_ONE_MINUS_DST_ALPHA;
    case BlendFactor::SrcColor: return GL_SRC_COLOR;
    case BlendFactor::InvSrcColor: return GL_ONE_MINUS_SRC_COLOR;
  }
  return GL_ONE;
}

GLenum ToGl(BlendOp op) {
  switch (op) {
    case BlendOp::Add: return GL_FUNC_ADD;
    case BlendOp::Subtract: return GL_FUNC_SUBTRACT;
    case BlendOp::ReverseSubtract: return GL_FUNC_REVERSE_SUBTRACT;
    case BlendOp::Min: return GL_MIN;
    case BlendOp::Max: return GL_MAX;
  }
  return GL_FUNC_ADD;
}

// Drains the GL error queue; true when it was empty.
bool NoGlError() {
  // glGetError hands back one flag per call and a driver may hold several, so the loop reads until
  // GL_NO_ERROR. Any error raised since the previous drain makes this false, not only one from the
  // last call.
  bool ok = true;
  while (glGetError() != GL_NO_ERROR) ok = false;
  return ok;
}

// Keeps every engine-level object in objects_ and turns bindings into GL calls. Depth-stencil,
// blend and rasterizer states take effect as soon as they are bound, while shaders, vertex input
// and constant buffers are only recorded here and resolved in DrawIndexed. GL calls need the
// context made current in CreateDevice, so most methods return early without one.
class GlGpu final : public Gpu {
 public:
  // Tearing down the device here means that deleting the object deletes every GL object it
  // created, along with the context.
  ~GlGpu() override { DestroyDevice(); }

  // [SECTION] Device and targets

  bool VerifyCpuSupport() override {
#if defined(__x86_64__) || defined(__i386__)
    // SSE and SSE2 on x86; other architectures report support without checking.
    return SDL_HasSSE() && SDL_HasSSE2();
#else
    return true;
#endif
  }

  // A second call while a context exists returns true and ignores its arguments. The native handle
  // is cast to an SDL window, so the window must be one that reports an OpenGL surface.
  bool CreateDevice(Window& window, int32_t width, int32_t height, bool vsync, std::string& error) override {
    if (context_ != nullptr) return true;
    window_ = static_cast<SDL_Window*>(window.NativeHandle());
    if (window_ == nullptr || !window.SupportsOpenGL()) {
      error = "the window has no OpenGL surface";
      return false;
    }
    // The guard lasts to the end of this function, so in sanitizer builds every driver allocation
    // made during context creation and the setup below is left out of the leak check.
    TARN_IGNORE_DRIVER_ALLOCATIONS();
    context_ = SDL_GL_CreateContext(window_);
    const char* driver = SDL_GetCurrentVideoDriver();
    // This is read before the context is checked, so it is set whenever a context was attempted;
    // Present uses it to decide whether to wait for each frame.
    offscreenDriver_ = driver != nullptr && std::string_view(driver) == "offscreen";
    if (context_ == nullptr) {
      error = SDL_GetError();
      return false;
    }
    // Every gl* call below acts on the current context, so the context must be made current first.
    // On failure it is deleted and context_ is reset, so the early return above does not treat a
    // later call as already done.
    if (SDL_GL_MakeCurrent(window_, context_) != 0) {
      error = SDL_GetError();
      SDL_GL_DeleteContext(context_);
      context_ = nullptr;
      return false;
    }
    // Adaptive vsync where the driver has it, plain vsync otherwise. The frame pacer
    // holds the rate either way: some drivers accept the interval and do not wait.
    if (vsync) {
      if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    } else {
      SDL_GL_SetSwapInterval(0);
    }
    // Sizes are clamped to at least 1; they drive SetViewport's y flip and the size of
    // ReadBackBuffer.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    glGenVertexArrays(1, &vao_);
    // The one vertex array stays bound for the context's life; core profile draws need one.
    glBindVertexArray(vao_);
    GLint alignment = 16;
    glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &alignment);
    // Stream offsets are rounded to the driver's uniform-buffer offset alignment, never below 16.
    // With an alignment of 256, a 64-byte constant buffer still takes 256 bytes of stream.
    streamAlignment_ = static_cast<size_t>(std::max(alignment, 16));
    // What "no texture" samples as: transparent black, as an unbound texture reads in
    // Direct3D (OpenGL would give opaque black and draw a black square).
    const uint8_t transparent[4] = {0, 0, 0, 0};
    // This texture is bound here on unit 0 only; BindTexture puts it on any slot given an unknown
    // or 0 handle. At 1x1 with max level 0 and nearest filtering, it is complete without mipmaps.
    glGenTextures(1, &emptyTexture_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, emptyTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, transparent);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The stream is allocated once at full size. StreamConstants writes into it by range and gives
    // it fresh storage of the same size when it fills.
    glGenBuffers(1, &constantStream_);
    glBindBuffer(GL_COPY_WRITE_BUFFER, constantStream_);
    glBufferData(GL_COPY_WRITE_BUFFER, kConstantStreamBytes, nullptr, GL_STREAM_DRAW);
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
    streamOffset_ = 0;
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    // Tight row packing for uploads and readbacks, so a row is exactly width*4 bytes whatever the
    // width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    NoGlError();
    return true;
  }

  // No framebuffer is created: the default framebuffer's back buffer is the target. An error from
  // selecting GL_BACK means the window has none. Success sets targets_, which Clear and
  // ReadBackBuffer require.
  bool CreateColorTarget(std::string& error) override {
    if (context_ == nullptr) return Fail(error, "no device");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDrawBuffer(GL_BACK);
    glReadBuffer(GL_BACK);
    if (!NoGlError()) return Fail(error, "the window has no back buffer");
    targets_ = true;
    return true;
  }

  // Only queries the depth and stencil that came with the window's default framebuffer; nothing is
  // allocated.
  bool CreateDepthTarget(std::string& error) override {
    if (!targets_) return Fail(error, "no colour target");
    GLint depthBits = 0, stencilBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                          &stencilBits);
    if (!NoGlError() || depthBits < 24 || stencilBits < 8) {
      return Fail(error, "the window has no 24-bit depth and 8-bit stencil buffer");
    }
    return true;
  }

  // Only clears the flag; the window's buffers stay, and CreateColorTarget sets the flag again.
  void ReleaseTargets() override { targets_ = false; }

  // Objects and programs are deleted while the context still exists, then the context goes. bound_
  // is reset so a new device starts with nothing bound and vertex input dirty. The early return
  // makes a second call harmless.
  void DestroyDevice() override {
    if (context_ == nullptr) return;
    // Handles run from 1 to size. Release deletes nothing for free slots, and the table is cleared
    // afterwards so handles restart at 1.
    for (GpuHandle h = 1; h <= objects_.size(); ++h) Release(h);
    objects_.clear();
    freeSlots_.clear();
    for (auto& [key, program] : programs_) {
      if (program != 0) glDeleteProgram(program);
    }
    programs_.clear();
    ReleaseTargets();
    if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
    if (constantStream_ != 0) glDeleteBuffers(1, &constantStream_);
    constantStream_ = 0;
    if (emptyTexture_ != 0) glDeleteTextures(1, &emptyTexture_);
    emptyTexture_ = 0;
    vao_ = 0;
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    window_ = nullptr;
    bound_ = Bindings{};
  }

  bool HasDevice() const override { return context_ != nullptr; }

  void Present() override {
    if (context_ == nullptr) return;
    SDL_GL_SwapWindow(window_);
    // On SDL's offscreen driver (EGL pbuffers) a swap neither waits for the frame nor
    // flushes it, so llvmpipe queues frame after frame and memory grows without bound.
    // Finishing here keeps headless runs at one frame in flight, as a display would.
    if (offscreenDriver_) glFinish();
  }

  // In full screen the window keeps the desktop size, so only a windowed window is resized; the
  // result is true either way while there is a window.
  bool ResizeTarget(int32_t width, int32_t height) override {
    if (window_ == nullptr) return false;
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0) SDL_SetWindowSize(window_, width, height);
    return true;
  }

  // Only records the size, since the back buffer belongs to the window and follows it. The values
  // feed SetViewport and ReadBackBuffer.
  bool ResizeBuffers(int32_t width, int32_t height) override {
    if (context_ == nullptr) return false;
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    return true;
  }

  bool SetFullScreenState(bool on) override {
    if (window_ == nullptr) return false;
    // Desktop full screen keeps the display mode and stretches the window over it, so the back
    // buffer follows the desktop size.
    return SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
  }

  bool FullScreenState() override {
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  }

  // Needs a colour target. The image is zero-filled first. For a height of 5, the loop swaps rows
  // 0 and 4 and rows 1 and 3, and leaves row 2 alone. A read error shows only in the return value.
  bool ReadBackBuffer(Image& image) override {
    if (context_ == nullptr || !targets_) return false;
    image.width = width_;
    image.height = height_;
    image.rgba.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // OpenGL returns the bottom row first.
    const size_t row = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> swap(row);
    for (int32_t y = 0; y < height_ / 2; ++y) {
      uint8_t* a = image.rgba.data() + row * y;
      uint8_t* b = image.rgba.data() + row * (height_ - 1 - y);
      std::memcpy(swap.data(), a, row);
      std::memcpy(a, b, row);
      std::memcpy(b, swap.data(), row);
    }
    return NoGlError();
  }

  std::string Describe() override {
    if (context_ == nullptr) return "OpenGL (no device)";
    // The result reads "renderer | version", with "?" for a string the driver does not give.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(renderer ? renderer : "?") + " | " + (version ? version : "?");
  }

  // [SECTION] States and resources

  GpuHandle CreateDepthStencilState(const DepthStencilDesc& desc) override {
    // State objects hold only their descriptor and no GL name. ApplyDepthStencil, ApplyBlend and
    // BindRasterizerState turn the descriptor into GL calls at bind time.
    if (context_ == nullptr) return kNoGpuObject;
    Object o{Kind::DepthStencil};
    o.depthStencil = desc;
    return Add(std::move(o));
  }

  GpuHandle CreateRasterizerState(const RasterizerDesc& desc) override {
    if (context_ == nullptr) return kNoGpuObject;
    Object o{Kind::Rasterizer};
    o.rasterizer = desc;
    return Add(std::move(o));
  }

  GpuHandle CreateBlendState(const BlendDesc& desc) override {
    if (context_ == nullptr) return kNoGpuObject;
    Object o{Kind::Blend};
    o.blend = desc;
    return Add(std::move(o));
  }

  // Samplers are real GL sampler objects, so while bound they override the filtering and wrapping
  // a texture carries itself.
  GpuHandle CreateSampler(const SamplerDesc& desc) override {
    if (context_ == nullptr) return kNoGpuObject;
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    // Point maps to nearest and Linear to linear, for both minification and magnification. No
    // mipmap filter is used, since textures have only level 0.
    const GLint filter = desc.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
    auto wrap = [](AddressMode m) { return m == AddressMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT; };
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap(desc.addressU));
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap(desc.addressV));
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_R, wrap(desc.addressW));
    glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, desc.minLod);
    glSamplerParameterf(sampler, GL_TEXTURE_MAX_LOD, desc.maxLod);
    if (!NoGlError()) {
      glDeleteSamplers(1, &sampler);
      return kNoGpuObject;
    }
    Object o{Kind::Sampler};
    o.name = sampler;
    return Add(std::move(o));
  }

  GpuHandle CreateBuffer(BufferUse use, size_t bytes, const void* initial, bool dynamic) override {
    if (context_ == nullptr || bytes == 0) return kNoGpuObject;
    // Constant buffers get no GL name. Their contents live in `shadow`, and UpdateBuffer bumps
    // `version` so StreamConstants knows to copy them again. A null `initial` leaves them zeroed.
    if (use == BufferUse::Constant) {
      // Kept here and streamed to the GPU when a draw needs the new contents.
      Object o{Kind::Buffer};
      o.use = use;
      o.bytes = bytes;
      o.shadow.assign(bytes, 0);
      if (initial != nullptr) std::memcpy(o.shadow.data(), initial, bytes);
      return Add(std::move(o));
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    // Created through the copy target so the vertex array's index binding stays as it is.
    glBindBuffer(GL_COPY_WRITE_BUFFER, buffer);
    // glBufferData with a null pointer would leave the contents undefined, so a zero vector is
    // uploaded to keep the interface's zero-filled promise.
    std::vector<uint8_t> zeros;
    if (initial == nullptr) {
      zeros.assign(bytes, 0);
      initial = zeros.data();
    }
    // `dynamic` only selects the usage hint; UpdateBuffer writes either kind.
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(bytes), initial, dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
    if (!NoGlError()) {
      glDeleteBuffers(1, &buffer);
      return kNoGpuObject;
    }
    Object o{Kind::Buffer};
    o.name = buffer;
    o.use = use;
    o.bytes = bytes;
    return Add(std::move(o));
  }

  GpuHandle CreateShader(ShaderStage stage, const std::string& source, const std::vector<std::string>& constantSlots,
                         std::string& error) override {
    if (context_ == nullptr) {
      error = "no device";
      return kNoGpuObject;
    }
    const GLuint shader = glCreateShader(stage == ShaderStage::Vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
      GLint length = 0;
      glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
      // The string has at least one byte so data() is writable even when the driver reports no
      // log. Assigning through c_str() drops the trailing null.
      std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
      glGetShaderInfoLog(shader, length, nullptr, log.data());
      error = log.c_str();
      glDeleteShader(shader);
      return kNoGpuObject;
    }
    Object o{Kind::Shader};
    o.name = shader;
    o.stage = stage;
    // Kept for Program, which binds the named uniform blocks when the pair links.
    o.constantSlots = constantSlots;
    return Add(std::move(o));
  }

  // Only checks that the handle names a vertex shader; the layout stores just the attributes.
  // ApplyVertexInput reads them from the bound vertex buffer at draw time.
  GpuHandle CreateInputLayout(GpuHandle vertexShader, const std::vector<VertexAttribute>& attributes) override {
    const Object* vs = Find(vertexShader, Kind::Shader);
    if (vs == nullptr || vs->stage != ShaderStage::Vertex || attributes.empty()) return kNoGpuObject;
    Object o{Kind::InputLayout};
    o.attributes = attributes;
    return Add(std::move(o));
  }

  GpuHandle CreateTexture(const Image& image) override {
    if (context_ == nullptr || image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
      return kNoGpuObject;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows go up top first, so texture coordinate (0, 0) is the image's top-left.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Restore what slot 0 had bound.
    const Object* previous = Find(bound_.textures[0], Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, previous ? previous->name : emptyTexture_);
    if (!NoGlError()) {
      glDeleteTextures(1, &texture);
      return kNoGpuObject;
    }
    Object o{Kind::Texture};
    o.name = texture;
    return Add(std::move(o));
  }

  // Handle 0 and out-of-range handles are ignored. Without a context, only the table entry is
  // freed. A slot goes on freeSlots_ once: releasing it again finds Kind::Free and pushes no
  // duplicate.
  void Release(GpuHandle handle) override {
    if (handle == kNoGpuObject || handle > objects_.size()) return;
    Object& o = objects_[handle - 1];
    if (context_ != nullptr) {
      switch (o.kind) {
        case Kind::Sampler: glDeleteSamplers(1, &o.name); break;
        case Kind::Buffer: glDeleteBuffers(1, &o.name); break;
        case Kind::Texture: glDeleteTextures(1, &o.name); break;
        case Kind::Shader: {
          glDeleteShader(o.name);
          // Programs built from this shader go with it.
          for (auto it = programs_.begin(); it != programs_.end();) {
            if (it->first.first == handle || it->first.second == handle) {
              if (it->second != 0) glDeleteProgram(it->second);
              it = programs_.erase(it);
            } else {
              ++it;
            }
          }
          break;
        }
        default: break;
      }
    }
    if (o.kind != Kind::Free) freeSlots_.push_back(handle);
    o = Object{Kind::Free};
  }

  // [SECTION] Binding and drawing

  void Clear(const float rgba[4], float depth, uint8_t stencil) override {
    if (context_ == nullptr || !targets_) return;
    // Clears write through the masks, so open them, then put the bound states back.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(rgba[0], rgba[1], rgba[2], rgba[3]);
    glClearDepth(depth);
    glClearStencil(stencil);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    ApplyDepthStencil();
    ApplyBlend();
  }

  void SetViewport(const Viewport& v) override {
    if (context_ == nullptr) return;
    // The engine's viewport counts y from the top; OpenGL's from the bottom.
    const float glY = static_cast<float>(height_) - (v.y + v.height);
    // Example: with height_ 768, v.y 100 and v.height 200, glY is 768 - 300 = 468. Fractional
    // coordinates are truncated by the casts.
    glViewport(static_cast<GLint>(v.x), static_cast<GLint>(glY), static_cast<GLsizei>(v.width),
               static_cast<GLsizei>(v.height));
    glDepthRange(v.minDepth, v.maxDepth);
  }

  // Recorded even without a context. The reference is stored with the state so Clear can re-apply
  // both after opening the masks.
  void BindDepthStencilState(GpuHandle state, uint32_t stencilRef) override {
    bound_.depthStencil = state;
    bound_.stencilRef = stencilRef;
    ApplyDepthStencil();
  }

  void BindRasterizerState(GpuHandle state) override {
    if (context_ == nullptr) return;
    const Object* o = Find(state, Kind::Rasterizer);
    // Without a known state, the default is back-face culling with clockwise fronts, not
    // RasterizerDesc's own defaults. The state is applied at once and not recorded in bound_.
    const RasterizerDesc desc = o ? o->rasterizer : RasterizerDesc{.cull = CullMode::Back, .frontCounterClockwise = false};
    glPolygonMode(GL_FRONT_AND_BACK, desc.fill == FillMode::Solid ? GL_FILL : GL_LINE);
    if (desc.cull == CullMode::None) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glCullFace(desc.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    }
    glFrontFace(desc.frontCounterClockwise ? GL_CCW : GL_CW);
    // Turning depth clipping off enables depth clamping, so geometry beyond the near and far
    // planes is clamped to them instead of cut.
    if (desc.depthClip) {
      glDisable(GL_DEPTH_CLAMP);
    } else {
      glEnable(GL_DEPTH_CLAMP);
    }
  }

  void BindBlendState(GpuHandle state) override {
    bound_.blend = state;
    ApplyBlend();
  }

  // Only recorded; DrawIndexed looks up, or links, the program for the pair.
  void BindShader(ShaderStage stage, GpuHandle shader) override {
    (stage == ShaderStage::Vertex ? bound_.vertexShader : bound_.pixelShader) = shader;
  }

  // The dirty flag is set only on a real change, so vertex input is re-specified at the next draw
  // only when the layout, the buffer or the stride differs.
  void BindInputLayout(GpuHandle layout) override {
    if (bound_.layout != layout) bound_.vertexInputDirty = true;
    bound_.layout = layout;
  }

  void BindVertexBuffer(GpuHandle buffer, uint32_t stride) override {
    if (bound_.vertexBuffer != buffer || bound_.stride != stride) bound_.vertexInputDirty = true;
    bound_.vertexBuffer = buffer;
    bound_.stride = stride;
  }

  // Goes straight into GL: the element-array binding is vertex-array state, and the single vertex
  // array stays bound. An unknown handle unbinds, and DrawIndexed then draws nothing.
  void BindIndexBuffer(GpuHandle buffer, IndexFormat format) override {
    bound_.indexFormat = format;
    if (context_ == nullptr) return;
    const Object* o = Find(buffer, Kind::Buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, o ? o->name : 0);
    bound_.indexBuffer = o ? buffer : kNoGpuObject;
  }

  // Setting the version to 0 forces the next draw to stream this buffer into the binding, because
  // object versions start at 1 and only grow. Unknown handles clear the binding.
  void BindConstantBuffer(ShaderStage stage, uint32_t slot, GpuHandle buffer) override {
    const uint32_t binding = (stage == ShaderStage::Pixel ? kPixelSlotBase : 0) + slot;
    if (binding >= kConstantBindings) return;
    bound_.constants[binding] = Find(buffer, Kind::Buffer) ? buffer : kNoGpuObject;
    bound_.constantVersions[binding] = 0;
  }

  // Unknown or 0 handles bind the transparent empty texture, so sampling reads transparent black
  // instead of opaque black.
  void BindTexture(uint32_t slot, GpuHandle texture) override {
    if (context_ == nullptr || slot >= kMaxTextureSlots) return;
    const Object* o = Find(texture, Kind::Texture);
    bound_.textures[slot] = o ? texture : kNoGpuObject;
    glActiveTexture(GL_TEXTURE0 + slot);
    glBindTexture(GL_TEXTURE_2D, o ? o->name : emptyTexture_);
  }

  // An unknown or 0 handle unbinds the sampler object, and the texture's own parameters apply
  // again (nearest filtering, as CreateTexture sets).
  void BindSampler(uint32_t slot, GpuHandle sampler) override {
    if (context_ == nullptr || slot >= kMaxTextureSlots) return;
    const Object* o = Find(sampler, Kind::Sampler);
    glBindSampler(slot, o ? o->name : 0);
  }

  // Writes are clamped to the buffer's size. Constant buffers change only their CPU copy and
  // version. Other buffers are written through the copy target, which leaves the vertex array's
  // index binding alone.
  void UpdateBuffer(GpuHandle buffer, const void* data, size_t bytes) override {
    if (context_ == nullptr || data == nullptr || bytes == 0) return;
    if (buffer == kNoGpuObject || buffer > objects_.size()) return;
    Object& o = objects_[buffer - 1];
    if (o.kind != Kind::Buffer) return;
    if (o.use == BufferUse::Constant) {
      std::memcpy(o.shadow.data(), data, std::min(bytes, o.bytes));
      ++o.version;
      return;
    }
    glBindBuffer(GL_COPY_WRITE_BUFFER, o.name);
    glBufferSubData(GL_COPY_WRITE_BUFFER, 0, static_cast<GLsizeiptr>(std::min(bytes, o.bytes)), data);
  }

  // Order: make the pair's program current, re-specify vertex input if it is dirty, then stream
  // constants, so the uniform bindings hold the current versions at the draw. A missing index
  // buffer, a failed link or incomplete vertex input skips the draw silently.
  void DrawIndexed(uint32_t indexCount, uint32_t firstIndex) override {
    if (context_ == nullptr || indexCount == 0 || bound_.indexBuffer == kNoGpuObject) return;
    const GLuint program = Program(bound_.vertexShader, bound_.pixelShader);
    if (program == 0) return;
    if (program != bound_.program) {
      glUseProgram(program);
      bound_.program = program;
    }
    if (bound_.vertexInputDirty && !ApplyVertexInput()) return;
    StreamConstants();
    const bool wide = bound_.indexFormat == IndexFormat::U32;
    // A byte offset into the bound element buffer: firstIndex 6 starts 12 bytes in with 16-bit
    // indices and 24 bytes in with 32-bit indices.
    const size_t offset = static_cast<size_t>(firstIndex) * (wide ? 4 : 2);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(offset));
  }

 private:
  // [SECTION] Object table

  enum class Kind : uint8_t { Free, DepthStencil, Rasterizer, Blend, Sampler, Buffer, Shader, InputLayout, Texture };

  // One record serves every kind; only the fields matching `kind` mean anything. Release resets a
  // freed entry to a default Object of Kind::Free.
  struct Object {
    Kind kind = Kind::Free;
    GLuint name = 0;
    BufferUse use = BufferUse::Vertex;
    size_t bytes = 0;
    ShaderStage stage = ShaderStage::Vertex;
    std::vector<std::string> constantSlots;
    std::vector<VertexAttribute> attributes;
    // Constant buffers: their contents, and a count of updates (0: never streamed).
    std::vector<uint8_t> shadow;
    // Starts at 1 so that it differs from a fresh binding's version of 0.
    uint64_t version = 1;
    DepthStencilDesc depthStencil;
    RasterizerDesc rasterizer;
    BlendDesc blend;
  };

  // What the engine has bound, as handles. GL is brought up to date either at once (states, index
  // buffer, textures) or at draw time (program, vertex input, constants).
  struct Bindings {
    GpuHandle depthStencil = kNoGpuObject;
    uint32_t stencilRef = 0;
    GpuHandle blend = kNoGpuObject;
    GpuHandle vertexShader = kNoGpuObject;
    GpuHandle pixelShader = kNoGpuObject;
    GpuHandle layout = kNoGpuObject;
    GpuHandle vertexBuffer = kNoGpuObject;
    uint32_t stride = 0;
    GpuHandle indexBuffer = kNoGpuObject;
    IndexFormat indexFormat = IndexFormat::U16;
    GpuHandle textures[kMaxTextureSlots] = {};
    // The GL program in use, so DrawIndexed skips redundant glUseProgram calls and Program can
    // restore it after setting sampler uniforms.
    GLuint program = 0;
    // Starts true so the first draw always specifies vertex input.
    bool vertexInputDirty = true;
    GpuHandle constants[kConstantBindings] = {};
    // The version of each bound constant buffer that the binding's stream range holds.
    uint64_t constantVersions[kConstantBindings] = {};
    // Bit n is set while attribute location n is enabled in GL, so ApplyVertexInput can disable
    // the ones a new layout no longer uses.
    uint32_t enabledAttributes = 0;
  };

  static bool Fail(std::string& error, const char* why) {
    error = why;
    return false;
  }

  // Reuses the most recently freed slot first, otherwise appends, so a handle is always its index
  // + 1 and never 0. Example: after handle 3 of 5 is released, the next object gets 3.
  GpuHandle Add(Object o) {
    if (!freeSlots_.empty()) {
      const GpuHandle h = freeSlots_.back();
      freeSlots_.pop_back();
      objects_[h - 1] = std::move(o);
      return h;
    }
    objects_.push_back(std::move(o));
    return static_cast<GpuHandle>(objects_.size());
  }

  // Gives null for 0, for out-of-range or freed handles, and for a handle of another kind.
  const Object* Find(GpuHandle h, Kind kind) const {
    if (h == kNoGpuObject || h > objects_.size()) return nullptr;
    const Object& o = objects_[h - 1];
    return o.kind == kind ? &o : nullptr;
  }

  // Runs on bind and after Clear. Both faces share one reference and one read mask, and the
  // stencil write mask is set only while the stencil test is on.
  void ApplyDepthStencil() {
    if (context_ == nullptr) return;
    const Object* o = Find(bound_.depthStencil, Kind::DepthStencil);
    // Unbound means the default state: depth test less-than with writes, no stencil.
    const DepthStencilDesc desc = o ? o->depthStencil : DepthStencilDesc{};
    if (desc.depthTest) {
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(ToGl(desc.depthFunc));
    } else {
      glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(desc.depthWrite ? GL_TRUE : GL_FALSE);
    if (desc.stencil) {
      glEnable(GL_STENCIL_TEST);
      const GLint ref = static_cast<GLint>(bound_.stencilRef);
      glStencilFuncSeparate(GL_FRONT, ToGl(desc.front.func), ref, desc.stencilReadMask);
      glStencilFuncSeparate(GL_BACK, ToGl(desc.back.func), ref, desc.stencilReadMask);
      glStencilOpSeparate(GL_FRONT, ToGl(desc.front.fail), ToGl(desc.front.depthFail), ToGl(desc.front.pass));
      glStencilOpSeparate(GL_BACK, ToGl(desc.back.fail), ToGl(desc.back.depthFail), ToGl(desc.back.pass));
      glStencilMask(desc.stencilWriteMask);
    } else {
      glDisable(GL_STENCIL_TEST);
    }
  }

  // An unbound state means BlendDesc's defaults: no alpha-to-coverage, no blending, and all four
  // colour channels written.
  void ApplyBlend() {
    if (context_ == nullptr) return;
    const Object* o = Find(bound_.blend, Kind::Blend);
    const BlendDesc desc = o ? o->blend : BlendDesc{};
    if (desc.alphaToCoverage) {
      glEnable(GL_SAMPLE_ALPHA_TO_COVERAGE);
    } else {
      glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
    }
    if (desc.enable) {
      glEnable(GL_BLEND);
      glBlendFuncSeparate(ToGl(desc.srcColor), ToGl(desc.destColor), ToGl(desc.srcAlpha), ToGl(desc.destAlpha));
      glBlendEquationSeparate(ToGl(desc.colorOp), ToGl(desc.alphaOp));
    } else {
      glDisable(GL_BLEND);
    }
    glColorMask((desc.writeMask & kWriteRed) != 0, (desc.writeMask & kWriteGreen) != 0,
                (desc.writeMask & kWriteBlue) != 0, (desc.writeMask & kWriteAlpha) != 0);
  }

  // Fails and leaves the flag dirty when the layout or the vertex buffer is unknown, so the draw
  // is skipped and tried again next time. Each attribute reads `floats` floats at `offset` within
  // a vertex `stride` bytes long, from the buffer bound to GL_ARRAY_BUFFER when the pointer is
  // set.
  bool ApplyVertexInput() {
    const Object* layout = Find(bound_.layout, Kind::InputLayout);
    const Object* buffer = Find(bound_.vertexBuffer, Kind::Buffer);
    if (layout == nullptr || buffer == nullptr) return false;
    glBindBuffer(GL_ARRAY_BUFFER, buffer->name);
    uint32_t enabled = 0;
    for (const VertexAttribute& a : layout->attributes) {
      glEnableVertexAttribArray(a.location);
      glVertexAttribPointer(a.location, static_cast<GLint>(a.floats), GL_FLOAT, GL_FALSE,
                            static_cast<GLsizei>(bound_.stride), reinterpret_cast<const void*>(size_t{a.offset}));
      enabled |= 1u << a.location;
    }
    // Only locations below 16 are checked. A location the previous layout enabled and this one
    // lacks is turned off: previous bits 0b111 and new bits 0b011 disable location 2.
    for (uint32_t location = 0; location < 16; ++location) {
      if ((bound_.enabledAttributes & (1u << location)) != 0 && (enabled & (1u << location)) == 0) {
        glDisableVertexAttribArray(location);
      }
    }
    bound_.enabledAttributes = enabled;
    bound_.vertexInputDirty = false;
    return true;
  }

  // [SECTION] Constant stream
  //
  // Sprites update their constants before every draw. Rewriting a buffer that queued
  // draws still read makes a driver wait for them (Mesa's llvmpipe renders everything
  // queued so far), so each new version of a constant buffer is appended to one large
  // buffer instead, without synchronising, and bound there by range. When the stream is
  // full it gets fresh storage and every binding is written again.
  void StreamConstants() {
    // First pass: the total aligned size of every bound buffer whose streamed version is stale.
    // Two stale 64-byte buffers at an alignment of 256 need 512 bytes.
    size_t needed = 0;
    for (uint32_t b = 0; b < kConstantBindings; ++b) {
      const Object* o = Find(bound_.constants[b], Kind::Buffer);
      if (o != nullptr && bound_.constantVersions[b] != o->version) needed += AlignUp(o->bytes);
    }
    if (needed == 0) return;
    glBindBuffer(GL_COPY_WRITE_BUFFER, constantStream_);
    // When the stale buffers would run past the end, glBufferData with null gives fresh storage,
    // so draws still reading old ranges are left alone. Every binding's version is then cleared,
    // so all bound buffers are written into the new storage, not just the stale ones.
    if (AlignUp(streamOffset_) + needed > kConstantStreamBytes) {
      glBufferData(GL_COPY_WRITE_BUFFER, kConstantStreamBytes, nullptr, GL_STREAM_DRAW);
      streamOffset_ = 0;
      for (uint64_t& version : bound_.constantVersions) version = 0;
    }
    for (uint32_t b = 0; b < kConstantBindings; ++b) {
      const Object* o = Find(bound_.constants[b], Kind::Buffer);
      if (o == nullptr || bound_.constantVersions[b] == o->version) continue;
      const size_t offset = AlignUp(streamOffset_);
      // A buffer that would not fit ends the pass; the rest of the bindings stay stale and are
      // tried at the next draw.
      if (offset + o->bytes > kConstantStreamBytes) break;
      void* target = glMapBufferRange(GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(offset),
                                      static_cast<GLsizeiptr>(o->bytes),
                                      GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
      // A failed map leaves that binding stale, so it is tried again at the next draw.
      if (target == nullptr) continue;
      std::memcpy(target, o->shadow.data(), o->bytes);
      glUnmapBuffer(GL_COPY_WRITE_BUFFER);
      glBindBufferRange(GL_UNIFORM_BUFFER, b, constantStream_, static_cast<GLintptr>(offset),
                        static_cast<GLsizeiptr>(o->bytes));
      bound_.constantVersions[b] = o->version;
      streamOffset_ = offset + o->bytes;
    }
  }

  // Rounds up to a multiple of streamAlignment_: with 256, 0 stays 0, 1 becomes 256 and 257
  // becomes 512.
  size_t AlignUp(size_t n) const { return (n + streamAlignment_ - 1) / streamAlignment_ * streamAlignment_; }

  // The program for a vertex and pixel shader pair, linked on first use. A pair that
  // fails to link is remembered as 0 and reported once.
  GLuint Program(GpuHandle vs, GpuHandle ps) {
    const auto key = std::make_pair(vs, ps);
    // A cached 0 is returned as well, so a pair that failed is neither linked again nor reported
    // again.
    if (auto it = programs_.find(key); it != programs_.end()) return it->second;
    const Object* v = Find(vs, Kind::Shader);
    const Object* p = Find(ps, Kind::Shader);
    GLuint program = 0;
    // Unknown handles, or handles of the wrong stages, cache 0 without a message.
    if (v != nullptr && p != nullptr && v->stage == ShaderStage::Vertex && p->stage == ShaderStage::Pixel) {
      program = glCreateProgram();
      glAttachShader(program, v->name);
      glAttachShader(program, p->name);
      glLinkProgram(program);
      GLint ok = GL_FALSE;
      glGetProgramiv(program, GL_LINK_STATUS, &ok);
      if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        std::fprintf(stderr, "Error: shaders do not link: %s\n", log);
        glDeleteProgram(program);
        program = 0;
      } else {
        BindSlots(program, v->constantSlots, 0);
        BindSlots(program, p->constantSlots, kPixelSlotBase);
        // glUniform1i sets uniforms of the current program, so the new program is made current
        // briefly and bound_.program is then restored.
        glUseProgram(program);
        // Samplers named Texture0..Texture3 read texture slots 0..3.
        for (uint32_t i = 0; i < kMaxTextureSlots; ++i) {
          const std::string name = "Texture" + std::to_string(i);
          const GLint location = glGetUniformLocation(program, name.c_str());
          if (location >= 0) glUniform1i(location, static_cast<GLint>(i));
        }
        glUseProgram(bound_.program);
      }
    }
    programs_[key] = program;
    return program;
  }

  // Slot i of a stage's list maps to uniform-block binding base + i. That is the binding
  // BindConstantBuffer records for that stage and slot, and the one StreamConstants binds a range
  // to.
  static void BindSlots(GLuint program, const std::vector<std::string>& slots, GLuint base) {
    for (size_t i = 0; i < slots.size(); ++i) {
      const GLuint index = glGetUniformBlockIndex(program, slots[i].c_str());
      // A block the shader does not use is optimised away; that is not an error.
      if (index != GL_INVALID_INDEX) glUniformBlockBinding(program, index, base + static_cast<GLuint>(i));
    }
  }

  SDL_Window* window_ = nullptr;
  // True on SDL's offscreen video driver; Present then finishes each frame before returning.
  bool offscreenDriver_ = false;
  SDL_GLContext context_ = nullptr;
  int32_t width_ = 1;
  int32_t height_ = 1;
  GLuint vao_ = 0;
  GLuint constantStream_ = 0;
  GLuint emptyTexture_ = 0;
  // Byte position where the next constant-buffer version goes in the stream; reset to 0 whenever
  // the storage is replaced.
  size_t streamOffset_ = 0;
  // 256 until CreateDevice reads the driver's alignment.
  size_t streamAlignment_ = 256;
  // Set by CreateColorTarget and cleared by ReleaseTargets and DestroyDevice; Clear and
  // ReadBackBuffer do nothing without it.
  bool targets_ = false;
  std::vector<Object> objects_;
  // Released handles waiting for Add to reuse them, the most recent at the back.
  std::vector<GpuHandle> freeSlots_;
  // Linked programs keyed by the (vertex, pixel) handle pair; 0 marks a pair that could not be
  // linked.
  std::map<std::pair<GpuHandle, GpuHandle>, GLuint> programs_;
  Bindings bound_;
};

}  // namespace

// Returns a backend with no device; CreateDevice must run on a window made for OpenGL before
// anything draws.
std::unique_ptr<Gpu> CreateGlGpu() { return std::make_unique<GlGpu>(); }

}  // namespace TarnEngine::Platform
