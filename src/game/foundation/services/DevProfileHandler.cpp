// Choosing and applying the development profile.
#include "game/foundation/services/DevProfileHandler.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// Selects one development profile while the manager wakes and applies it to the scene objects and
// the log level. Settings come first, then the profile list, then the choice, since each step
// reads what the one before it filled in. Queries made before that fall back to one shared default
// profile, which lives until the program ends.
const DevelopmentProfileDataSO& ProductionDefaults() {
  static const DevelopmentProfileDataSO defaults;
  return defaults;
}

}  // namespace

const std::vector<std::string>& DevProfileHandler::DefaultProfilePaths() {
  static const std::vector<std::string> paths = {"Settings/DevelopmentProfiles/DEVELOPMENT",
                                                 "Settings/DevelopmentProfiles/PRODUCTION"};
  return paths;
}

void DevProfileHandler::OnManagerAwake() {
  if (!mainBuildSettingsDataSO) {
    using Settings = game::MainBuildSettingsDataSO;
    mainBuildSettingsDataSO = engine::Resources::Load<Settings>(Settings::kPath);
    if (!mainBuildSettingsDataSO) {
      engine::Log::Warning("DevProfileHandler: no build settings; this build counts as PRODUCTION");
      // Qualified with game:: because inside this class the bare name finds the accessor method,
      // not the type.
      mainBuildSettingsDataSO = std::make_shared<game::MainBuildSettingsDataSO>();
    }
  }
  // A list set by the scene is used as it is, without adding the shipped profiles; a path that
  // fails to load is skipped, so the list may stay empty.
  if (developmentProfiles.empty()) {
    for (const std::string& path : DefaultProfilePaths())
      if (auto profile = engine::Resources::Load<DevelopmentProfileDataSO>(path))
        developmentProfiles.push_back(std::move(profile));
  }
  // ChooseProfile dereferences the settings, so they must be non-null by now; its own result is
  // never null.
  currentDevelopmentProfile = ChooseProfile();
  const DevelopmentProfileDataSO& profile = *currentDevelopmentProfile;
  if (engine::GameObject* reporter = reporterObject.Get()) reporter->SetActive(profile.canShowReporter);
  if (engine::GameObject* fps = fpsDisplayObject.Get()) fps->SetActive(profile.canShowFPS);
  engine::Log::SetMinLevel(ToLogLevel(profile.systemLogType));
  OnLoadingDone();
}

std::shared_ptr<const DevelopmentProfileDataSO> DevProfileHandler::ChooseProfile() const {
  const DevelopmentProfileType wanted = mainBuildSettingsDataSO->currentBuildDevelopmentProfileType;
  for (const auto& profile : developmentProfiles)
    if (profile && profile->developmentProfileType == wanted) return profile;
  // A separate pass, so a PRODUCTION entry placed ahead of the wanted type in the list cannot win
  // over it.
  for (const auto& profile : developmentProfiles) {
    if (profile && profile->developmentProfileType == DevelopmentProfileType::PRODUCTION) {
      engine::Log::Warning("DevProfileHandler: no development profile for build type " +
                           DevelopmentProfileTypeName(wanted) + "; using the PRODUCTION profile");
      return profile;
    }
  }
  engine::Log::Error("DevProfileHandler: no development profile for build type " + DevelopmentProfileTypeName(wanted) +
                     " and no PRODUCTION profile; using the built-in production defaults");
  return std::make_shared<const DevelopmentProfileDataSO>(ProductionDefaults());
}

// Goes by the profile in use, not the build settings: a build of another type that fell back to
// PRODUCTION counts as production here.
bool DevProfileHandler::IsProductionBuild() const {
  return CurrentDevelopmentProfile().developmentProfileType == DevelopmentProfileType::PRODUCTION;
}

const DevelopmentProfileDataSO& DevProfileHandler::CurrentDevelopmentProfile() const {
  return currentDevelopmentProfile ? *currentDevelopmentProfile : ProductionDefaults();
}

}  // namespace game
