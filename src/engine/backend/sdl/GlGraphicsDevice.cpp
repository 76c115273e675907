// OpenGL draw-list execution.
#include "engine/backend/sdl/GlGraphicsDevice.h"

// Draws a DrawList with OpenGL into an offscreen framebuffer, then copies it to the window and
// swaps. Render walks the passes: triangles and text pile up in one shared batch, which Flush
// draws when texture or state changes, a mesh comes or the pass ends. Textures, meshes and
// rasterised strings are uploaded on first use and kept in maps that CollectGarbage thins out. The
// GL context has to be current throughout, including for Shutdown. The define must come before the
// GL header, which declares its function prototypes only when it is set.
#define GL_GLEXT_PROTOTYPES 1
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include <GL/glcorearb.h>
#include <SDL.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/sdl/TtfFontCache.h"
#include "engine/backend/sdl/TtfFontRasterizer.h"
#include "engine/core/Log.h"

namespace engine::sdl {

// GL objects for one Mesh. A version that differs from the mesh's means the upload is stale; the
// weak owner shows when the mesh is gone without keeping it alive.
struct GlGraphicsDevice::GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  std::uint64_t version = 0;
  std::weak_ptr<const Mesh> owner;
};

// Same scheme as GpuMesh: version detects changed pixels, owner detects a texture that no longer
// exists.
struct GlGraphicsDevice::GpuTexture {
  GLuint name = 0;
  std::uint64_t version = 0;
  std::weak_ptr<const Texture> owner;
};

// A rasterised string has no owner to watch, so its age since lastUsedFrame decides when it goes.
struct GlGraphicsDevice::GpuText {
  GLuint name = 0;
  int width = 0, height = 0;
  int pixelSize = 0;
  std::int64_t lastUsedFrame = 0;
};

// Consecutive triangles that share every piece of GL state, drawn with one call.
struct GlGraphicsDevice::Batch {
  // State and texture mean something only while vertices is not empty; the first command after a
  // flush overwrites both.
  DrawState state;
  GLuint texture = 0;
  std::vector<Vertex2D> vertices;
  std::vector<std::uint32_t> indices;
};

namespace {

static_assert(std::is_standard_layout_v<Vertex2D>, "Vertex2D is uploaded as raw bytes");

// Ids shared by every device in the process, so a backendId set by one device never names a
// different object in another.
std::atomic<std::uint32_t> gNextBackendId{1};

constexpr std::int64_t kGarbageEveryFrames = 120;
// Counted in rendered frames: 300 is about five seconds at 60 frames per second.
constexpr std::int64_t kTextIdleFrames = 300;
// Reaching this count triggers a collection, but strings drawn in the current frame are kept, so
// one frame can go beyond it.
constexpr std::size_t kMaxCachedTexts = 2048;

// The bodies carry no version line because LinkProgram puts ShaderHeader in front. Locations 0, 1
// and 2 must match the attribute pointers set in MeshFor.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

// Lambert with the ambient term as the floor: fully lit faces show the plain colour, faces
// turned away show colour × ambient.
const char* kMeshFragment = R"(
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
  vec4 c = uColor * texture(uTex, vUv);
  if (uLit != 0) {
    float d = max(dot(normalize(vNormal), -uLightDir), 0.0);
    c.rgb *= uAmbient + (vec3(1.0) - uAmbient) * d;
  }
  fragColor = c;
}
)";

// Positions arrive with the model transform already applied, so only view and projection are left.
// The locations must match the stream layout set in Init.
const char* kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Masks keep texels of alpha 0.5 and above (the texture's alpha, not the tint's), so a round
// mask sprite marks a round shape.
const char* kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform float uAlphaClip;
out vec4 fragColor;
void main() {
  vec4 t = texture(uTex, vUv);
  if (t.a < uAlphaClip) discard;
  fragColor = t * vColor;
}
)";

