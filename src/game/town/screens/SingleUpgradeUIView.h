// One tile of the upgrade screen: a building's upgrade track with its level and whether it can rise.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "game/town/model/BaseBuildingUpgradeDataSO.h"

namespace engine {
class GameObject;
}

namespace game {

/// Tiles are pooled by the screen: an inactive tile is free. The track is shared with the building's
/// data, so a tile never points at a track that is gone.
class SingleUpgradeUIView : public engine::Component {
 public:
  using Track = std::shared_ptr<const BaseBuildingUpgradeDataSO>;
  using SelectionAction = std::function<void(const Track&)>;

  /// Stores the track, its saved level and the tap action, activates the tile and draws it.
  void InitializeSingleUpgradeView(Track upgradeData, int currentUpgradeLevel,
                                   SelectionAction upgradeDataSelectionAction);
  /// Draws the marks for the stored level (ResetView first).
  void SetView();
  /// Same as SetView.
  void RefreshView() { SetView(); }
  /// Selection frame and icon tint.
  void OnSetUpgradeViewSelection(bool isSelected);
  /// Whether the next level can be bought now (a track at its top level cannot).
  bool CanUpgrade() const;
  void UpdateCurrentLevel(int level) { currentUpgradeLevel_ = level; }
  /// The tile's button: runs the selection action with the track.
  void OnButtonClick_Tap();
  /// Not-installed background, every mark hidden, not selected.
  void ResetView();

  const Track& UpgradeData() const { return upgradeData_; }
  int CurrentUpgradeLevel() const { return currentUpgradeLevel_; }

  // ---- set by the screen's builder
  engine::Handle<engine::ui::Image> bgImage;
  std::shared_ptr<const engine::Sprite> notInstalledSprite;
  std::shared_ptr<const engine::Sprite> notSelectedSprite;
  engine::Handle<engine::ui::Image> upgradeIcon;
  engine::Color selectedColor = engine::Color::White();
  engine::Color notSelectedColor{1, 1, 1, 0.6f};
  engine::Handle<engine::GameObject> selectionTransform;
  /// Mark of a track still at level 0.
  engine::Handle<engine::GameObject> newInstallSignTransform;
  engine::Handle<engine::ui::Image> newInstallIcon;
  std::shared_ptr<const engine::Sprite> orangeIcon;
  std::shared_ptr<const engine::Sprite> greyIcon;
  /// Mark of an owned track that can still rise.
  engine::Handle<engine::GameObject> upgradableTransform;
  engine::Handle<engine::ui::Image> upgradableBase;
  std::shared_ptr<const engine::Sprite> greenBase;
  std::shared_ptr<const engine::Sprite> greyBase;
  /// The installed mark.
  engine::Handle<engine::GameObject> FullyupgradeTransform;
  engine::Handle<engine::ui::Button> tapButton;
  /// Every text here shows the level.
  std::vector<engine::Handle<engine::ui::Text>> upgradeLevelText;

 private:
  /// Level info `level` with capping; nullptr only for a missing track or one without levels.
  const BaseBuildingUpgradeLevelInfo* NextInfo() const;

  Track upgradeData_;
  SelectionAction upgradeDataSelectionAction_;
  int currentUpgradeLevel_ = 0;
};

}  // namespace game
