// The mine's entry, camera rule, tap gate, item lookup and exit.
#include "game/minigames/mine/MiningMiniGameManager.h"

#include "engine/render/Camera.h"

#include "game/foundation/managers/CameraCache.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/foundation/util/EventSystemHelper.h"
#include "game/interface/effects/VFXView.h"
#include "game/minigames/mine/CounterAnimation.h"
#include "game/minigames/mine/MineAreaManager.h"
#include "game/minigames/mine/MineMainView.h"
#include "game/minigames/mine/MinePopups.h"
#include "game/minigames/mine/MineVFXManager.h"
#include "game/minigames/mine/MiningHelper.h"

namespace game {

// Runs the mine from the end of loading to its exit and reopening. OnMiniGameLoadingDone links the
// view-owned parts, starts the managers through Init, sizes the camera and then shows the main
// view; OpenMine later repeats only the activation and Init. IsMineOpen is set by Init and cleared
// by CloseMine, while CanTapOnCell is opened by Init and then driven by SetCanTapOnCell. Managers
// and views are null-checked at each use, so one that is not up is skipped. Item templates are
// matched by id, then by exact level, with no fallback to a nearby level.
std::shared_ptr<const engine::Template> MineItemResource::GetLevel(int level) const {
  auto it = mineLevelItems.find(level);
  return it == mineLevelItems.end() ? nullptr : it->second;
}

engine::ui::Canvas* MiningMiniGameManager::UICanvas() {
  MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance();
  if (!ui) return nullptr;
  if (engine::ui::Canvas* c = ui->canvas.Get()) return c;
  return ui->GetComponent<engine::ui::Canvas>();
}

void MiningMiniGameManager::OnMiniGameLoadingDone() {
  // Must precede Init, so that MineAreaManager::Init runs with its counterAnimation already
  // linked.
  WireViews();
  Init();
  SetMiniGameCamera();
  MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance();
  MineMainView* view = ui ? ui->GetView<MineMainView>() : nullptr;
  if (view) view->Show({}, false);
  if (MiningHelper* helper = MiningHelper::Instance()) {
    helper->selectedMineToolType = MineToolType::NONE;
    helper->IsMiningEnable = true;
  }
  if (view) view->SetSelectedMineButtonForTutorial(MineToolType::PickAxe);
}

void MiningMiniGameManager::WireViews() {
  MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance();
  if (!ui) return;
  MineMainView* view = ui->GetView<MineMainView>();
  // The cursor and the odometer live in the heads-up screen, which is made after the managers.
  if (MiningHelper* helper = MiningHelper::Instance(); helper && view && !helper->miningTool.Get())
    helper->miningTool = engine::Handle<MiningTool>(view->GetComponentInChildren<MiningTool>(true));
  // Only an empty handle is filled, so a link that already exists is kept.
  if (MineAreaManager* area = MineAreaManager::Instance(); area && view && !area->counterAnimation.Get())
    area->counterAnimation = engine::Handle<CounterAnimation>(view->GetComponentInChildren<CounterAnimation>(true));
  // The fly-to effects need their object active while they run.
  if (VFXView* effects = ui->GetView<VFXView>(); effects && !effects->gameObject().activeSelf()) effects->ShowView();
}

void MiningMiniGameManager::Init() {
  CanTapOnCell = true;
  IsMineOpen = true;
  if (MineToolItemMovement* movement = mineToolItemMovement.Get()) movement->InitToolMovementEvents();
  if (MineAreaManager* area = MineAreaManager::Instance()) area->Init();
  if (MineVFXManager* vfx = MineVFXManager::Instance()) vfx->Init();
  // The interface lock is a no-op service in this game.
}

void MiningMiniGameManager::SetMiniGameCamera() {
  engine::Camera* camera = nullptr;
  if (!CameraCache::TryFetchCamera(CameraCacheType::MINIGAME_SCENE_CAMERA, camera) || !camera) return;
  // Orthographic size is half the visible height, so 9.5 gives 4.75. At aspect 0.5 that shows a
  // width of only 4.75, below 5, so the size becomes 5 / 0.5 * 0.5 = 5. At aspect 0.6 the width is
  // 5.7 and 4.75 stays.
  float size = requiredHeight * 0.5f;
  const float aspect = camera->aspect();
  if (aspect > 0 && requiredMinimumWidth > 2.0f * size * aspect) size = requiredMinimumWidth / aspect * 0.5f;
  camera->SetOrthographicSize(size);
}

void MiningMiniGameManager::SetCanTapOnCell(bool canTapOnCell) {
  // A pending opening is cancelled first; otherwise it could reopen the gate after a call with
  // false. Repeated calls with true restart the wait.
  if (gateRoutine_.IsRunning()) gateRoutine_.Stop();
  if (!canTapOnCell) {
    CanTapOnCell = false;
    return;
  }
  // With the object inactive in the hierarchy, the gate opens at once instead of through a
  // routine.
  if (!gameObject().activeInHierarchy()) {
    CanTapOnCell = true;
    return;
  }
  gateRoutine_ = StartRoutine(OpenGateLater());
}

engine::Routine MiningMiniGameManager::OpenGateLater() {
  co_await engine::Seconds{0.1};
  CanTapOnCell = true;
}

void MiningMiniGameManager::ShowMineToolBuyView(MineToolType type) {
  MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance();
  MineToolNotEnoiughView* view = ui ? ui->GetView<MineToolNotEnoiughView>() : nullptr;
  if (!view) return;
  view->Init();
  view->Show(type, {}, false);
}

// The first resource with the id decides: if it lacks the level, the search ends without a
// callback, and later entries with the same id are not tried.
void MiningMiniGameManager::GetItem(int itemID, int level, const ItemCallback& onItemLoad) const {
  for (const MineItemResource& resource : mineItemResources) {
    if (resource.mineItemId != itemID) continue;
    auto tmpl = resource.GetLevel(level);
    if (tmpl && onItemLoad) onItemLoad(tmpl);
    return;
  }
}

void MiningMiniGameManager::CloseMine() {
  if (MineVFXManager* vfx = MineVFXManager::Instance()) vfx->ResetManager();
  // The area manager keeps this callback for its reset, so it captures a handle and looks the
  // manager up again instead of holding a raw `this`.
  engine::Handle<MiningMiniGameManager> self(this);
  if (MineAreaManager* area = MineAreaManager::Instance()) {
    area->ResetManager([self] {
      if (MiningMiniGameManager* m = self.Get()) m->SetMineObjects(false);
    });
  } else {
    SetMineObjects(false);
  }
  IsMineOpen = false;
  if (MiningHelper* helper = MiningHelper::Instance()) helper->IsMiningEnable = false;
}

void MiningMiniGameManager::SetMineObjects(bool isActive) {
  for (const auto& h : mineObjects)
    if (engine::GameObject* go = h.Get()) go->SetActive(isActive);
}

void MiningMiniGameManager::OpenMine() {
  // Objects are activated before Init, so the managers start with the mine's objects already
  // switched on.
  SetMineObjects(true);

  Init();
}

}  // namespace game
