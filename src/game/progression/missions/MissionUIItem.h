// One mission row: icon, name, progress bar and text, reward, and the claim and Go buttons.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "game/foundation/util/RectFillBar.h"
#include "game/interface/views/UIImageTextView.h"
#include "game/progression/missions/BaseMissionSO.h"

namespace game {

/// Used by the mission list and the claim popup. Every field but `missionIcon` and `missionNameText`
/// may be left empty and is then skipped.
class MissionUIItem : public engine::Component {
 public:
  /// Sets the mission and redraws.
  void SetMission(std::shared_ptr<BaseMissionSO> mission);
  /// Redraws from `currentMission`; nothing without one.
  void UpdateUI();
  /// Claims a completed, unclaimed mission here (no fly effect), tells the manager and redraws.
  void OnClaimButtonClicked();
  /// Hides the mission list, then sends the player to where an unfinished mission advances.
  void OnGoButtonClicked();

  engine::ui::Button* GoButton() const { return goButton.Get(); }

  engine::Handle<engine::ui::Image> missionIcon;
  /// Icon tint of the three building kinds; the collect kinds show their icon white.
  engine::Color blueIconColor{0.36f, 0.58f, 0.92f, 1.0f};
  engine::Handle<engine::ui::Text> missionNameText;
  engine::Handle<engine::ui::Button> claimButton;
  engine::Handle<engine::ui::Button> goButton;
  engine::Handle<engine::GameObject> completedIcon;
  engine::Handle<UIImageTextView> rewardUIImageTextView;
  engine::Handle<RectFillBar> _progressBar;
  engine::Handle<engine::ui::Text> _progressText;
  std::shared_ptr<BaseMissionSO> currentMission;
};

/// The sprite of a mission icon name (generated icons such as "Icons/House"); nullptr when empty.
std::shared_ptr<const engine::Sprite> MissionIconSprite(const std::string& name);

}  // namespace game
