/*
 * Sets up the canvas for the town's views and the manager that finds them, in two steps.
 * BuildTownScreenCanvas returns the root and a still inactive manager; the views are then built
 * under that root, and CollectTownViews lists them in the manager. Collecting has to come after
 * the last view is built and before the manager wakes.
 */
#include "game/scenes/TownScreenCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/foundation/managers/ManagerInstanceLoader.h"
#include "game/interface/views/BaseView.h"
#include "game/scenes/UiBuilders.h"

namespace game {
namespace {
// Above the full-screen camera control, below the global canvas (100) with its loading views.
constexpr int kTownScreenSortingOrder = 10;
}  // namespace

TownScreenCanvas BuildTownScreenCanvas(engine::Transform& managerParent,
                                       std::vector<engine::Handle<ManagerInstanceLoader>>& order) {
  engine::ui::Canvas& canvas = scene_ui::MakeScreenCanvas("TownScreenCanvas", nullptr, kTownScreenSortingOrder);
  engine::GameObject& canvasObject = canvas.gameObject();

  engine::GameObject& go = engine::GameObject::CreateInactive("MainSceneUIManager", &managerParent);
  auto& loader = go.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
  order.emplace_back(&loader);
  auto& manager = go.AddComponent<MainSceneUIManager>();
  manager.canvas = engine::Handle<engine::ui::Canvas>(&canvas);
  return {&canvasObject.transform(), &manager};
}

void CollectTownViews(const TownScreenCanvas& canvas) {
  if (!canvas.root || !canvas.manager) return;
  // The argument true includes inactive objects, so popups that start hidden are found too.
  // Calling this twice would list each view twice.
  for (BaseView* view : canvas.root->gameObject().GetComponentsInChildren<BaseView>(true))
    canvas.manager->views.emplace_back(view);
}

}  // namespace game
