// The pop-up over a seat or a cashier while a customer is served, then the rising "+amount" reward.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "game/interface/views/UIImageTextView.h"

namespace engine {
class Transform;
}

namespace game {

/// What a served customer pays: an amount of one currency. The restaurant and the supermarket
/// make one per serving, give it, and show it on the pop-up.
struct ServingCurrencyReward {
  int currencyID = -1;
  std::int64_t currencyValue = 0;

  /// Adds the amount to the currency (nothing when the currency or the data manager is missing).
  void GiveReward() const;
  /// The currency's icon, or none.
  std::shared_ptr<const engine::Sprite> GetRewardImageSprite() const;
  std::int64_t GetAmount() const { return currencyValue; }
};

/// Lives under a world-space canvas that faces the town camera (`RestaurantServingProgressUIViewPool`
/// makes one). Life of one pop-up: inactive in its pool → progress bar → reward rising → inactive.
class RestaurantServingProgressUIView : public engine::Component {
 public:
  /// Builds an inactive pop-up (dark backing, green bar, icon-and-text reward row) under `parent`,
  /// which should be a world-space canvas.
  static RestaurantServingProgressUIView& Create(engine::Transform* parent);

  /// Moves the pop-up over `targetTransform`, flattens it into its canvas (local z = 0: with an
  /// orthographic camera facing the canvas the point stays where it is on screen), shows the bar
  /// and hides the reward.
  void InitServingProgressUIView(engine::Transform& targetTransform);
  /// Bar fill, 0..1 (the image clamps).
  void SetProgressView(float progress);
  /// Any reward with `GetRewardImageSprite()` and `GetAmount()`.
  template <class Reward>
  void SetAndPlayRewardView(const Reward& reward) {
    SetAndPlayRewardView(reward.GetRewardImageSprite(), static_cast<std::int64_t>(reward.GetAmount()));
  }
  /// Hides the bar, shows the icon with "+amount" and rises `kRewardRise` world units over
  /// `kRewardRiseSeconds`, then hides itself.
  void SetAndPlayRewardView(std::shared_ptr<const engine::Sprite> icon, std::int64_t amount);
  /// Stops the rise and deactivates the pop-up, which hands it back to its pool.
  void HideAndResetView();

  /// World units the reward climbs.
  static constexpr float kRewardRise = 10.0f;
  static constexpr float kRewardRiseSeconds = 1.0f;

  /// The progress part (backing and bar).
  engine::Handle<engine::ui::RectTransform> progressViewParent;
  /// The bar, a horizontal fill.
  engine::Handle<engine::ui::Image> progressViewImage;
  /// The reward icon and amount text.
  engine::Handle<UIImageTextView> progressRewardUIImageTextView;
  /// The pop-up's own rectangle, taken when it wakes.
  engine::Handle<engine::ui::RectTransform> myRectTransform;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  engine::SequenceHandle rise_;
};

/// A pool of pop-ups under one camera-facing world-space canvas. Inactive pop-ups are reused; a new
/// one is made only when every pop-up is in use; the pool never shrinks.
struct RestaurantServingProgressUIViewPool {
  /// Parent of the pop-ups; made on first use under `owner` when unset.
  engine::Handle<engine::Transform> progressViewsParent;
  /// Every pop-up made so far, in making order.
  std::vector<engine::Handle<RestaurantServingProgressUIView>> generatedRestaurantServingProgressUIViews;

  /// A free pop-up, made when none is free. `owner` hosts the canvas when there is none yet.
  RestaurantServingProgressUIView& GetUnUsedRestaurantServingProgressUIView(engine::Transform& owner);
  /// The first pop-up whose object is not active in the scene, or nullptr.
  RestaurantServingProgressUIView* GetInactiveRestaurantServingProgressViewFromList() const;
  /// A new inactive pop-up appended to the pool.
  RestaurantServingProgressUIView& GetNewRestaurantServingProgressView(engine::Transform& owner);
  /// A world-space canvas under `owner`, turned like the main camera (as is, without a camera).
  static engine::Transform& CreateCanvas(engine::Transform& owner);
};

}  // namespace game
