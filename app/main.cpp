// Tovrenvale entry point: flags, data folder, backend choice, then the loading scene.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/FontServices.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/audio/SdlMixerAudioDevice.h"
#include "engine/backend/sdl/platform/SdlBrowserUrlOpener.h"
#include "engine/backend/sdl/platform/SdlClipboard.h"
#include "engine/backend/sdl/platform/SdlDisplayPolicy.h"
#include "engine/backend/sdl/platform/SdlHapticsDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Connectivity.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderPipeline.h"
#include "engine/runtime/Runtime.h"

#include "game/foundation/util/Random.h"
#include "game/scenes/DirectMiniGameStart.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/UiShowcase.h"

#include "AppOptions.h"
#include "ScriptedDrag.h"

namespace {

void RegisterScenes() {
  game::RegisterGameScenes();
  game::RegisterUiShowcaseScene();
}

int RunHeadless(const app::AppOptions& options) {
  engine::HeadlessBackend::Settings settings;
  settings.seconds = *options.seconds;
  auto result = engine::HeadlessBackend::Run(settings);
  engine::Prefs::Save();
  std::printf("tovrenvale: headless run of %lld frames, %.1f s of game time, %zu objects, %zu saved keys in %s\n",
              static_cast<long long>(result.frames), result.scaledSeconds, engine::Engine::Instance().ObjectCount(),
              engine::Prefs::Keys().size(), engine::DataFolder::PrefsFile().string().c_str());
  std::printf("tovrenvale: frame times median %.3f ms, 99th percentile %.3f ms, worst %.3f ms\n", result.medianFrameMs,
              result.p99FrameMs, result.worstFrameMs);
  std::printf("tovrenvale: %s\n", game::DescribeTownForSummary().c_str());
  return 0;
}

int RunWindow(const app::AppOptions& options) {
  engine::sdl::SdlBackend::Settings s;
  s.seconds = options.seconds;
  s.screenshot = options.screenshot;
  s.window.context = options.gl;
  if (options.fixedStep) s.fixedFrameSeconds = 1.0 / 60.0;
  s.input.pointer = [](const engine::PointerEvent& e) { engine::Input::Feed(e); };
  s.input.wheel = [](const engine::WheelEvent& e) { engine::Input::Feed(e); };
  s.input.key = [](const engine::KeyEvent& e) { engine::Input::Feed(e); };
  s.input.text = [](const engine::TextEvent& e) { engine::Input::Feed(e); };
  s.onDevice = [](std::shared_ptr<engine::GraphicsDevice> d) { engine::RenderPipeline::SetDevice(std::move(d)); };
  // The window's services; each falls back to a no-op device when SDL has none.
  engine::Haptics::Install(engine::SdlHapticsDevice::Open());
  engine::Browser::Install(std::make_unique<engine::SdlBrowserUrlOpener>());
  engine::Clipboard::Install(engine::SdlClipboardWrite);
  engine::Device::InstallDisplayPolicy(std::make_unique<engine::SdlDisplayPolicy>());
  auto r = engine::sdl::SdlBackend::Run(s);
  engine::Prefs::Save();
  using Status = engine::sdl::SdlBackend::Status;
  if (r.status == Status::NoDisplay || r.status == Status::WindowFailed) {
    std::fprintf(stderr, "tovrenvale: %s; to run without a window use --headless --seconds N\n", r.message.c_str());
    return 1;
  }
  if (r.status == Status::ScreenshotFailed) {
    std::fprintf(stderr, "tovrenvale: %s\n", r.message.c_str());
    return 1;
  }
  std::printf("tovrenvale: window run of %lld frames, %.1f s of game time on %s\n", static_cast<long long>(r.frames),
              r.seconds, r.glVersion.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "tovrenvale: %s\n%s", error.c_str(), app::UsageText());
    return 2;
  }
  if (options->help) {
    std::fputs(app::UsageText(), stdout);
    return 0;
  }
  if (options->dataDir) engine::DataFolder::SetOverride(*options->dataDir);

  // Layout, camera and ray maths run in both backends; only the window draws.
  engine::sdl::InstallFontServices();
  // Only the window draws icons; headless they keep their names and sizes without pixels.
  if (!options->headless) engine::sdl::InstallIconFont();

  // Repeatable runs also draw the same random numbers (mine boards, water-root paths).
  if (options->fixedStep) game::Random::InitState(1);
  // A network answer arrives after so much wall time, which these runs do not follow (headless
  // frames race ahead of it; a repeatable run must not depend on it): they run offline, so the
  // start-up connectivity check ends at once instead of holding the loading for its time-out.
  if (options->headless || options->fixedStep) {
    engine::Connectivity::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
  }
  engine::RunSettings run;
  run.storeFile = engine::DataFolder::PrefsFile();
  // Only the window plays sound; the mixer falls back to the silent device when SDL has none.
  if (!options->headless) run.audio = engine::SdlMixerAudioDevice::Open();
  run.scenes = RegisterScenes;
  const std::string first = options->scene.value_or(game::FirstSceneName());
  // A mini-game is entered from the loaded town, as in play.
  run.firstScene = game::RequestDirectMiniGame(first) ? game::FirstSceneName() : first;
  const engine::StartResult started = engine::Runtime::Start(std::move(run));
  if (!started.storeOpened)
    engine::Log::Warning("The save could not be opened; this run keeps its data in memory only");
  if (!started.firstSceneOpened) {
    std::fprintf(stderr, "tovrenvale: no scene named '%s'\n", first.c_str());
    engine::Runtime::Stop();
    return 2;
  }
  if (options->drag) {
    const auto& d = *options->drag;
    // The same point twice is a tap: pressed and released within a tenth of a second.
    const bool tap = d[0] == d[2] && d[1] == d[3];
    app::InstallScriptedDrag({d[0], d[1]}, {d[2], d[3]}, *options->seconds - 3.5, tap ? 0.1 : 2.0);
  }
  int code = options->headless ? RunHeadless(*options) : RunWindow(*options);
  // Tear the game down in order (objects, routines, tweens, sound) before the store closes, so
  // nothing outlives the process's statics.
  engine::Runtime::Stop();
  return code;
}
