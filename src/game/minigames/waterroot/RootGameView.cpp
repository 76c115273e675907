// The water-root game's in-run view.
#include "game/minigames/waterroot/RootGameView.h"

#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/minigames/waterroot/RootMiniGamePauseView.h"

namespace game {

// Opens the pause popup and leaves the pausing itself to that popup's Show; without a view manager
// the click does nothing.
void RootGameView::OnPauseClick() {
  if (MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance()) ui->ShowView<RootMiniGamePauseView>();
}

}  // namespace game
