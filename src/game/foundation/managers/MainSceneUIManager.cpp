// The town scene's view registry.
#include "game/foundation/managers/MainSceneUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// Finds the canvas's CanvasGroup, adding one when it is missing, and hands the state to its
// raycast blocking; without a canvas it logs a warning and changes nothing.
void MainSceneUIManager::SetUIInteractable(bool state) {
  engine::ui::Canvas* c = canvas.Get();
  if (!c) {
    engine::Log::Warning("MainSceneUIManager: SetUIInteractable without a canvas");
    return;
  }
  auto* group = c->GetComponent<engine::ui::CanvasGroup>();
  if (!group) group = &c->gameObject().AddComponent<engine::ui::CanvasGroup>();
  group->SetBlocksRaycasts(state);
}

}  // namespace game
