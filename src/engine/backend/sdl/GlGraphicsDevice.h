// Executes draw lists with OpenGL 3.3 core or OpenGL ES 3.0 (one set of shaders for both).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GraphicsDevice.h"

struct SDL_Window;

namespace engine::sdl {

class TtfFontCache;
class TtfFontRasterizer;

/// Draws into an offscreen framebuffer the size of the window's drawable, then copies it to the
/// window and swaps; ReadPixels reads that framebuffer, so screenshots work for hidden windows
/// too. Meshes and textures upload on first use and again when their version changes; GPU
/// copies of objects that died are freed every few seconds. Text runs rasterise once per
/// (text, pixel size) into cached textures that expire when unused.
class GlGraphicsDevice : public GraphicsDevice {
 public:
  struct FrameStats {
    int drawCalls = 0;
    int meshUploads = 0;
    int textureUploads = 0;
    int textUploads = 0;
    /// Text textures kept for reuse after the frame.
    int cachedTexts = 0;
  };

  /// Builds the device for `window`, whose OpenGL context must be current; the window must
  /// outlive the device. `fonts` may be null: text is then skipped (logged once). Null and
  /// `error` set when shaders or the framebuffer cannot be made.
  static std::unique_ptr<GlGraphicsDevice> Create(SDL_Window* window, std::shared_ptr<TtfFontCache> fonts,
                                                  std::string& error);
  /// Calls Shutdown unless it ran already.
  ~GlGraphicsDevice() override;
  GlGraphicsDevice(const GlGraphicsDevice&) = delete;
  GlGraphicsDevice& operator=(const GlGraphicsDevice&) = delete;

  /// Draws every pass in order (each with its viewport, clears, view and projection), then presents.
  void Render(const DrawList& frame) override;
  /// The last rendered frame, rows top to bottom, alpha forced opaque; false before any frame.
  bool ReadPixels(Image& out) override;

  /// Frames rendered so far; the backend presents a cleared frame when one did not render.
  std::int64_t framesRendered() const { return frames_; }
  const FrameStats& lastFrameStats() const { return stats_; }
  /// Frees every GPU object while the context is still current and turns later Render and
  /// ReadPixels calls into no-ops, so a device that outlives its window is harmless.
  void Shutdown();
  bool isShutDown() const { return window_ == nullptr; }
  /// Whether the context is OpenGL ES (the phone flavour) rather than desktop OpenGL.
  bool isGles() const { return gles_; }
  /// The context's GL_VERSION text, e.g. "OpenGL ES 3.0 Mesa 22.3.6".
  const std::string& glVersion() const { return glVersion_; }
  /// Blocks until every command sent so far has been drawn (benchmarks measure real frames).
  void Finish();
  /// Without vsync, frames are not throttled by the display (benchmarks).
  void SetVsync(bool on);

 private:
  struct GpuMesh;
  struct GpuTexture;
  struct GpuText;
  struct Batch;

  GlGraphicsDevice(SDL_Window* window, std::shared_ptr<TtfFontCache> fonts);
  bool Init(std::string& error);
  bool EnsureTarget(int width, int height);
  void RenderPass(const engine::RenderPass& pass, int targetWidth, int targetHeight);
  void DrawMesh(const MeshCommand& cmd, const engine::RenderPass& pass, const glm::mat4& viewProj);
  void AddTriangles(const TriangleCommand& cmd, const glm::mat4& viewProj);
  void AddText(const TextCommand& cmd, const glm::mat4& viewProj, glm::ivec4 viewport);
  void Flush(const glm::mat4& viewProj);
  void ApplyState(const DrawState& state);
  std::uint32_t TextureFor(const std::shared_ptr<const Texture>& texture);
  const GpuMesh* MeshFor(const std::shared_ptr<const Mesh>& mesh);
  const GpuText* TextFor(const std::string& utf8, int pixelSize);
  void CollectGarbage();

  SDL_Window* window_;
  std::shared_ptr<TtfFontCache> fonts_;
  std::unique_ptr<TtfFontRasterizer> rasterizer_;
  std::uint32_t meshProgram_ = 0, spriteProgram_ = 0;
  struct MeshUniforms {
    int mvp = -1, normalMatrix = -1, color = -1, tex = -1, lit = -1, lightDir = -1, ambient = -1;
  } meshU_;
  struct SpriteUniforms {
    int viewProj = -1, tex = -1, alphaClip = -1;
  } spriteU_;
  std::uint32_t fbo_ = 0, colorBuffer_ = 0, depthStencilBuffer_ = 0;
  int targetWidth_ = 0, targetHeight_ = 0;
  std::uint32_t streamVao_ = 0, streamVbo_ = 0, streamIbo_ = 0;
  std::uint32_t whiteTexture_ = 0;
  std::unordered_map<std::uint32_t, GpuMesh> meshes_;
  std::unordered_map<std::uint32_t, GpuTexture> textures_;
  std::unordered_map<std::string, GpuText> texts_;
  std::unique_ptr<Batch> batch_;
  FrameStats stats_;
  std::int64_t frames_ = 0;
  bool warnedNoFont_ = false;
  bool warnedBadIndices_ = false;
  bool warnedGlError_ = false;
  bool gles_ = false;
  std::string glVersion_;
};

}  // namespace engine::sdl
