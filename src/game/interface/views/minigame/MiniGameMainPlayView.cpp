// The start screen of a machine game.
#include "game/interface/views/minigame/MiniGameMainPlayView.h"

#include <memory>

#include "engine/text/NumberFormat.h"

#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/foundation/services/UpperLayerServices.h"
#include "game/minigames/upgrades/ComponentUpgradeView.h"  // layer-exception: the start screen lists the machine's upgrade rows, a mini-game view

namespace game {

// Runs the start screen: it binds the upgrade rows, shows a pending water capacity gain once when
// the mini-game scene has loaded, and leaves to the game or back out. The gain waits in
// TownServices, and whichever comes first, the display or Hide, sets it to zero. The scene
// subscription lasts only while the view is enabled.
void MiniGameMainPlayView::OnEnable() {
  BaseView::OnEnable();
  // Removing the old subscription first keeps a repeated enable from running the feedback twice
  // per load.
  SceneLoader::onSceneLoaded.Remove(sceneLoaded_);
  sceneLoaded_ = SceneLoader::onSceneLoaded.Add(this, &MiniGameMainPlayView::WaterCapacityFeedback);
}

void MiniGameMainPlayView::OnDisable() {
  SceneLoader::onSceneLoaded.Remove(sceneLoaded_);
  sceneLoaded_ = {};
  BaseView::OnDisable();
}

void MiniGameMainPlayView::InitView() {
  // Copied first: a row's purchase calls back here and rebinds every row during the loop.
  const auto rows = componentUpgradeViews;
  // The rows keep this callback, so it holds a handle instead of a bare pointer and does nothing
  // once the view is gone.
  const engine::Handle<MiniGameMainPlayView> self(this);
  for (const auto& handle : rows)
    if (ComponentUpgradeView* row = handle.Get())
      row->InitView([self] {
        if (MiniGameMainPlayView* view = self.Get()) view->InitView();
      });
}

void MiniGameMainPlayView::WaterCapacityFeedback(SceneType sceneType) {
  // Loads of other scenes leave the gain pending.
  if (sceneType != SceneType::MiniGameplayScene) return;
  const std::shared_ptr<TownServices> town = TownServices::Get();
  engine::GameObject* feedback = _capacityFeedback.Get();
  const float gain = town->LastCapacityIncreaseAmount();
  if (gain > 0.0f) {
    if (feedback) feedback->SetActive(true);
    if (auto* text = _capacityFeedbackText.Get()) text->SetText("+" + engine::ToString(gain));
    // Cleared once shown, so the next load with no new gain takes the other branch and hides the
    // feedback.
    town->SetLastCapacityIncreaseAmount(0.0f);
  } else if (feedback) {
    feedback->SetActive(false);
  }
}

void MiniGameMainPlayView::Hide() {
  if (engine::GameObject* feedback = _capacityFeedback.Get(); feedback && feedback->activeSelf())
    feedback->SetActive(false);
  // A gain not yet shown is dropped here too, so it cannot appear on a later visit.
  if (const std::shared_ptr<TownServices> town = TownServices::Get(); town->LastCapacityIncreaseAmount() > 0.0f)
    town->SetLastCapacityIncreaseAmount(0.0f);
  BaseView::Hide();
}

void MiniGameMainPlayView::OnButtonClick_Play() {
  // The screen is hidden, and the gain cleared, before the game starts.
  Hide();
  if (BaseMiniGameManager* game = BaseMiniGameManager::Instance()) game->StartGame();
}

void MiniGameMainPlayView::OnButtonClick_GoBack() {
  Hide();
  if (MiniGameplaySceneManager* scene = MiniGameplaySceneManager::Instance()) scene->QuitMiniGame();
}

}  // namespace game
