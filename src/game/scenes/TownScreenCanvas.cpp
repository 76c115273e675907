#include "game/scenes/TownScreenCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/foundation/managers/ManagerInstanceLoader.h"
#include "game/interface/views/BaseView.h"

namespace game {
namespace {
// Above the full-screen camera control, below the global canvas (100) with its loading views.
constexpr int kTownScreenSortingOrder = 10;
}  // namespace

TownScreenCanvas BuildTownScreenCanvas(engine::Transform& managerParent,
                                       std::vector<engine::Handle<ManagerInstanceLoader>>& order) {
  engine::GameObject& canvasObject = engine::GameObject::Create<engine::ui::RectTransform>("TownScreenCanvas");
  auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
  canvas.SetRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
  canvas.SetSortingOrder(kTownScreenSortingOrder);
  auto& scaler = canvasObject.AddComponent<engine::ui::CanvasScaler>();
  scaler.SetReferenceResolution({1080, 1920});
  scaler.SetMatchWidthOrHeight(0.5f);

  engine::GameObject& go = engine::GameObject::CreateInactive("MainSceneUIManager", &managerParent);
  auto& loader = go.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
  order.emplace_back(&loader);
  auto& manager = go.AddComponent<MainSceneUIManager>();
  manager.canvas = engine::Handle<engine::ui::Canvas>(&canvas);
  return {&canvasObject.transform(), &manager};
}

void CollectTownViews(const TownScreenCanvas& canvas) {
  if (!canvas.root || !canvas.manager) return;
  for (BaseView* view : canvas.root->gameObject().GetComponentsInChildren<BaseView>(true))
    canvas.manager->views.emplace_back(view);
}

}  // namespace game
