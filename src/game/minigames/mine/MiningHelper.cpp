// Tool selection, the gate in front of a use, touch handling and the tool cursor.
#include "game/minigames/mine/MiningHelper.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include "game/foundation/managers/MiniGameplaySceneInputManager.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/minigames/mine/MineAreaManager.h"
#include "game/minigames/mine/MineBaseCell.h"
#include "game/minigames/mine/MineDataManager.h"
#include "game/minigames/mine/MineItems.h"
#include "game/minigames/mine/MineMainView.h"
#include "game/minigames/mine/MiningMiniGameManager.h"

namespace game {
namespace {

// Null when no mini-game manager exists; GateOpen reads that as a closed gate.
MiningMiniGameManager* Mine() {
  BaseMiniGameManager* base = BaseMiniGameManager::Instance();
  return base ? base->Convert<MiningMiniGameManager>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- helper

void MiningHelper::OnMineButtonDragBegin(MineToolType type, engine::Transform& button, bool isToolEnable) {
  // The selection is stored first and does not depend on the cursor, so a tool can be chosen even
  // when miningTool is unset.
  selectedMineToolType = type;
  if (MiningTool* tool = miningTool.Get()) {
    tool->gameObject().SetActive(isToolEnable);
    tool->transform().SetPosition(button.position());
    // ActiveSprite ignores a request to show while a picture is already up, so the picture changes
    // only after HideSprite has cleared the flag.
    tool->ActiveSprite(true, type);
  }
}

void MiningHelper::OnMineToolDrag(MineBaseCell* cell) {
  if (selectedMineToolType == MineToolType::NONE || !cell) return;
  if (MineAreaManager* m = MineAreaManager::Instance()) m->InvokeOnMineToolDrag(selectedMineToolType, cell);
}

void MiningHelper::Mine(MineBaseCell* cell) {
  MineAreaManager* m = MineAreaManager::Instance();
  if (!m || !cell) return;
  // Comes before the checks so that a refused release also leaves no highlighted cells behind.
  m->ResetHighLightedCells();
  if (m->IsAllAreaMoving()) return;
  if (!m->CanPutMineTool()) return;
  if (selectedMineToolType == MineToolType::NONE) return;
  if (!cell->CanUseMineTool(selectedMineToolType)) return;
  // Must pass before UseMineTool, because that is where the unit is spent: a strike with nothing
  // to break costs nothing.
  if (!m->ValidateCellsForUseMineTool(*cell, selectedMineToolType)) return;
  UseMineTool(cell);
}

// The use itself happens inside the currency callback, so the shaft is touched only once the spend
// goes through. Running out is judged afterwards: with 2 bombs one use leaves 1 and the bomb stays
// selected, with 1 it leaves 0 and the pick-axe takes over.
void MiningHelper::UseMineTool(MineBaseCell* cell) {
  // A copy, because the selection can change before the callback or the final check reads it.
  const MineToolType tool = selectedMineToolType;
  Currency* currency = nullptr;
  switch (tool) {
    case MineToolType::Bomb: currency = MineDataManager::Bomb(); break;
    case MineToolType::Drill: currency = MineDataManager::Drill(); break;
    case MineToolType::PickAxe: currency = MineDataManager::PickAxe(); break;
    case MineToolType::NONE: return;
  }
  if (!currency || !cell) return;
  // The callback holds handles instead of raw pointers, since the helper or the cell may be
  // destroyed before it runs.
  engine::Handle<MiningHelper> self(this);
  engine::Handle<MineBaseCell> target(cell);
  currency->Add(-1.0f, [self, target, tool] {
    MineBaseCell* c = target.Get();
    MineAreaManager* m = MineAreaManager::Instance();
    if (!c || !m) return;
    m->UseMineTool(*c, tool);
    // The cell is fetched again because using the tool may have destroyed it. Listeners of
    // onMineToolUse can therefore receive null and must allow for it.
    if (MiningHelper* h = self.Get()) h->OnMineToolUse(target.Get(), tool);
  });
  // A bomb or drill that has run out (its last unit used now, or none left for this tap) hands
  // the selection back to the pick-axe, which refills by itself: otherwise every later tap
  // would only repeat the shortage popup.
  if (tool != MineToolType::PickAxe && currency->Value() < 1.0f)
    if (MiningHelper* h = self.Get()) h->SelectPickAxe();
}

void MiningHelper::SelectPickAxe() {
  MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance();
  if (MineMainView* view = ui ? ui->GetView<MineMainView>() : nullptr)
    view->SetSelectedMineButtonForTutorial(MineToolType::PickAxe);
  // Also without the screen (its button does the same when it is there).
  selectedMineToolType = MineToolType::PickAxe;
}

// A release on the world outside the cells only clears the highlights; no unit is spent.
void MiningHelper::OnMineToolPutInWorld() {
  if (MineAreaManager* m = MineAreaManager::Instance()) m->ResetHighLightedCells();
}

void MiningHelper::SyncToolPosition() {
  if (MiningTool* tool = miningTool.Get()) tool->SyncPositionWithMouse();
}

// Converts the pointer through the scene camera at depth 0, whereas SyncPositionWithMouse goes
// through the interface canvas.
void MiningHelper::ResetMiningToolPosition() {
  MiningTool* tool = miningTool.Get();
  MiniGameplaySceneManager* scene = MiniGameplaySceneManager::Instance();
  engine::Camera* camera = scene ? scene->SceneCamera() : nullptr;
  if (!tool || !camera) return;
  const glm::vec2 p = engine::Input::mousePosition();
  tool->transform().SetPosition(camera->ScreenToWorldPoint(glm::vec3(p, 0)));
}

// ---------------------------------------------------------------- touches

void MineToolItemMovement::InitToolMovementEvents() {
  MiniGameplaySceneInputManager* input = MiniGameplaySceneInputManager::Instance();
  // The flag keeps a second call from adding the listeners twice. If the input manager does not
  // exist yet nothing is recorded, so the call can be repeated later.
  if (!input || registered_) return;
  input->RegisterInputDownEvent(this, &MineToolItemMovement::ItemDown);
  input->RegisterInputDragEvent(this, &MineToolItemMovement::ItemDrag);
  input->RegisterInputUpEvent(this, &MineToolItemMovement::ItemPut);
  registered_ = true;
}

// Mirrors InitToolMovementEvents: each listener was added with this object's pointer and has to be
// removed before the object goes away.
void MineToolItemMovement::OnDestroy() {
  MiniGameplaySceneInputManager* input = MiniGameplaySceneInputManager::Instance();
  if (!input || !registered_) return;
  input->UnregisterInputDownEvent(this, &MineToolItemMovement::ItemDown);
  input->UnregisterInputDragEvent(this, &MineToolItemMovement::ItemDrag);
  input->UnregisterInputUpEvent(this, &MineToolItemMovement::ItemPut);
}

bool MineToolItemMovement::GateOpen() const {
  MiningMiniGameManager* mine = Mine();
  return mine && mine->CanTapOnCell;
}

// The position is used directly as the ray's origin in world space, not as screen pixels. Without
// a scene camera the ray runs along +z.
bool MineToolItemMovement::GetRayHit(glm::vec3 pos, engine::RaycastHit& out, int layerMask) const {
  MiniGameplaySceneManager* scene = MiniGameplaySceneManager::Instance();
  engine::Camera* camera = scene ? scene->SceneCamera() : nullptr;
  const glm::vec3 forward = camera ? camera->transform().forward() : glm::vec3(0, 0, 1);
  return engine::Physics::Raycast(pos, forward, out, INFINITY, layerMask);
}

// Overwrites the shared hit member on each call. Gives null when the ray misses or when the object
// struck has no MineBaseCell of its own.
MineBaseCell* MineToolItemMovement::CellUnder(glm::vec3 pos) {
  if (!GetRayHit(pos, hit, cellLayerMask)) return nullptr;
  engine::GameObject* go = hit.gameObject();
  return go ? go->GetComponent<MineBaseCell>() : nullptr;
}

void MineToolItemMovement::ItemDown(glm::vec3) {
  // A press while the gate is closed keeps the older time. With an earlier press at 10.0 and an
  // ignored one at 12.0, a release at 12.1 measures 2.1 seconds and is no click.
  if (GateOpen()) itemClickDownTime = engine::Time::time();
}

void MineToolItemMovement::ItemDrag(glm::vec3 pos) {
  MiningHelper* helper = MiningHelper::Instance();
  if (!GateOpen() || !helper || !helper->IsMiningEnable) return;
  if (MineBaseCell* cell = CellUnder(pos)) helper->OnMineToolDrag(cell);
}

void MineToolItemMovement::ItemPut(glm::vec3 pos) {
  MiningHelper* helper = MiningHelper::Instance();
  if (!GateOpen() || !helper || !helper->IsMiningEnable) return;
  // Clicking an item or mining can run code that removes the helper, so each later step asks the
  // handle again.
  engine::Handle<MiningHelper> keep(helper);
  // A press at 10.0 released at 10.2 counts as a click, one released at 10.3 does not. A click
  // does not end the handling: the same release goes on to the mining step below.
  if (engine::Time::time() - itemClickDownTime <= itemClickDeltaTime) {
    if (MineBaseCell* cell = CellUnder(pos))
      if (BaseItem* item = cell->Item()) item->OnItemClicked();
  }
  // The ray is cast again instead of reusing the earlier cell, because the item's click may have
  // changed what lies there.
  if (MineBaseCell* cell = CellUnder(pos)) {
    if (MiningHelper* h = keep.Get()) h->Mine(cell);
  } else {
    // A separate result keeps the world ray from overwriting the hit member. A worldLayer of 0,
    // the default, skips this ray.
    engine::RaycastHit world;
    if (worldLayer != 0 && GetRayHit(pos, world, worldLayer))
      if (MiningHelper* h = keep.Get()) h->OnMineToolPutInWorld();
  }
  // Reached whether a cell, the world or nothing was struck, so the cursor disappears after any
  // handled release.
  if (MiningHelper* h = keep.Get())
    if (MiningTool* tool = h->GetMiningTool()) tool->HideSprite();
}

bool MineToolItemMovement::ItemPick(glm::vec3) const {
  MiningHelper* helper = MiningHelper::Instance();
  return helper && helper->IsMiningEnable;
}

// ---------------------------------------------------------------- cursor

engine::ui::Canvas* MiningTool::Canvas() const { return MiningMiniGameManager::UICanvas(); }

void MiningTool::ActiveSprite(bool isActive, MineToolType toolType) {
  // Only a repeated show is dropped; a hide request always goes through.
  if (isActive && isRenderActive) return;
  isRenderActive = isActive;
  auto set = [isActive](const engine::Handle<engine::GameObject>& h) {
    if (engine::GameObject* go = h.Get()) go->SetActive(isActive);
  };
  switch (toolType) {
    case MineToolType::PickAxe: set(_axeAnimation); break;
    case MineToolType::Drill: set(_drillAnimation); break;
    case MineToolType::Bomb: set(_bombAnimation); break;
    // NONE applies the state to all three pictures.
    case MineToolType::NONE:
      set(_axeAnimation);
      set(_drillAnimation);
      set(_bombAnimation);
      break;
  }
}

// Changes the pictures but not isRenderActive. HideSprite pairs it with clearing the flag, without
// which the next ActiveSprite(true, ...) would return early.
void MiningTool::SetDefaultData(bool isActive) {
  for (const auto* h : {&_bombAnimation, &_drillAnimation, &_axeAnimation})
    if (engine::GameObject* go = h->Get()) go->SetActive(isActive);
}

void MiningTool::HideSprite() {
  isRenderActive = false;
  SetDefaultData(false);
}

// Screen point to the canvas's local plane, then back to a world position, so the cursor lies on
// the canvas. If any step fails the cursor stays where it was.
void MiningTool::SyncPositionWithMouse() {
  engine::ui::Canvas* canvas = Canvas();
  if (!canvas) return;
  auto* rect = dynamic_cast<engine::ui::RectTransform*>(&canvas->transform());
  if (!rect) return;
  glm::vec2 local{0, 0};
  if (!engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, engine::Input::mousePosition(),
                                                                            canvas->worldCamera(), local))
    return;
  transform().SetPosition(canvas->transform().TransformPoint(glm::vec3(local, 0)));
}

// This and the two methods below switch one picture directly and leave isRenderActive alone, so
// ActiveSprite does not take their changes into account.
void MiningTool::PlayAxeAnimation(bool on) {
  if (engine::GameObject* go = _axeAnimation.Get()) go->SetActive(on);
}
void MiningTool::PlayDrillAnimation(bool on) {
  if (engine::GameObject* go = _drillAnimation.Get()) go->SetActive(on);
}
void MiningTool::PlayBombAnimaton(bool on) {
  if (engine::GameObject* go = _bombAnimation.Get()) go->SetActive(on);
}

}  // namespace game
