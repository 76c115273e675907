// The upgrade screen: a built building's tracks as tiles, the selected track's details and purchase.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include "game/foundation/util/RectFillBar.h"
#include "game/interface/views/BaseView.h"
#include "game/interface/views/UIImageTextView.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/model/BaseBuildingUpgradeDataSO.h"
#include "game/town/model/TovrenPlayerData.h"
#include "game/town/screens/SingleBuildingResourceUsageView.h"
#include "game/town/screens/SingleUpgradeUIView.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class MainView;

class BaseCityBuilding;

/// One per town scene, reused for every building. "Saved level" of a track is the level stored under
/// the track's index in the slot record held by the screen (fetched on show and after each purchase);
/// "level info n" is the track's level n with capping, so at the top level the current and the next
/// info are the same object. Tiles and usage rows are made on demand and reused; perk and cost rows
/// come from fixed pools and what does not fit is not shown. The buildings it is opened for have at
/// least one track and every track at least one level.
class BuildingsUpgradeView : public BaseView {
 public:
  using Track = std::shared_ptr<const BaseBuildingUpgradeDataSO>;
  using Action = std::function<void()>;

  static constexpr const char* kRequirementNotMetMessage = "Requirement Not Met !";
  static constexpr const char* kMaxLevelText = "MAX LEVEL";
  static constexpr const char* kNotEnoughLandDeedsText = "NOT ENOUGH LAND DEEDS";
  static constexpr const char* kNotEnoughWaterText = "NOT ENOUGH WATER";
  static constexpr const char* kNotEnoughElectricityText = "NOT ENOUGH ELECTRICITY";

  using BaseView::Show;
  // ---- opening
  /// Opens for a built slot: clears the play action and the asked water amount, draws, then selects
  /// the remembered track when the remembered slot is this one (once).
  void Show(BuildingSlot& slot);
  /// Opens the reservoir's screen asking for `cost` water: draws with the capacity warning when the
  /// capacity is below `cost`; no remembered selection is used.
  void ShowWaterGameView(BuildingSlot& slot, int cost);
  /// The resource buildings' play button: stores `action` and shows the button row with the
  /// building's game icon.
  void SetMiniGameplayView(Action action);

  // ---- selection
  /// Selects a track and scrolls its tile into view by at most one tile height.
  void SelectCompoentForMission(const Track& track);
  /// Selects a track and draws its details (no highlight).
  void OnSingleUpgradeSelected(const Track& track);
  /// Selects a track as a tap on its tile does.
  void ShowSingleUpgradeSelectedWithHighlight(const Track& track);
  /// The first tile, active or not, whose track has `upgradeID` as componentId; nullptr when none.
  SingleUpgradeUIView* GetSingleUpgradeUIViewOfComponent(int upgradeID) const;
  /// Re-reads the levels of the active tiles and redraws; the coin listener (value ignored).
  void RefreshView(float value = 0);
  /// Hint checks: the generator lacks coal for every level left; the shortage alert shows.
  void CheckForResourceCollectNITutorial();
  void CheckForOutOfResourceNITutorial();
  /// The kind numbers of the two hint tutorials the screen asks for.
  static constexpr int kOutOfResourceUpgradeViewHint = 1;
  static constexpr int kOutOfCoalsCollectHint = 3;
  /// Loads the slot and track remembered across a mini-game into the static selection; nothing when
  /// nothing is remembered or the slot is not in the loaded town.
  static void RestoreLastSelection();

  // ---- tabs and panes
  /// Tab buttons: highlight, progress area on tab 0 only, then the tab's pane.
  void OnTabSelected(int index);
  /// Shows pane min(index, panes − 1); tabs 1 (houses) and 2 (restaurant, supermarket) list their
  /// buildings' water or electricity use on the reservoir's and the generator's screens.
  void SetSubView(int index);
  /// The produce-and-use rows of the building.
  void SetGenerationInfo();
  /// The shortage alert of the selected track's next level and the reservoir's capacity warning.
  void SetAlertInfo();

