// A reward row: the reward's icon and "+" followed by its amount.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class RewardImageTextView : public engine::Component {
 public:
  /// Kept for scene data (the reward type number); no operation reads it.
  int targetRewardType = 0;
  engine::Handle<engine::ui::CanvasGroup> canvasGroup;
  engine::Handle<engine::ui::RectTransform> animationParent;
  engine::Handle<engine::ui::Image> rewardImage;
  engine::Handle<engine::ui::Text> rewardText;

  /// Any reward with `GetRewardImageSprite()` and `GetAmount()`: icon, "+" and the amount in
  /// decimal digits (no space); activates the row.
  template <class Reward>
  void SetUI(const Reward& baseReward) {
    SetUI(baseReward.GetRewardImageSprite(), static_cast<std::int64_t>(baseReward.GetAmount()));
  }
  void SetUI(std::shared_ptr<const engine::Sprite> icon, std::int64_t amount);
  /// Deactivates the row.
  void ResetView();

  engine::ui::CanvasGroup* CanvasGroup() const { return canvasGroup.Get(); }
  engine::ui::RectTransform* AnimationParent() const { return animationParent.Get(); }
  engine::ui::Image* RewardImage() const { return rewardImage.Get(); }
};

}  // namespace game
