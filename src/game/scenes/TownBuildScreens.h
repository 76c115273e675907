// Builders of the town's build screen (with its card and cost rows) and the construction countdown screen.
#pragma once

namespace engine {
class Transform;
}

namespace game {

class BuildBuildingsView;
class BuildingInstallView;

/// The two screens made by BuildTownBuildScreensViews, for the caller that maps them.
struct TownBuildScreenViews {
  BuildBuildingsView* buildBuildingsView = nullptr;
  BuildingInstallView* buildingInstallView = nullptr;
};

/// Builds, under the town's screen canvas (1080×1920 reference), the inactive "BuildBuildingsView"
/// (a dimmed screen, a sliding panel with the card of one building, three cost rows, the coin price,
/// the build and close buttons and the no-building message) and the inactive "BuildingInstallView"
/// (the countdown with its advertisement and gem buttons). Map both with MainSceneUIManager::MapView
/// (they are the only BuildBuildingsView and BuildingInstallView under `canvas`).
void BuildTownBuildScreens(engine::Transform& canvas);
/// The same, returning the two views.
TownBuildScreenViews BuildTownBuildScreensViews(engine::Transform& canvas);

/// The build screen alone (inactive).
BuildBuildingsView& BuildBuildBuildingsView(engine::Transform& canvas);
/// The countdown screen alone (inactive).
BuildingInstallView& BuildBuildingInstallView(engine::Transform& canvas);

}  // namespace game