  // ---- buttons
  /// Buys the selected track's next level, or toasts "Requirement Not Met !".
  void OnButtonClick_UpgradeBuilding();
  /// Selects the next track, the last wrapping to the first.
  void OnButtonClick_NextUpgrade();
  /// Remembers the selection, then runs the play action.
  void OnButtonClick_StartMiniGamePlay();
  /// The alert's collect button: remembers the selection, looks at the slot, hides at once, routes.
  void OnButtonClick_MiniGamePlayView();
  /// Close button.
  void OnClose() { Hide(); }
  /// Looks back at the slot, then the base hide.
  void Hide() override;
  void OnHideComplete() override;

  /// Where an inventory item `inventoryItemId` is won, for an `amount` asked: water goes to the
  /// reservoir (its game, or its screen when the capacity is short), electricity to the generator's
  /// screen, land deeds to the mine. Nothing for other items or when the town lacks the building.
  static void RouteToInventoryItem(int inventoryItemId, int amount);

  // ---- queries
  static BuildingSlot* LastSelectedBuildingSlot() { return lastSelectedBuildingSlot_.Get(); }
  /// The remembered track; nullptr when unset or its slot is gone.
  static Track LastSelectedComponent();
  BuildingSlot* TargetBuildingSlot() const { return targetBuildingSlot_.Get(); }
  const Track& SelectedBuildingUpgradeDataSO() const { return selectedBuildingUpgradeDataSO_; }
  const std::vector<engine::Handle<SingleUpgradeUIView>>& GeneratedBuildingUpgradeViews() const {
    return generatedBuildingUpgradeViews_;
  }
  const std::vector<engine::Handle<SingleBuildingResourceUsageView>>& SingleBuildingResourceUsageViews() const {
    return singleBuildingResourceUsageViews_;
  }
  engine::GameObject* AlertInfo() const { return alertInfo.Get(); }
  engine::Transform* MissionBarParent() const { return _missionBarParent.Get(); }
  /// True when the town's water capacity is below the asked amount (it marks the shortage).
  bool IsEnoughCapacity() const { return isEnoughCapacity_; }
  /// 0 after Show, the asked water after ShowWaterGameView.
  int RequiredInventoryCount() const { return requiredInventoryCount_; }
  bool HasMiniGamePlayAction() const { return static_cast<bool>(actionToCallOnMiniGamePlay_); }

