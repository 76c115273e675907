// Tovrenvale entry point: flags, data folder, backend choice, then the loading scene.
#include <cstdio>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Prefs.h"

namespace {

constexpr const char* kLoadingScene = "Loading";

void RegisterScenes() {
  // The loading scene is the first scene; the game's managers join it as they are built.
  engine::SceneManager::Instance().Register(kLoadingScene, [](engine::Scene&) {});
}

int RunHeadless(const app::AppOptions& options) {
  engine::HeadlessBackend::Settings settings;
  settings.seconds = *options.seconds;
  auto result = engine::HeadlessBackend::Run(settings);
  engine::Prefs::Save();
  std::printf("tovrenvale: headless run of %lld frames, %.1f s of game time, %zu objects, %zu saved keys in %s\n",
              static_cast<long long>(result.frames), result.scaledSeconds, engine::Engine::Instance().ObjectCount(),
              engine::Prefs::Keys().size(), engine::DataFolder::PrefsFile().string().c_str());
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
  if (!options->headless) {
    std::fprintf(stderr,
                 "tovrenvale: this build has no window yet; run it with --headless --seconds N\n");
    return 1;
  }
  if (options->dataDir) engine::DataFolder::SetOverride(*options->dataDir);
  if (!engine::Prefs::InstallFile(engine::DataFolder::PrefsFile())) {
    engine::Log::Warning("The save could not be opened; this run keeps its data in memory only");
  }

  RegisterScenes();
  engine::SceneManager::Instance().LoadFirstScene(kLoadingScene);
  int code = RunHeadless(*options);
  engine::Prefs::Shutdown();
  return code;
}
