// Gameplay input button.
#include "game/town/model/GameplayInputButton.h"

#include "engine/core/Log.h"

#include "game/foundation/managers/GameplayManager.h"

namespace game {

// The event data is not needed; forwarding keeps both kinds of click under one rule.
void GameplayInputButton::OnPointerClick(engine::ui::PointerEventData& /*data*/) { OnPointerClick(); }

void GameplayInputButton::OnPointerClick() {
  const GameplayManager* manager = GameplayManager::Instance();
  if (!manager) {
    if (!warnedNoManager_) {
      // Never reset, so this object logs the missing manager once and drops later clicks silently.
      warnedNoManager_ = true;
      engine::Log::Warning("GameplayInputButton: no GameplayManager; clicks are ignored");
    }
    return;
  }
  if (manager->GetGameplayStateData().gameplayStateType != GameplayStateType::PLAYING_LEVEL) return;
  onClickEvent.Raise();
}

}  // namespace game
