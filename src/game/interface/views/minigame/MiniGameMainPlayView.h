// The start screen of a machine game: its upgrade rows, Play and Back, and the water-capacity gain.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "game/foundation/managers/GameTypes.h"
#include "game/interface/views/BaseView.h"

namespace game {

class ComponentUpgradeView;

/// Registered in the mini-game scene. While enabled it hears the scene-loaded event: on entering
/// the mini-game scene it shows "+" and the water capacity gained since the last visit (then
/// consumed); hiding the screen consumes a gain not yet shown.
class MiniGameMainPlayView : public BaseView {
 public:
  std::vector<engine::Handle<ComponentUpgradeView>> componentUpgradeViews;
  engine::Handle<engine::ui::Button> backButton;
  /// The gain feedback's object and its text.
  engine::Handle<engine::GameObject> _capacityFeedback;
  engine::Handle<engine::ui::Text> _capacityFeedbackText;
  engine::Handle<engine::ui::RectTransform> upgradeViewRectTransform;

  engine::ui::Button* BackButton() const { return backButton.Get(); }
  engine::ui::RectTransform* UpgradeViewRectTransform() const { return upgradeViewRectTransform.Get(); }

  /// Binds every row, in order, with this view's InitView as the after-purchase callback.
  void InitView();
  /// The scene-loaded listener; only the mini-game scene shows the gain.
  void WaterCapacityFeedback(SceneType sceneType);
  /// Hides the feedback, consumes a positive gain, then the base hide.
  void Hide() override;
  /// Hides, then starts the current mini-game.
  void OnButtonClick_Play();
  /// Hides, then leaves for the town.
  void OnButtonClick_GoBack();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription sceneLoaded_;
};

}  // namespace game
