/*
 * Each hook looks up its object at the moment of the call and keeps no pointer between calls, so
 * it works on whichever game or view is present. Views come from the scene's UI manager, the hose
 * from the running game manager. When a link in that chain is null, the hook quietly does nothing.
 * The hooks take effect only after InstallMiniGameTutorialServices has registered an instance.
 */
#include "game/minigames/common/MiniGameTutorialServices.h"

#include <memory>

#include "engine/core/GameObject.h"

#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/minigames/mine/MinePopups.h"
#include "game/minigames/waterroot/RootGameView.h"
#include "game/minigames/waterroot/RootMiniGameManager.h"
#include "game/minigames/waterroot/WaterHoseObject.h"

namespace game {

namespace {
template <class V>
V* MiniGameView() {
  MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance();
  return ui ? ui->GetView<V>() : nullptr;
}

/// The mine's chest popup while it is up in the scene, or null.
MineOpenChestPopUP* ShownChestPopup() {
  // A popup that is registered but hidden counts as absent, so neither chest hook can act on one
  // the player does not see.
  MineOpenChestPopUP* popup = MiniGameView<MineOpenChestPopUP>();
  return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
}
}  // namespace

void MiniGameTutorialServices::DisableRootGamePauseButton() {
  auto* view = MiniGameView<RootGameView>();
  if (engine::ui::Button* pause = view ? view->PauseButton() : nullptr) pause->gameObject().SetActive(false);
}

// Convert yields null when another mini-game is running, which leaves that game untouched.
void MiniGameTutorialServices::SetupWaterHoseAtInitialPosition() {
  BaseMiniGameManager* current = BaseMiniGameManager::Instance();
  RootMiniGameManager* game = current ? current->Convert<RootMiniGameManager>() : nullptr;
  if (!game) return;
  WaterHoseObject* hose = game->WaterHoseObject();
  engine::Transform* start = game->PipeStartposition();
  if (!hose) return;
  // Placing the hose before activating it keeps it from appearing at its old position. Without a
  // start transform it is still activated, where it stands.
  if (start) hose->transform().SetPosition(start->position());
  hose->gameObject().SetActive(true);
}

void MiniGameTutorialServices::SetFreeClaimForChest() {
  if (MineOpenChestPopUP* popup = ShownChestPopup()) popup->SetFreeChest();
}

void MiniGameTutorialServices::FreeClaimChestButtonClick() {
  if (MineOpenChestPopUP* popup = ShownChestPopup()) popup->OnFreeButton();
}

void InstallMiniGameTutorialServices() {
  TutorialMiniGameServices::Install(std::make_shared<MiniGameTutorialServices>());
}

}  // namespace game
