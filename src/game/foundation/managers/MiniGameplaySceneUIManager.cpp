// The mini-game scene's view registry.
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// Passes the state to the raycast blocking of the canvas's CanvasGroup, which is created on demand
// and then reused; with no canvas set, the call only logs a warning.
void MiniGameplaySceneUIManager::SetUIInteractable(bool state) {
  engine::ui::Canvas* c = canvas.Get();
  if (!c) {
    engine::Log::Warning("MiniGameplaySceneUIManager: SetUIInteractable without a canvas");
    return;
  }
  auto* group = c->GetComponent<engine::ui::CanvasGroup>();
  if (!group) group = &c->gameObject().AddComponent<engine::ui::CanvasGroup>();
  group->SetBlocksRaycasts(state);
}

}  // namespace game
