// SDL window and GL context.
#include "engine/backend/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/backend/sdl/GlGraphicsDevice.h"
#include "engine/backend/sdl/TtfFontCache.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

namespace engine::sdl {
namespace {

bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

void* CreateContext(SDL_Window* window, bool gles) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  return SDL_GL_CreateContext(window);
}

}  // namespace

bool SdlWindow::DisplayAvailable(std::string* reason) {
  if (EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY") || EnvSet("SDL_VIDEODRIVER")) return true;
  if (reason) *reason = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  return false;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const Settings& settings, std::string& error) {
  if (!DisplayAvailable(&error)) return nullptr;
  // Fingers arrive as finger events only; mouse events made from touches would count twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Video stays up for the rest of the process once started: shutting it down unloads the GL
  // driver and X libraries, which costs the next window a slow restart and leaves their
  // internal allocations orphaned (reported as leaks by the sanitizer builds).
  static bool videoStarted = false;
  if (!videoStarted) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error = std::string("the display cannot be opened: ") + SDL_GetError();
      return nullptr;
    }
    videoStarted = true;
  }
  std::unique_ptr<SdlWindow> w(new SdlWindow());

  // The device draws into its own framebuffer, so the window's needs no depth or stencil.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

  int width = std::max(1, settings.width), height = std::max(1, settings.height);
  SDL_Rect usable;
  if (!settings.hidden && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.w > 0) {
    const double fit = std::min({1.0, 0.95 * usable.h / height, 0.95 * usable.w / width});
    width = std::max(1, static_cast<int>(width * fit));
    height = std::max(1, static_cast<int>(height * fit));
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                flags);
  if (!w->window_) {
    error = std::string("the window cannot be created: ") + SDL_GetError();
    return nullptr;
  }
  w->id_ = SDL_GetWindowID(w->window_);
  w->context_ = CreateContext(w->window_, false);
  if (!w->context_) w->context_ = CreateContext(w->window_, true);
  if (!w->context_) {
    error = std::string("no OpenGL 3.3 core or GLES 3 context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);

  std::shared_ptr<TtfFontCache> fonts =
      TtfFontCache::Open(settings.fontPath.empty() ? std::string(kDefaultFontPath) : settings.fontPath);
  std::unique_ptr<GlGraphicsDevice> device = GlGraphicsDevice::Create(w->window_, std::move(fonts), error);
  if (!device) {
    error = "the OpenGL device cannot start: " + error;
    return nullptr;
  }
  w->device_ = std::move(device);
  w->RefreshSize();
  return w;
}

SdlWindow::~SdlWindow() {
  if (device_) {
    device_->Shutdown();
    device_.reset();
  }
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

void SdlWindow::RefreshSize() {
  if (!window_) return;
  SDL_GetWindowSize(window_, &windowSize_.x, &windowSize_.y);
  SDL_GL_GetDrawableSize(window_, &drawableSize_.x, &drawableSize_.y);
  const float pixelScale =
      windowSize_.x > 0 ? static_cast<float>(drawableSize_.x) / static_cast<float>(windowSize_.x) : 1.0f;
  // X11 and Wayland often report no or a nominal dpi; the fallback is a desktop monitor's.
  float displayDpi = 0;
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  if (SDL_GetDisplayDPI(display, &displayDpi, nullptr, nullptr) != 0 || !(displayDpi > 20 && displayDpi < 1000))
    displayDpi = 96.0f;
  dpi_ = displayDpi * pixelScale;
  Screen::SetSize(drawableSize_.x, drawableSize_.y, dpi_);
}

}  // namespace engine::sdl

// LeakSanitizer reads this hook at start-up. SDL's session-bus connection (libdbus) keeps
// buffers that only process exit frees; nothing of ours is hidden by it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
