// One upgrade row: a machine component's name, level, price and upgrade button.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/event/Event.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "game/interface/views/BaseView.h"
#include "game/minigames/upgrades/BaseComponentConfig_SO.h"

namespace game {

/// A row sells its component one level at a time. `InitView` binds it (again after every
/// purchase, by its owning screen); the row stays subscribed once to its component's
/// `OnUpgrade` until it is destroyed, since the component outlives the scene.
class ComponentUpgradeView : public BaseView {
 public:
  /// What the outcome of a press was (for tests and feedback).
  enum class UpgradeResult { Done, NotEnoughCoins, Maxed, NoComponent };

  // ---- editor-set
  /// The component this row sells.
  std::shared_ptr<BaseComponentConfig_SO> component;
  engine::Handle<engine::ui::Image> componentIconImage;
  engine::Handle<engine::ui::Text> componentNameText;
  /// Optional: "Lvl {0}" or "Maxed".
  engine::Handle<engine::ui::Text> currentLevelText;
  /// Optional: the coin price, coloured by whether the player can pay it.
  engine::Handle<engine::ui::Text> upgradeCostText;
  engine::Color _enoughCoinTextColor = engine::Color::White();
  engine::Color _noCoinTextColor{0.9f, 0.25f, 0.2f};
  /// Optional: the button's image, shown green or grey, hidden when maxed.
  engine::Handle<engine::ui::Image> upgradeButton;
  std::shared_ptr<const engine::Sprite> greenBtn;
  std::shared_ptr<const engine::Sprite> greyBtn;
  /// Purchase feedback; each optional.
  engine::Handle<engine::ParticleSystem> upgradeEffect;
  engine::Handle<engine::Transform> scaleWithCurve;
  engine::Handle<engine::Transform> upgradeEffectRotation;

  /// Binds the row to `component`; `onUpgrade` runs after each purchase on this row.
  void InitView(std::function<void()> onUpgrade);
  /// Refreshes the texts and the button; heard on the component's OnUpgrade.
  void OnUpgrade();
  /// The upgrade button's handler: too few coins → toast "Not enough coins !"; else takes the
  /// price, gives the row's reward, runs the owner's callback and plays the feedback.
  UpgradeResult OnClickUpgradeButton(bool isPlay);
  /// A second button's handler; does nothing.
  void OnClickUpgradeWithAdsButton() {}
  /// Infinite, or level ≤ N.
  bool IsUpgradePossible() const;
  /// The player's coins cover the current price.
  bool CanUpgrade() const;
  void SetLevelText(int level);
  void SetUpgradeButtons();
  /// The bound component (set by InitView).
  const std::shared_ptr<BaseComponentConfig_SO>& BoundComponent() const { return _componentConfig; }

 protected:
  void OnDestroy() override;

 private:
  engine::Routine RefreshNextFrame();
  void Unsubscribe();

  std::shared_ptr<BaseComponentConfig_SO> _componentConfig;
  std::function<void()> _onUpgrade;
  /// The component whose OnUpgrade this row is subscribed to, and the subscription.
  std::weak_ptr<BaseComponentConfig_SO> subscribedTo_;
  engine::Subscription subscription_;
};

}  // namespace game
