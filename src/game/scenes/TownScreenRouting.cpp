/*
 * Forwards screen requests from slots and buildings to the matching town view. The view is looked
 * up through the current MainSceneUIManager at each request, so the routing holds no pointer to a
 * scene and may be installed before the views exist.
 */
#include "game/scenes/TownScreenRouting.h"

#include <memory>

#include "engine/core/Log.h"

#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/town/buildings/TownScreenServices.h"
#include "game/town/screens/BuildBuildingsView.h"
#include "game/town/screens/BuildingsUpgradeView.h"

namespace game {
namespace {

// Returns null, after a warning, when either the manager or the view is absent; callers must
// check.
template <class V>
V* TownView() {
  MainSceneUIManager* manager = MainSceneUIManager::Instance();
  V* view = manager ? manager->GetView<V>() : nullptr;
  if (!view) engine::Log::Warning("The town scene has no such screen; the tap only moves the camera");
  return view;
}

class TownScreens : public TownScreenServices {
 public:
  void ShowBuildBuildingsView(BuildingSlot& slot) override {
    if (auto* view = TownView<BuildBuildingsView>()) view->Show(slot);
  }
  void ShowBuildingsUpgradeView(BuildingSlot& slot) override {
    if (auto* view = TownView<BuildingsUpgradeView>()) view->Show(slot);
  }
  void ShowWaterGameView(BuildingSlot& slot, int cost) override {
    if (auto* view = TownView<BuildingsUpgradeView>()) view->ShowWaterGameView(slot, cost);
  }
  // Without an upgrade view the action is dropped and is not run here.
  void SetMiniGameplayView(std::function<void()> action) override {
    if (auto* view = TownView<BuildingsUpgradeView>()) view->SetMiniGameplayView(std::move(action));
  }
};

}  // namespace

void InstallTownScreenRouting() { TownScreenServices::Install(std::make_shared<TownScreens>()); }

}  // namespace game
