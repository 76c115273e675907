// Manager that picks this build's development profile and applies it at creation.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include "game/foundation/managers/Manager.h"
#include "game/foundation/services/DevelopmentProfileDataSO.h"
#include "game/foundation/services/MainBuildSettingsDataSO.h"

namespace game {

/// The profile is the first one whose type is the build's; when none matches, the first
/// PRODUCTION profile (with a warning), and when there is none of those either, the built-in
/// production defaults (with an error). Applying it shows or hides the log viewer and the
/// frame-rate display objects (when the scene has them) and sets the developer log's filter.
/// Loaded right after creation; the profile never changes afterwards. Create it before the
/// tutorial manager, which reads `canShowTutorials` on its own creation.
class DevProfileHandler : public Manager<DevProfileHandler> {
 public:
  /// Resource paths of the shipped profiles, used when the scene sets none.
  static const std::vector<std::string>& DefaultProfilePaths();

  /// Whether the current profile is of type PRODUCTION.
  bool IsProductionBuild() const;
  /// The profile in use (the production defaults before creation).
  const DevelopmentProfileDataSO& CurrentDevelopmentProfile() const;
  /// The build settings in use, or null before creation.
  const std::shared_ptr<game::MainBuildSettingsDataSO>& MainBuildSettingsDataSO() const {
    return mainBuildSettingsDataSO;
  }

  /// Editor-set; when null at creation the settings asset is read.
  std::shared_ptr<game::MainBuildSettingsDataSO> mainBuildSettingsDataSO;
  /// Editor-set; when empty at creation the shipped profiles are read.
  std::vector<std::shared_ptr<DevelopmentProfileDataSO>> developmentProfiles;
  /// The in-game log viewer's object, when the scene has one (active or not).
  engine::Handle<engine::GameObject> reporterObject;
  /// The frame-rate display's object, when the scene has one (active or not).
  engine::Handle<engine::GameObject> fpsDisplayObject;

 protected:
  void OnManagerAwake() override;

 private:
  std::shared_ptr<const DevelopmentProfileDataSO> ChooseProfile() const;

  std::shared_ptr<const DevelopmentProfileDataSO> currentDevelopmentProfile;
};

}  // namespace game
