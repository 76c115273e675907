// Builds the town's upgrade screen (tiles, details, information panes) under the town canvas.
#pragma once

namespace engine {
class Transform;
}

namespace game {

/// Template paths of the screen's pooled rows, registered by BuildTownUpgradeScreens.
inline constexpr const char* kSingleUpgradeUIViewTemplatePath = "UI/Town/SingleUpgradeUIView";
inline constexpr const char* kSingleBuildingResourceUsageViewTemplatePath = "UI/Town/SingleBuildingResourceUsageView";

/// Makes the inactive full-screen "BuildingsUpgradeView" under `canvas` (1080×1920 reference) and
/// registers its row templates. The caller maps the view with MainSceneUIManager::MapView.
void BuildTownUpgradeScreens(engine::Transform& canvas);

}  // namespace game
