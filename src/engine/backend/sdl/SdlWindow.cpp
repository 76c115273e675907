// SDL window and GL context.
#include "engine/backend/sdl/SdlWindow.h"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>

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

void SetContextAttributes(bool gles) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
}

void* CreateContext(SDL_Window* window, bool gles) {
  SetContextAttributes(gles);
  return SDL_GL_CreateContext(window);
}

}  // namespace

const char* GlContextChoiceName(GlContextChoice choice) {
  switch (choice) {
    case GlContextChoice::Core: return "core";
    case GlContextChoice::Es: return "es";
    case GlContextChoice::Auto: break;
  }
  return "auto";
}

bool ParseGlContextChoice(const std::string& text, GlContextChoice& out) {
  for (GlContextChoice c : {GlContextChoice::Auto, GlContextChoice::Core, GlContextChoice::Es}) {
    if (text == GlContextChoiceName(c)) {
      out = c;
      return true;
    }
  }
  return false;
}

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
  // Colours are stored and blended as they are given on every flavour: OpenGL ES has no switch
  // to turn sRGB conversion off, so the window must not get an sRGB framebuffer either.
  SDL_GL_SetAttribute(SDL_GL_FRAMEBUFFER_SRGB_CAPABLE, 0);
  // The flavour is known before the window exists: on X11 it decides between GLX and EGL.
  SetContextAttributes(settings.context == GlContextChoice::Es);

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
  w->window_ =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!w->window_) {
    error = std::string("the window cannot be created: ") + SDL_GetError();
    return nullptr;
  }
  w->id_ = SDL_GetWindowID(w->window_);
  const GlContextChoice choice = settings.context;
  if (choice != GlContextChoice::Es) w->context_ = CreateContext(w->window_, false);
  if (!w->context_ && choice == GlContextChoice::Auto) {
    Log::Info(std::string("No OpenGL 3.3 core context (") + SDL_GetError() + "); trying OpenGL ES 3.0");
  }
  if (!w->context_ && choice != GlContextChoice::Core) w->context_ = CreateContext(w->window_, true);
  if (!w->context_) {
    const char* wanted = choice == GlContextChoice::Core ? "no OpenGL 3.3 core context: "
                         : choice == GlContextChoice::Es ? "no OpenGL ES 3.0 context: "
                                                         : "no OpenGL 3.3 core or OpenGL ES 3.0 context: ";
    error = std::string(wanted) + SDL_GetError();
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
