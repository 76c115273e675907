// Reward row.
#include "game/interface/views/RewardImageTextView.h"

#include "engine/core/GameObject.h"

namespace game {

// Shows one reward, such as "+250" for an amount of 250; a missing image or text is skipped and
// the row still activates, while ResetView leaves the old content in place.
void RewardImageTextView::SetUI(std::shared_ptr<const engine::Sprite> icon, std::int64_t amount) {
  if (auto* image = rewardImage.Get()) image->SetSprite(std::move(icon));
  if (auto* text = rewardText.Get()) text->SetText("+" + std::to_string(amount));
  gameObject().SetActive(true);
}

void RewardImageTextView::ResetView() { gameObject().SetActive(false); }

}  // namespace game
