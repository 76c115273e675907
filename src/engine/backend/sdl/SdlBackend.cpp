// Windowed main loop.
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include "engine/backend/sdl/GlGraphicsDevice.h"
#include "engine/backend/sdl/PngWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/time/Time.h"

namespace engine::sdl {
namespace {

// Runs the engine inside a window: each turn drains the SDL events, then runs one frame, whose
// measured length becomes the step of the next. The first frame has no predecessor to measure, so
// it uses this constant unless a fixed step is set. Pausing stops frames but keeps events flowing.
// After the loop the screenshot is read, the engine quits and the device callback gets null, all
// while the window is still open.
constexpr double kFirstFrameSeconds = 1.0 / 60.0;

double Now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

SdlBackend::Result SdlBackend::Run(const Settings& settings) {
  Result result;
  std::string error;
  if (!SdlWindow::DisplayAvailable(&error)) {
    result.status = Status::NoDisplay;
    result.message = error;
    return result;
  }
  std::unique_ptr<SdlWindow> window = SdlWindow::Open(settings.window, error);
  if (!window) {
    result.status = Status::WindowFailed;
    result.message = error;
    return result;
  }
  GlGraphicsDevice& device = *window->device();
  result.glVersion = device.glVersion();
  if (settings.onDevice) settings.onDevice(window->device());

  SdlInputTranslator input(settings.input);
  input.SetSizes(window->windowSize(), window->drawableSize());
  Engine& engine = Engine::Instance();
  // Baseline for game time, so the limit and the reported seconds count only this run even when
  // the engine's clock does not start at zero.
  const double startGame = Time::unscaledTimeAsDouble();
  const double startReal = Now();
  double last = startReal;
  double frameSeconds = settings.fixedFrameSeconds.value_or(kFirstFrameSeconds);
  bool running = true, paused = false;

  // Several events can report the same change, such as minimised and hidden, so repeats return
  // early and the engine hears of each change once. Held input is cancelled before the engine
  // pauses.
  auto setPaused = [&](bool p) {
    if (p == paused) return;
    paused = p;
    if (p) input.CancelAll();
    engine.SetApplicationPaused(p);
  };

  while (running) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) {
        running = false;
      } else if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERBACKGROUND) {
        setPaused(true);
      } else if (event.type == SDL_APP_DIDENTERFOREGROUND) {
        setPaused(false);
      } else if (event.type == SDL_WINDOWEVENT) {
        // Goes on to the next event, not to the next frame.
        if (event.window.windowID != window->id()) continue;  // left over from a closed window
        switch (event.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            window->RefreshSize();
            input.SetSizes(window->windowSize(), window->drawableSize());
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN: setPaused(true); break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_MAXIMIZED: setPaused(false); break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            input.CancelAll();  // a press held while the window lost focus never ends otherwise
            break;
          default: break;
        }
      } else {
        input.Translate(event);
      }
    }
    if (!running) break;
    if (paused) {
      // Sleeps until an event arrives or 100 ms pass, instead of spinning. With a null pointer SDL
      // leaves the event in the queue, so the poll loop above still handles it.
      SDL_WaitEventTimeout(nullptr, 100);
      last = Now();  // the time away is not one long frame
      continue;
    }

    // Compared after the frame to tell whether anything reached Render.
    const std::int64_t renderedBefore = device.framesRendered();
    engine.Frame(frameSeconds);
    ++result.frames;
    // Nothing drew this frame (no render pipeline yet): still present, so the window shows
    // a cleared picture instead of stale memory.
    if (device.framesRendered() == renderedBefore) device.Render(DrawList{});

    // The tolerance absorbs rounding in summed steps: sixty steps of 1/60 may land just under 1.0
    // and would otherwise cost an extra frame.
    if (settings.seconds && Time::unscaledTimeAsDouble() - startGame >= *settings.seconds - 1e-9) running = false;

    double now = Now();
    if (settings.maxFramesPerSecond > 0) {
      const double budget = 1.0 / settings.maxFramesPerSecond;
      if (now - last < budget) {
        // With a cap of 60 the budget is about 16.67 ms; a frame that took 10 ms sleeps 6, as the
        // cast drops the fraction.
        SDL_Delay(static_cast<Uint32>((budget - (now - last)) * 1000.0));
        now = Now();
      }
    }
    // Taken after the delay, so the next step includes the wait. A fixed step ignores the clock,
    // though the cap still applies.
    frameSeconds = settings.fixedFrameSeconds.value_or(now - last);
    last = now;
  }

  result.seconds = Time::unscaledTimeAsDouble() - startGame;
  // Wall time here includes cap delays and pauses. The check avoids dividing by zero when a quit
  // arrives before the first frame.
  if (result.frames > 0) result.averageFrameMs = (Now() - startReal) * 1000.0 / static_cast<double>(result.frames);

  if (settings.screenshot) {
    Image image;
    if (!device.ReadPixels(image)) {
      result.status = Status::ScreenshotFailed;
      result.message = "the last frame could not be read back for the screenshot '" + *settings.screenshot + "'";
    } else if (!PngWriter::Write(*settings.screenshot, image)) {
      result.status = Status::ScreenshotFailed;
      result.message = "the screenshot '" + *settings.screenshot + "' could not be written";
    } else {
      Log::Info("Screenshot written to '" + *settings.screenshot + "'");
    }
  }
  // The engine quits while the caller still holds the device; the callback then lets go of it
  // before `window` is destroyed on return.
  engine.Quit();
  if (settings.onDevice) settings.onDevice(nullptr);
  return result;
}

}  // namespace engine::sdl