// GLSL ES 3.00 guarantees highp in fragment shaders; mediump (as little as 16 bits on phone
// GPUs) would smear texture coordinates across wide text and atlas textures.
std::string ShaderHeader(bool gles) {
  // The version directive has to come first in the source. The ES fragment language has no default
  // float precision, so the header must state one.
  return gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

const char* GlErrorName(GLenum code) {
  switch (code) {
    case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION: return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
    default: return "an unknown OpenGL error";
  }
}

// Every error raised since the last call, named and comma separated; empty when there was none.
// GL keeps one flag per error kind, so a few calls empty it.
std::string TakeGlErrors() {
  std::string names;
  // The bound keeps the loop finite even if glGetError keeps returning an error, as it may without
  // a working context.
  for (int i = 0; i < 8; ++i) {
    const GLenum code = glGetError();
    if (code == GL_NO_ERROR) break;
    if (!names.empty()) names += ", ";
    names += GlErrorName(code);
  }
  return names;
}

// Returns 0 and fills `error` on failure, with the shader object already deleted. On success the
// caller owns the shader.
GLuint CompileShader(GLenum type, const char* name, const std::string& source, std::string& error) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // GL cuts the log to this buffer and terminates it, so a very long message loses its end.
    char log[1024] = {0};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("the ") + name + " shader does not compile: " + log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// Builds a program from two bodies that share one header. Each failure path deletes what was
// created so far and returns 0, leaving the reason in `error`.
GLuint LinkProgram(const char* name, bool gles, const char* vertexBody, const char* fragmentBody, std::string& error) {
  const std::string header = ShaderHeader(gles);
  const std::string vertexName = std::string(name) + " vertex";
  const std::string fragmentName = std::string(name) + " fragment";
  GLuint vs = CompileShader(GL_VERTEX_SHADER, vertexName.c_str(), header + vertexBody, error);
  if (!vs) return 0;
  GLuint fs = CompileShader(GL_FRAGMENT_SHADER, fragmentName.c_str(), header + fragmentBody, error);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion here and go away with the program, so no handles
  // need to be kept.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {0};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    error = std::string("the ") + name + " shaders do not link: " + log;
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

// Expects an image that passes ValidImage, because GL reads width × height × 4 bytes from the
// pointer. The caller owns the returned name, and the texture stays bound.
GLuint MakeTexture(const Image& image, TextureFilter filter) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  const GLint f = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : f);
  // Magnification has no mipmap modes, so a Mipmapped texture uses plain linear filtering here and
  // trilinear filtering when shrunk.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
  // Clamping stops linear filtering from blending in texels of the opposite edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Image rows run top to bottom and v grows downwards, so row 0 goes to t = 0 unchanged.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  if (filter == TextureFilter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
  return name;
}

// The byte count must match exactly: a 2 by 3 image needs 24. Uploading a shorter buffer would
// read past its end.
bool ValidImage(const Image& image) {
  return !image.empty() &&
         image.pixels.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
}

// Compares the fields that ApplyState reads. A field added there must be added here too, or
// triangles with different state would merge into one draw.
bool SameState(const DrawState& a, const DrawState& b) {
  return a.scissor == b.scissor && a.stencil == b.stencil && a.stencilRef == b.stencilRef && a.blend == b.blend &&
         a.depthTest == b.depthTest && a.depthWrite == b.depthWrite;
}

}  // namespace

// Needs a context that is already current. When Init fails, the unique_ptr destroys the device,
// and Shutdown releases whatever had been created.
std::unique_ptr<GlGraphicsDevice> GlGraphicsDevice::Create(SDL_Window* window, std::shared_ptr<TtfFontCache> fonts,
                                                           std::string& error) {
  if (!window || !SDL_GL_GetCurrentContext()) {
    error = "no current OpenGL context";
    return nullptr;
  }
  std::unique_ptr<GlGraphicsDevice> device(new GlGraphicsDevice(window, std::move(fonts)));
  if (!device->Init(error)) return nullptr;
  return device;
}

// Makes no GL calls. Without fonts rasterizer_ stays null, and AddText then warns once and draws
// nothing.
GlGraphicsDevice::GlGraphicsDevice(SDL_Window* window, std::shared_ptr<TtfFontCache> fonts)
    : window_(window), fonts_(std::move(fonts)), batch_(std::make_unique<Batch>()) {
  if (fonts_) rasterizer_ = std::make_unique<TtfFontRasterizer>(fonts_);
}