  // ---- set by the screen's builder
  /// Currency whose changes redraw the open screen (coins).
  int coinCurrencyId = 1;
  engine::Handle<engine::ui::Text> buildingNameHeader;
  engine::Handle<engine::ui::Text> buildingUpgradeNameText;
  engine::Handle<engine::ui::Text> buildingUpgradeDescriptionNameText;
  engine::Handle<engine::ui::Text> buildingUpgradeLevelText;
  engine::Handle<engine::ui::Text> buildingUpgradeProgress;
  engine::Handle<RectFillBar> progressFillBar;
  engine::Handle<engine::ui::Image> buildingUpgradeImage;
  engine::Handle<engine::ui::Button> upgradeButton;
  engine::Handle<engine::ui::Button> nextButton;
  /// Colour of the next level's gain in perk rows.
  engine::Color upgradeTextColor{0.18f, 0.62f, 0.20f};
  engine::Handle<engine::ui::Image> _upgradeBtnImg;
  std::shared_ptr<const engine::Sprite> _greenBtnBase;
  std::shared_ptr<const engine::Sprite> _greyBtnBase;
  /// Cost amounts when payable / not payable.
  engine::Color _enoughCoinTextColor{0.30f, 0.19f, 0.13f};
  engine::Color _noCoinTextColor{0.86f, 0.16f, 0.12f};
  /// Seconds of the animated progress fill.
  float fillTime = 0.5f;
  std::vector<engine::Handle<UIImageTextView>> upgradePerksUITextViews;
  std::vector<engine::Handle<UIImageTextView>> upgradeCostUITextViews;
  /// Tile template; its root carries a SingleUpgradeUIView.
  std::shared_ptr<const engine::Template> singleBuildingUpgradeUIViewPrefab;
  engine::Handle<engine::ui::ScrollRect> upgradesViewRect;
  engine::Handle<engine::ui::RectTransform> upgradesViewContent;
  engine::Handle<engine::GameObject> miniGamePlayButtonView;
  /// The alert's collect button face; its object carries the button.
  engine::Handle<engine::ui::Image> collectBtn;
  std::shared_ptr<const engine::Sprite> _greenCollectBtn;
  std::shared_ptr<const engine::Sprite> _greyCollectBtn;
  std::vector<engine::Handle<engine::GameObject>> selectedTabs;
  /// Kept with the layout; nothing reads it.
  std::vector<engine::Handle<engine::GameObject>> deselectedTabs;
  /// Tab buttons 1 and 2 (usage lists), shown only on the reservoir's and the generator's screens.
  std::vector<engine::Handle<engine::GameObject>> usageTabButtons;
  std::vector<engine::Handle<engine::GameObject>> subViews;
  engine::Handle<engine::ui::Image> miniGameIcon;
  std::shared_ptr<const engine::Sprite> waterMiniGameIcon;
  std::shared_ptr<const engine::Sprite> electricityMiniGameIcon;
  engine::Handle<engine::GameObject> upgradeProgressView;
  /// Usage row template; its root carries a SingleBuildingResourceUsageView.
  std::shared_ptr<const engine::Template> singleBuildingResourceUsageViewPrefab;
  engine::Handle<engine::ui::ScrollRect> resourceViewRect;
  engine::Handle<engine::GameObject> commonBuildingGenerationView;
  engine::Handle<engine::GameObject> serviceBuildingGenerationView;
  engine::Handle<engine::Transform> serviceBuildingGenerationViewParent;
  /// Every generation row; the five below are among them.
  std::vector<engine::Handle<UIImageTextView>> generationInfoTextViews;
  engine::Handle<UIImageTextView> currencyTextView;
  engine::Handle<UIImageTextView> electricityTextView;
  engine::Handle<UIImageTextView> waterTextView;
  engine::Handle<UIImageTextView> attendeeTextView;
  engine::Handle<UIImageTextView> serveTimeTextView;
  std::shared_ptr<const engine::Sprite> waterCapacitySprite;
  engine::Color iconBlueColor{0.25f, 0.60f, 0.95f};
  engine::Handle<engine::GameObject> alertInfo;
  engine::Handle<engine::ui::Text> alertInfoText;
  engine::Handle<engine::ui::Image> resourceImg;
  engine::Handle<engine::GameObject> notEnoughtCapacityAlert;
  /// Where the heads-up mission bar sits while the screen is open.
  engine::Handle<engine::Transform> _missionBarParent;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The highlight of what `track`'s next level adds on the building (when the town has a handler).
  void Highlight(const Track& track);
  void ResetHighlight();
  /// The town's heads-up view (coal counter, mission bar), or nullptr outside the town scene.
  static MainView* Hud();
  /// Steps shared by both ways of opening.
  void Open(BuildingSlot& slot, int requiredInventoryCount);
  void SetView();
  void SetCurrentSelectedUpgradeUI();
  void SetProgress(bool animate);
  void ListResourceUsage(int tabIndex);
  void RememberSelection() const;
  /// The selected track's details, highlight-free, and the tile frames.
  void SelectTrack(const Track& track);
  void ScrollTileIntoView(SingleUpgradeUIView& tile);
  SingleUpgradeUIView* TakeFreeTile();
  SingleBuildingResourceUsageView* TakeFreeUsageRow();
  BaseCityBuilding* Building() const;
  const std::vector<Track>& Tracks() const;
  int TrackIndex(const Track& track) const;
  int SavedLevel(int trackIndex) const;

  std::vector<engine::Handle<SingleUpgradeUIView>> generatedBuildingUpgradeViews_;
  std::vector<engine::Handle<SingleBuildingResourceUsageView>> singleBuildingResourceUsageViews_;
  engine::Handle<BuildingSlot> targetBuildingSlot_;
  Track selectedBuildingUpgradeDataSO_;
  std::optional<TovrenBuildingSlotPlayerData> targetBuildingSlotPlayerData_;
  Action actionToCallOnMiniGamePlay_;
  Action actionToCallOnMiniGameView_;
  bool isEnoughCapacity_ = false;
  int requiredInventoryCount_ = 0;

  /// The selection to restore on the next matching Show; dropped when its town goes.
  static inline engine::Handle<BuildingSlot> lastSelectedBuildingSlot_;
  static inline std::weak_ptr<const BaseBuildingUpgradeDataSO> lastSelectedComponent_;
};

}  // namespace game