bool GlGraphicsDevice::Init(std::string& error) {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  glVersion_ = version ? version : "";
  // ES contexts begin their version string with this prefix. The flag picks the shader header here
  // and the depth clear call in Render.
  gles_ = glVersion_.rfind("OpenGL ES", 0) == 0;
  Log::Info("OpenGL context: " + (glVersion_.empty() ? std::string("unknown version") : glVersion_) + " on " +
            (renderer ? renderer : "an unknown renderer"));
  meshProgram_ = LinkProgram("mesh", gles_, kMeshVertex, kMeshFragment, error);
  // The sprite program is tried only after the mesh program links, so `error` keeps the first
  // failure.
  if (meshProgram_) spriteProgram_ = LinkProgram("sprite", gles_, kSpriteVertex, kSpriteFragment, error);
  if (!meshProgram_ || !spriteProgram_) {
    Log::Error("GlGraphicsDevice (" + glVersion_ + "): " + error);
    return false;
  }
  // A uniform the compiler dropped gives -1, which the glUniform calls silently ignore.
  meshU_.mvp = glGetUniformLocation(meshProgram_, "uMvp");
  meshU_.normalMatrix = glGetUniformLocation(meshProgram_, "uNormalMatrix");
  meshU_.color = glGetUniformLocation(meshProgram_, "uColor");
  meshU_.tex = glGetUniformLocation(meshProgram_, "uTex");
  meshU_.lit = glGetUniformLocation(meshProgram_, "uLit");
  meshU_.lightDir = glGetUniformLocation(meshProgram_, "uLightDir");
  meshU_.ambient = glGetUniformLocation(meshProgram_, "uAmbient");
  spriteU_.viewProj = glGetUniformLocation(spriteProgram_, "uViewProj");
  spriteU_.tex = glGetUniformLocation(spriteProgram_, "uTex");
  spriteU_.alphaClip = glGetUniformLocation(spriteProgram_, "uAlphaClip");

  glGenVertexArrays(1, &streamVao_);
  glGenBuffers(1, &streamVbo_);
  glGenBuffers(1, &streamIbo_);
  // The vertex array records the attribute layout and the index buffer binding, so Flush has to
  // bind only this object and the vertex buffer it refills.
  glBindVertexArray(streamVao_);
  glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                        reinterpret_cast<const void*>(offsetof(Vertex2D, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                        reinterpret_cast<const void*>(offsetof(Vertex2D, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                        reinterpret_cast<const void*>(offsetof(Vertex2D, color)));
  // Unbinding keeps later index buffer bindings from changing the stream's vertex array.
  glBindVertexArray(0);

  // Lets untextured draws use the same shaders: white times the tint gives the tint itself.
  whiteTexture_ = MakeTexture(Image(1, 1, Color::White()), TextureFilter::Point);

  int w = 0, h = 0;
  // The drawable size is in pixels, which on high-density displays can exceed the window size.
  SDL_GL_GetDrawableSize(window_, &w, &h);
  if (!EnsureTarget(w, h)) {
    error = "the offscreen framebuffer is incomplete";
    return false;
  }
  const std::string glErrors = TakeGlErrors();
  if (!glErrors.empty()) {
    error = glErrors + " while setting up on " + glVersion_;
    return false;
  }
  return true;
}

GlGraphicsDevice::~GlGraphicsDevice() { Shutdown(); }

// A null window_ marks the device as shut down, so a second call, such as the destructor's after
// an explicit one, returns at once. The GL deletes need the context, so call this before
// destroying it.
void GlGraphicsDevice::Shutdown() {
  if (!window_) return;
  window_ = nullptr;
  for (auto& [id, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  for (auto& [id, t] : textures_) glDeleteTextures(1, &t.name);
  for (auto& [key, t] : texts_) glDeleteTextures(1, &t.name);
  if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
  if (streamVao_) glDeleteVertexArrays(1, &streamVao_);
  if (streamVbo_) glDeleteBuffers(1, &streamVbo_);
  if (streamIbo_) glDeleteBuffers(1, &streamIbo_);
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
  if (depthStencilBuffer_) glDeleteRenderbuffers(1, &depthStencilBuffer_);
  if (meshProgram_) glDeleteProgram(meshProgram_);
  if (spriteProgram_) glDeleteProgram(spriteProgram_);
  meshes_.clear();
  textures_.clear();
  texts_.clear();
  whiteTexture_ = streamVao_ = streamVbo_ = streamIbo_ = fbo_ = colorBuffer_ = depthStencilBuffer_ = 0;
  meshProgram_ = spriteProgram_ = 0;
  targetWidth_ = targetHeight_ = 0;
}

void GlGraphicsDevice::Finish() {
  // Blocks until the GL commands issued so far have completed.
  if (window_) glFinish();
}

// The swap interval belongs to the current context, and the driver may refuse it; the result is
// not checked.
void GlGraphicsDevice::SetVsync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

// Keeps the offscreen target at the drawable's size. The GL names are made once, and only their
// storage is reallocated on a resize. On a size change the framebuffer is left bound.
bool GlGraphicsDevice::EnsureTarget(int width, int height) {
  // A window without area, for example a minimised one, still gets a 1 by 1 target, since
  // zero-sized attachments are incomplete.
  width = std::max(1, width);
  height = std::max(1, height);
  if (fbo_ && width == targetWidth_ && height == targetHeight_) return true;
  if (!fbo_) {
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &colorBuffer_);
    glGenRenderbuffers(1, &depthStencilBuffer_);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, depthStencilBuffer_);
  // One packed buffer serves both depth and stencil. The 8 stencil bits are why ApplyState limits
  // refs to 255.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencilBuffer_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  targetWidth_ = width;
  targetHeight_ = height;
  return complete;
}

// Clears the offscreen target, runs the passes in list order, copies the picture to the window and
// swaps. Garbage collection comes last, when no batch still refers to a texture.
void GlGraphicsDevice::Render(const DrawList& frame) {
  if (!window_) return;
  ++frames_;
  // The counters start again here, so they describe this frame alone.
  stats_ = FrameStats{};
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  if (!EnsureTarget(w, h)) {
    Log::Error("GlGraphicsDevice: the offscreen framebuffer cannot be resized; frame skipped");
    return;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  // glClear obeys the scissor and the colour, depth and stencil masks. The previous frame's last
  // draw may have left these restricted, so they are opened up first.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glViewport(0, 0, targetWidth_, targetHeight_);
  glClearColor(0, 0, 0, 1);
  // glClearDepth (double) is desktop only; OpenGL ES has the float form alone.
  if (gles_) glClearDepthf(1.0f);
  else glClearDepth(1.0);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  for (const engine::RenderPass& pass : frame.passes) RenderPass(pass, targetWidth_, targetHeight_);

  // Blits obey the scissor test as well; a rectangle left over from the last pass would crop the
  // copy.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Both rectangles have the same size, so this is a one-to-one copy of colour only.
  glBlitFramebuffer(0, 0, targetWidth_, targetHeight_, 0, 0, targetWidth_, targetHeight_, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The window's back buffer is undefined after a swap, while the offscreen target keeps its
  // picture; ReadPixels relies on that.
  SDL_GL_SwapWindow(window_);

  // A call the context rejects draws nothing and says nothing; name it once, so a driver or
  // flavour difference shows up in the log instead of as a wrong picture.
  if (!warnedGlError_) {
    const std::string glErrors = TakeGlErrors();
    if (!glErrors.empty()) {
      Log::Error("GlGraphicsDevice: " + glErrors + " while drawing frame " + std::to_string(frames_) + " on " +
                 glVersion_ + "; later errors are not reported");
      warnedGlError_ = true;
    }
  }

  if (frames_ % kGarbageEveryFrames == 0) CollectGarbage();
  // Read after collecting, so the number shows what remains cached.
  stats_.cachedTexts = static_cast<int>(texts_.size());
}

// Copies the last rendered frame into `out`, which changes only on success. Returns false before
// the first frame and after Shutdown.
bool GlGraphicsDevice::ReadPixels(Image& out) {
  if (!window_ || frames_ == 0 || !fbo_) return false;
  Image image(targetWidth_, targetHeight_);
  // An error left over from drawing is not the read's; it was reported with its frame.
  TakeGlErrors();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // RGBA / UNSIGNED_BYTE is the one pair every OpenGL ES implementation reads from an RGBA8 target.
  glReadPixels(0, 0, targetWidth_, targetHeight_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  const std::string glErrors = TakeGlErrors();
  if (!glErrors.empty()) {
    Log::Error("GlGraphicsDevice: reading the " + std::to_string(targetWidth_) + "x" + std::to_string(targetHeight_) +
               " frame back failed with " + glErrors + " on " + glVersion_);
    return false;
  }
  // GL rows run bottom to top; images top to bottom. A window is opaque, whatever alpha the
  // blending left behind.
  const std::size_t rowBytes = static_cast<std::size_t>(targetWidth_) * 4;
  std::vector<std::uint8_t> row(rowBytes);
  // Swaps rows from both ends towards the middle. At height 5, rows 0 and 4 swap, then 1 and 3,
  // and row 2 stays.
  for (int y = 0; y < targetHeight_ / 2; ++y) {
    std::uint8_t* a = image.pixels.data() + static_cast<std::size_t>(y) * rowBytes;
    std::uint8_t* b = image.pixels.data() + static_cast<std::size_t>(targetHeight_ - 1 - y) * rowBytes;
    std::memcpy(row.data(), a, rowBytes);
    std::memcpy(a, b, rowBytes);
    std::memcpy(b, row.data(), rowBytes);
  }
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  out = std::move(image);
  return true;
}

// Clears the pass's area and draws its commands in order. Triangles and text go through the batch,
// while meshes are drawn directly.
void GlGraphicsDevice::RenderPass(const engine::RenderPass& pass, int targetWidth, int targetHeight) {
  glm::ivec4 vp = pass.viewport;
  // A viewport without a positive width and height stands for the whole target.
  if (vp.z <= 0 || vp.w <= 0) vp = {0, 0, targetWidth, targetHeight};
  glViewport(vp.x, vp.y, vp.z, vp.w);

  // Clears are limited to the viewport; stencil always starts empty so masks are per pass.
  glEnable(GL_SCISSOR_TEST);
  glScissor(vp.x, vp.y, vp.z, vp.w);
  GLbitfield clear = GL_STENCIL_BUFFER_BIT;
  // The previous pass may have ended with stencil writes masked off, and then the clear would do
  // nothing.
  glStencilMask(0xFF);
  glDisable(GL_STENCIL_TEST);
  // Without a colour clear, the picture of earlier passes stays underneath.
  if (pass.clearColor) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(pass.clear.r, pass.clear.g, pass.clear.b, pass.clear.a);
    clear |= GL_COLOR_BUFFER_BIT;
  }
  if (pass.clearDepth) {
    // A cleared depth mask left by an earlier draw would block the depth clear.
    glDepthMask(GL_TRUE);
    clear |= GL_DEPTH_BUFFER_BIT;
  }
  glClear(clear);

  // Matrices apply from right to left: view first, then projection.
  const glm::mat4 viewProj = pass.projection * pass.view;
  batch_->vertices.clear();
  batch_->indices.clear();
  for (const DrawCommand& command : pass.commands) {
    if (const auto* tri = std::get_if<TriangleCommand>(&command)) {
      AddTriangles(*tri, viewProj);
    } else if (const auto* text = std::get_if<TextCommand>(&command)) {
      AddText(*text, viewProj, vp);
    } else if (const auto* mesh = std::get_if<MeshCommand>(&command)) {
      // Batched triangles that came before the mesh must reach the screen before it, or blending
      // and overlap would follow the wrong order.
      Flush(viewProj);
      DrawMesh(*mesh, pass, viewProj);
    }
  }
  // The rest is drawn with this pass's matrix; the next pass sets its own viewport and clears the
  // batch.
  Flush(viewProj);
}

// Sets each piece of state in both directions, on or off, so nothing carries over from the
// previous draw.
void GlGraphicsDevice::ApplyState(const DrawState& s) {
  if (s.scissor) {
    glEnable(GL_SCISSOR_TEST);
    // GL rejects a negative scissor size with an error; zero is valid and draws nothing.
    glScissor(s.scissor->x, s.scissor->y, std::max(0, s.scissor->z), std::max(0, s.scissor->w));
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  switch (s.blend) {
    case BlendMode::Opaque: glDisable(GL_BLEND); break;
    case BlendMode::Alpha:
      glEnable(GL_BLEND);
      // Alpha has its own factors, so the target collects coverage: 0.5 drawn over 0.5 gives 0.5 +
      // 0.5 × 0.5 = 0.75.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      // Light is added to the colour, and the target's alpha stays as it was.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
  }
  if (s.depthTest) {
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a later draw on the same surface still shows.
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  // GL writes no depth while the depth test is disabled, so depthWrite has an effect only together
  // with depthTest.
  glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
  const GLboolean showColour = s.stencil == StencilMode::WriteMask ? GL_FALSE : GL_TRUE;
  glColorMask(showColour, showColour, showColour, showColour);
  // The stencil holds 8 bits, so a ref of 300 becomes 255.
  const GLint ref = std::clamp(s.stencilRef, 0, 255);
  switch (s.stencil) {
    case StencilMode::None:
      glDisable(GL_STENCIL_TEST);
      glStencilMask(0x00);
      break;
    case StencilMode::WriteMask:
      // Masks only mark the stencil with their ref; their colour never shows.
      glEnable(GL_STENCIL_TEST);
      glStencilMask(0xFF);
      glStencilFunc(GL_ALWAYS, ref, 0xFF);
      // The mask is written only where the depth test passes too; elsewhere the old value stays.
      glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
      break;
    case StencilMode::InsideMask:
      glEnable(GL_STENCIL_TEST);
      glStencilMask(0x00);
      glStencilFunc(GL_EQUAL, ref, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      break;
    case StencilMode::OutsideMask:
      glEnable(GL_STENCIL_TEST);
      glStencilMask(0x00);
      // Each value other than ref counts as outside, which includes the cleared 0 and the refs of
      // other masks.
      glStencilFunc(GL_NOTEQUAL, ref, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      break;
  }
}

// Appends a command to the batch, flushing first if texture or state differ. Bad indices reject
// the whole command before the batch is touched.
void GlGraphicsDevice::AddTriangles(const TriangleCommand& cmd, const glm::mat4& viewProj) {
  if (cmd.vertices.empty()) return;
  const auto count = static_cast<std::uint32_t>(cmd.vertices.size());
  if (!cmd.indices.empty()) {
    const bool inRange =
        std::all_of(cmd.indices.begin(), cmd.indices.end(), [&](std::uint32_t i) { return i < count; });
    if (!inRange || cmd.indices.size() % 3 != 0) {
      if (!warnedBadIndices_) {
        Log::Error("GlGraphicsDevice: a TriangleCommand has indices out of range or not in threes; it is skipped");
        warnedBadIndices_ = true;
      }
      return;
    }
  }
  const GLuint texture = TextureFor(cmd.texture);
  Batch& b = *batch_;
  // Flushing before the new state is stored draws the waiting triangles with their own state and
  // keeps the command order.
  if (!b.vertices.empty() && (b.texture != texture || !SameState(b.state, cmd.state))) Flush(viewProj);
  b.state = cmd.state;
  b.texture = texture;
  // Indices count from the command's own first vertex. With 4 vertices already batched, index 2
  // becomes 6.
  const auto base = static_cast<std::uint32_t>(b.vertices.size());
  b.vertices.insert(b.vertices.end(), cmd.vertices.begin(), cmd.vertices.end());
  if (cmd.indices.empty()) {
    // Without indices, each three vertices form a triangle and a remainder is ignored: 7 vertices
    // give two triangles.
    for (std::uint32_t i = 0; i + 2 < count; i += 3)
      b.indices.insert(b.indices.end(), {base + i, base + i + 1, base + i + 2});
  } else {
    for (std::uint32_t i : cmd.indices) b.indices.push_back(base + i);
  }
}

// Draws each run as one textured quad holding the whole rasterised string. The raster size follows
// the size on screen, while the quad keeps its size in run units.
void GlGraphicsDevice::AddText(const TextCommand& cmd, const glm::mat4& viewProj, glm::ivec4 viewport) {
  if (cmd.runs.empty()) return;
  if (!rasterizer_) {
    if (!warnedNoFont_) {
      Log::Warning("GlGraphicsDevice: no font loaded; text is not drawn");
      warnedNoFont_ = true;
    }
    return;
  }
  // Screen pixels per unit of run space, measured along y at the command's origin, so text
  // rasterises at the size it appears on screen rather than at its canvas size.
  const glm::mat4 toClip = viewProj * cmd.model;
  float pixelsPerUnit = 1.0f;
  const glm::vec4 c0 = toClip * glm::vec4(0, 0, 0, 1);
  const glm::vec4 c1 = toClip * glm::vec4(0, 1, 0, 1);
  if (std::abs(c0.w) > 1e-6f && std::abs(c1.w) > 1e-6f) {
    // Clip space spans 2 units across the viewport, hence the factor 0.5 below. With 1080 units
    // shown on 1080 pixels, one unit is 2/1080 here and gives 1 pixel.
    const glm::vec2 d = glm::vec2(c1) / c1.w - glm::vec2(c0) / c0.w;
    const float p = glm::length(d * glm::vec2(viewport.z, viewport.w) * 0.5f);
    // A degenerate transform keeps the fallback of 1 instead of producing a zero or infinite size.
    if (std::isfinite(p) && p > 1e-4f) pixelsPerUnit = p;
  }
  for (const TextRun& run : cmd.runs) {
    // Written as a negated comparison so that a NaN size is skipped too.
    if (run.utf8.empty() || !(run.fontSize > 0)) continue;
    const float screenSize = run.fontSize * pixelsPerUnit;
    if (!std::isfinite(screenSize)) continue;
    // Whole pixel sizes let nearby scales share a cached texture. Font size 24 at 1.5 pixels per
    // unit gives 36.
    const int px = std::clamp(static_cast<int>(std::lround(screenSize)), 1, TtfFontCache::kMaxPixelSize);
    const GpuText* text = TextFor(run.utf8, px);
    if (!text) continue;
    // Texture pixels back to run units: the raster is px tall per fontSize units.
    const float unitsPerTexel = run.fontSize / static_cast<float>(px);
    // With font size 24 rasterised at 36 pixels, a texel is 2/3 of a unit, so a 90-texel texture
    // is 60 units wide.
    const float w = static_cast<float>(text->width) * unitsPerTexel;
    const float h = static_cast<float>(text->height) * unitsPerTexel;
    const glm::vec2 o = run.origin;
    // The model transform is applied here on the CPU, so runs from commands with different models
    // can share a batch.
    auto at = [&](float x, float y) { return glm::vec3(cmd.model * glm::vec4(x, y, 0, 1)); };
    Batch& b = *batch_;
    if (!b.vertices.empty() && (b.texture != text->name || !SameState(b.state, cmd.state))) Flush(viewProj);
    b.state = cmd.state;
    b.texture = text->name;
    const auto base = static_cast<std::uint32_t>(b.vertices.size());
    b.vertices.push_back({at(o.x, o.y), {0, 0}, run.color});
    b.vertices.push_back({at(o.x + w, o.y), {1, 0}, run.color});
    b.vertices.push_back({at(o.x + w, o.y + h), {1, 1}, run.color});
    b.vertices.push_back({at(o.x, o.y + h), {0, 1}, run.color});
    // Two triangles that share the diagonal from the first corner to the third.
    b.indices.insert(b.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
}

// Draws the waiting triangles in one call and empties the batch. An empty batch costs no draw
// call.
void GlGraphicsDevice::Flush(const glm::mat4& viewProj) {
  Batch& b = *batch_;
  if (b.indices.empty()) {
    b.vertices.clear();
    return;
  }
  ApplyState(b.state);
  glUseProgram(spriteProgram_);
  glUniformMatrix4fv(spriteU_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform1i(spriteU_.tex, 0);
  // Alpha is never below 0, so a threshold of -1 discards nothing; only mask draws cut at 0.5.
  glUniform1f(spriteU_.alphaClip, b.state.stencil == StencilMode::WriteMask ? 0.5f : -1.0f);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, b.texture);
  glBindVertexArray(streamVao_);
  glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
  // Respecifying the whole buffer lets the driver hand out new storage rather than wait for a draw
  // that still reads the old one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.vertices.size() * sizeof(Vertex2D)), b.vertices.data(),
               GL_STREAM_DRAW);
  // The index buffer is bound through streamVao_, so this upload needs the vertex array bound
  // above.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.indices.size() * sizeof(std::uint32_t)),
               b.indices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indices.size()), GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  ++stats_.drawCalls;
  // Clearing keeps the vectors' capacity, so later batches can reuse the memory.
  b.vertices.clear();
  b.indices.clear();
}

void GlGraphicsDevice::DrawMesh(const MeshCommand& cmd, const engine::RenderPass& pass, const glm::mat4& viewProj) {
  const GpuMesh* mesh = MeshFor(cmd.mesh);
  // The count is 0 when MeshFor dropped every triangle for bad indices.
  if (!mesh || mesh->indexCount == 0) return;
  ApplyState(cmd.state);
  const GLuint texture = cmd.texture ? TextureFor(cmd.texture) : whiteTexture_;
  const glm::mat4 mvp = viewProj * cmd.model;
  // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2 turns the
  // normal (1, 1, 0) into (0.5, 1, 0). The shader normalises the length.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(cmd.model)));
  glm::vec3 light = pass.lightDirection;
  // Normalising a zero vector would give NaN, so a missing direction falls back to light shining
  // straight down. The vector points away from the light, and the shader negates it.
  light = glm::length(light) > 1e-6f ? glm::normalize(light) : glm::vec3(0, -1, 0);
  glUseProgram(meshProgram_);
  glUniformMatrix4fv(meshU_.mvp, 1, GL_FALSE, glm::value_ptr(mvp));
  glUniformMatrix3fv(meshU_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform4f(meshU_.color, cmd.color.r, cmd.color.g, cmd.color.b, cmd.color.a);
  glUniform1i(meshU_.tex, 0);
  glUniform1i(meshU_.lit, cmd.lit ? 1 : 0);
  glUniform3f(meshU_.lightDir, light.x, light.y, light.z);
  glUniform3f(meshU_.ambient, pass.ambient.r, pass.ambient.g, pass.ambient.b);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(mesh->vao);
  glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  ++stats_.drawCalls;
}

// Returns the GL name for a texture, uploading it when it is new or its version has changed. A
// null or malformed one gives the white texture, so the draw still shows its tint.
std::uint32_t GlGraphicsDevice::TextureFor(const std::shared_ptr<const Texture>& texture) {
  if (!texture || !ValidImage(texture->image())) return whiteTexture_;
  auto it = textures_.find(texture->backendId);
  // An id alone does not prove a match, so the owner must be this very object as well.
  if (it != textures_.end() && it->second.owner.lock() == texture) {
    if (it->second.version == texture->version()) return it->second.name;
    glDeleteTextures(1, &it->second.name);
    textures_.erase(it);
  }
  GpuTexture gpu;
  gpu.name = MakeTexture(texture->image(), texture->filter());
  gpu.version = texture->version();
  gpu.owner = texture;
  // Each upload takes a fresh id, even when an old entry was just replaced.
  const std::uint32_t id = gNextBackendId.fetch_add(1);
  texture->backendId = id;
  texture->backendVersion = gpu.version;
  textures_.emplace(id, gpu);
  ++stats_.textureUploads;
  return gpu.name;
}

// Finds or uploads the buffers for a mesh by the same id, owner and version check as TextureFor.
// Returns null when there is not even one triangle. The pointer leads into meshes_ and must not
// outlive its entry.
const GlGraphicsDevice::GpuMesh* GlGraphicsDevice::MeshFor(const std::shared_ptr<const Mesh>& mesh) {
  if (!mesh || mesh->positions.empty() || mesh->indices.size() < 3) return nullptr;
  auto it = meshes_.find(mesh->backendId);
  if (it != meshes_.end() && it->second.owner.lock() == mesh) {
    if (it->second.version == mesh->version) return &it->second;
    glDeleteVertexArrays(1, &it->second.vao);
    glDeleteBuffers(1, &it->second.vbo);
    glDeleteBuffers(1, &it->second.ibo);
    meshes_.erase(it);
  }
  const std::size_t n = mesh->positions.size();
  std::vector<std::uint32_t> indices;
  indices.reserve(mesh->indices.size());
  // A triangle survives only if all three of its indices are valid, so the GPU never fetches
  // beyond the vertex data.
  for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
    const std::uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
    if (a < n && b < n && c < n) indices.insert(indices.end(), {a, b, c});
  }
  // The counts also differ when the indices are not a multiple of three, because the leftover ones
  // are not copied.
  if (indices.size() != mesh->indices.size() && !warnedBadIndices_) {
    Log::Error("GlGraphicsDevice: mesh '" + mesh->name + "' has indices out of range; those triangles are dropped");
    warnedBadIndices_ = true;
  }
  // Interleaved position, normal, uv; missing normals point up and missing uvs are 0.
  std::vector<float> data;
  data.reserve(n * 8);
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec3 p = mesh->positions[i];
    const glm::vec3 nn = i < mesh->normals.size() ? mesh->normals[i] : glm::vec3(0, 1, 0);
    const glm::vec2 uv = i < mesh->uvs.size() ? mesh->uvs[i] : glm::vec2(0);
    data.insert(data.end(), {p.x, p.y, p.z, nn.x, nn.y, nn.z, uv.x, uv.y});
  }
  GpuMesh gpu;
  glGenVertexArrays(1, &gpu.vao);
  glGenBuffers(1, &gpu.vbo);
  glGenBuffers(1, &gpu.ibo);
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  // The vertex array is bound at this point, so it remembers this index buffer for DrawMesh.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  // Eight floats make 32 bytes per vertex, with the normal at byte 12 and the uv at byte 24.
  constexpr GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
  glBindVertexArray(0);
  gpu.indexCount = static_cast<GLsizei>(indices.size());
  gpu.version = mesh->version;
  gpu.owner = mesh;
  const std::uint32_t id = gNextBackendId.fetch_add(1);
  mesh->backendId = id;
  mesh->backendVersion = gpu.version;
  ++stats_.meshUploads;
  return &meshes_.emplace(id, std::move(gpu)).first->second;
}

// Returns the cached texture of a string at one pixel size, rasterising it on a miss. The pointer
// leads into texts_, so use it before the next call that may collect.
const GlGraphicsDevice::GpuText* GlGraphicsDevice::TextFor(const std::string& utf8, int pixelSize) {
  std::string key;
  key.reserve(utf8.size() + 8);
  // The separator keeps size and text apart: without it, size 12 with "3a" and size 123 with "a"
  // would share a key.
  key.append(std::to_string(pixelSize)).push_back('\x1f');
  key.append(utf8);
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    // Marking the entry as used in this frame protects it from CollectGarbage while the batch
    // refers to its texture.
    it->second.lastUsedFrame = frames_;
    return &it->second;
  }
  Image image = rasterizer_->Rasterize(utf8, static_cast<float>(pixelSize));
  // A failed raster is not cached, so the same string is tried again the next time it is drawn.
  if (!ValidImage(image)) return nullptr;
  // Collecting before the insert means the pointer returned below cannot be invalidated by it.
  if (texts_.size() >= kMaxCachedTexts) CollectGarbage();
  GpuText gpu;
  gpu.name = MakeTexture(image, TextureFilter::Linear);
  gpu.width = image.width;
  gpu.height = image.height;
  gpu.pixelSize = pixelSize;
  gpu.lastUsedFrame = frames_;
  ++stats_.textUploads;
  return &texts_.emplace(std::move(key), gpu).first->second;
}

// Frees GL objects whose owner has gone and strings that have not been drawn lately. GL names are
// not released by erasing a map entry, so each delete call must come before its erase.
void GlGraphicsDevice::CollectGarbage() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.owner.expired()) {
      glDeleteVertexArrays(1, &it->second.vao);
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ibo);
      // erase returns the next entry; the iterator passed in is no longer valid.
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.owner.expired()) {
      glDeleteTextures(1, &it->second.name);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  // Text not drawn for a while goes; when the cache is still full (a frame of many distinct
  // strings), everything not drawn this frame goes, so textures in the current batch survive.
  const bool full = texts_.size() >= kMaxCachedTexts;
  for (auto it = texts_.begin(); it != texts_.end();) {
    // 0 means drawn in this frame. Normally an entry goes at 301 idle frames, but in a full cache
    // at 1.
    const std::int64_t idle = frames_ - it->second.lastUsedFrame;
    if (idle > kTextIdleFrames || (full && idle > 0)) {
      glDeleteTextures(1, &it->second.name);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::sdl
