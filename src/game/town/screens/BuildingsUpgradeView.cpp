/*
 * Runs the upgrade screen of one building slot: a tile for each upgrade track, the selected
 * track's level, perk totals and costs, and the purchase of its next level. Opening goes through
 * Open to SetView, which fills the tiles and selects the first track; purchases and coin changes
 * go through RefreshView, which reads the saved levels again and redraws in place. A track's
 * position in the building's list is also the index of its saved level. Pooled tiles and rows
 * count as free while inactive, so a full draw deactivates them first. The selection is stored in
 * SceneChangePopupManager across a mini-game visit.
 */
#include "game/town/screens/BuildingsUpgradeView.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/ColorTags.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

#include "game/foundation/economy/CommonSpriteHandler.h"
#include "game/foundation/economy/Currency.h"
#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/services/UpperLayerServices.h"
#include "game/interface/views/MainView.h"
#include "game/interface/views/ToastMessageView.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/ResourceCommunityBuilding.h"
#include "game/town/buildings/TovrenMaterialHighlightHandler.h"
#include "game/town/buildings/TownFocus.h"
#include "game/town/model/InventoryCapacityIncreasePerk.h"
#include "game/town/model/ServerCountIncreaseUpgradePerk.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenLoader.h"
#include "game/town/model/TovrenManager.h"
#include "game/town/screens/BuildingsUpgradeViewSprites.h"

namespace game {
namespace {

// This helper and the two after it treat an empty handle as nothing to do, so the drawing code
// need not test each widget.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

template <class C>
void SetComponentActive(const engine::Handle<C>& component, bool active) {
  if (C* c = component.Get()) c->gameObject().SetActive(active);
}

void SetText(const engine::Handle<engine::ui::Text>& text, std::string value) {
  if (engine::ui::Text* t = text.Get()) t->SetText(std::move(value));
}

std::string Upper(std::string text) {
  // Only the letters a to z change. Other bytes pass through untouched, so multi-byte UTF-8
  // characters in a name stay intact but keep their case.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); });
  return text;
}

/// The first pooled row whose object is inactive, or nullptr when the pool is used up.
UIImageTextView* FreeRow(const std::vector<engine::Handle<UIImageTextView>>& pool) {
  for (const auto& handle : pool)
    if (UIImageTextView* row = handle.Get(); row && !row->gameObject().activeSelf()) return row;
  // Callers leave out the entry when they get null, so costs or perks beyond the pool size are not
  // drawn.
  return nullptr;
}

// Levels may list different numbers of perks, so a position past the end gives null like an empty
// entry. The pointer belongs to the level info and must not outlive it.
const BaseBuildingUpgradePerk* PerkAt(const BaseBuildingUpgradeLevelInfo* info, std::size_t i) {
  return info && i < info->buildingUpgradePerks.size() ? info->buildingUpgradePerks[i].get() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Opening and drawing

void BuildingsUpgradeView::Show(BuildingSlot& slot) {
  // The mission bar stays in view above the screen while it is open.
  if (MainView* hud = Hud())
    if (engine::Transform* holder = _missionBarParent.Get()) hud->SetMissionBarParent(*holder);
  Open(slot, 0);

  // The live references are lost when the slot or its track data is unloaded, as on a scene
  // change; the ids kept by the popup manager then serve to find them again.
  if (!lastSelectedBuildingSlot_.IsAlive() || !LastSelectedComponent()) RestoreLastSelection();
  const Track remembered = LastSelectedComponent();
  // The memory is used up only when the remembered slot itself is opened. Opening another slot
  // leaves it in place for a later Show.
  if (lastSelectedBuildingSlot_.Get() == &slot && remembered) {
    for (const Track& track : Tracks())
      if (track && track->componentId == remembered->componentId) {
        SelectCompoentForMission(track);
        break;
      }
    // The ids and the local references are cleared together; ids left behind would be restored at
    // the next Show and select the track again.
    if (SceneChangePopupManager* popups = SceneChangePopupManager::Instance()) {
      popups->SetLastSelectedBuildingSlot(-1);
      popups->SetLastSelectedComponent(-1);
    }
    lastSelectedBuildingSlot_ = {};
    lastSelectedComponent_.reset();
  }
  CheckForResourceCollectNITutorial();
}

// Leaves out what Show adds around Open: the mission bar is not moved and no remembered selection
// is applied.
void BuildingsUpgradeView::ShowWaterGameView(BuildingSlot& slot, int cost) { Open(slot, cost); }

void BuildingsUpgradeView::Open(BuildingSlot& slot, int requiredInventoryCount) {
  targetBuildingSlot_ = engine::Handle<BuildingSlot>(&slot);
  // Must be set before SetView, since SavedLevel reads from it and answers 0 for each track
  // without it.
  targetBuildingSlotPlayerData_ = slot.GetTovrenBuildingSlotPlayerData();
  // Dropped on each opening, so the mini-game action of the building shown before cannot be
  // started from this one.
  actionToCallOnMiniGamePlay_ = nullptr;
  requiredInventoryCount_ = requiredInventoryCount;
  BaseView::Show({}, false);
  SetView();
}

void BuildingsUpgradeView::SetView() {
  SetActive(miniGamePlayButtonView, false);
  // Deactivating the tiles is what returns them to the pool; TakeFreeTile hands out inactive ones
  // only, unless it has to make a new one.
  for (const auto& tile : generatedBuildingUpgradeViews_) SetComponentActive(tile, false);
  for (const auto& row : singleBuildingResourceUsageViews_) SetComponentActive(row, false);

  BaseCityBuilding* building = Building();
  if (!building || Tracks().empty()) {
    engine::Log::Warning("BuildingsUpgradeView: the slot holds no building with upgrade tracks; nothing to draw");
    return;
  }
  SetText(buildingNameHeader, Upper(building->GetBaseCityBuildingDataSO()->buildingName));
  // Only the reservoir and the generator have usage tabs; for other buildings the tab buttons are
  // hidden.
  const bool listsUsage = dynamic_cast<WaterReservoirCommunityBuilding*>(building) ||
                          dynamic_cast<ElectricityGeneratorCommunityBuilding*>(building);
  for (const auto& tab : usageTabButtons) SetActive(tab, listsUsage);
  OnTabSelected(0);

  const auto& tracks = Tracks();
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    SingleUpgradeUIView* tile = TakeFreeTile();
    // Tracks left without a tile can still be reached with the next button, which walks the track
    // list and not the tiles.
    if (!tile) break;
    engine::Handle<BuildingsUpgradeView> self(this);
    // The loop index serves as the saved-level index, so tiles must be filled in track order
    // without skipping. The callback holds a handle, so a tap after the view is gone does nothing.
    tile->InitializeSingleUpgradeView(tracks[i], SavedLevel(static_cast<int>(i)), [self](const Track& track) {
      if (BuildingsUpgradeView* view = self.Get()) view->ShowSingleUpgradeSelectedWithHighlight(track);
    });
  }
  ShowSingleUpgradeSelectedWithHighlight(tracks.front());
  SetProgress(false);
  SetGenerationInfo();
  if (engine::ui::RectTransform* content = upgradesViewContent.Get())
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  RefreshView();
}

// Reuses an inactive tile before making a new one, and adds new tiles to the pool for later
// openings. A reused tile is returned still inactive; it has to become active before the next
// call, or the same tile would be handed out twice.
SingleUpgradeUIView* BuildingsUpgradeView::TakeFreeTile() {
  for (const auto& handle : generatedBuildingUpgradeViews_)
    if (SingleUpgradeUIView* tile = handle.Get(); tile && !tile->gameObject().activeSelf()) return tile;
  if (!singleBuildingUpgradeUIViewPrefab) {
    engine::Log::Error("BuildingsUpgradeView: no tile template; tracks beyond the made tiles are not shown");
    return nullptr;
  }
  engine::Transform* parent = upgradesViewContent.Get();
  // Without a content area the tile is placed under the view itself.
  if (!parent) parent = &transform();
  engine::GameObject* go = engine::Instantiate(*singleBuildingUpgradeUIViewPrefab, parent, false);
  SingleUpgradeUIView* tile = go ? go->GetComponent<SingleUpgradeUIView>() : nullptr;
  if (!tile) {
    engine::Log::Error("BuildingsUpgradeView: the tile template has no SingleUpgradeUIView");
    // The copy is already in the scene, so it is destroyed here; otherwise an unusable object
    // would be left behind at each attempt.
    if (go) engine::Object::Destroy(*go);
    return nullptr;
  }
  generatedBuildingUpgradeViews_.emplace_back(tile);
  return tile;
}

// The unnamed number is there because this method is also the listener for coin changes; its value
// is not used. A change that arrives before a building and track are selected is ignored.
void BuildingsUpgradeView::RefreshView(float) {
  if (!Building() || !selectedBuildingUpgradeDataSO_) return;
  for (const auto& handle : generatedBuildingUpgradeViews_) {
    SingleUpgradeUIView* tile = handle.Get();
    if (!tile || !tile->gameObject().activeSelf()) continue;
    // The level is read again, since a purchase may have raised it after the tile was filled. A
    // tile whose track is not in the building's list gets index -1 and so level 0.
    tile->UpdateCurrentLevel(SavedLevel(TrackIndex(tile->UpgradeData())));
    tile->RefreshView();
  }
  // Uses the plain selection on purpose of a redraw: the variant with highlight would restart the
  // highlight and the tutorial hints at each coin change.
  OnSingleUpgradeSelected(selectedBuildingUpgradeDataSO_);
  SetProgress(true);
  SetGenerationInfo();
}

void BuildingsUpgradeView::SetProgress(bool animate) {
  BaseCityBuilding* building = Building();
  const auto& upgrades = building ? building->GetBaseCityBuildingDataSO()->buildingUpgradesDataSO : nullptr;
  if (!upgrades) return;
  // Summed wide: corrupt saved levels must not overflow the count.
  std::int64_t current = 0;
  for (std::size_t i = 0; i < upgrades->buildingUpgrades.size(); ++i) current += SavedLevel(static_cast<int>(i));
  const int total = upgrades->GetTotalUpgradeCounts();
  // Saved levels of 2 and 3 with a total of 10 give "5/10" and a fill of 0.5; once the sum reaches
  // 10 the maximum text replaces the count.
  SetText(buildingUpgradeProgress,
          current < total ? std::to_string(current) + "/" + std::to_string(total) : kMaxLevelText);
  // A building with a total of zero counts as complete, which also avoids dividing by zero.
  const float fill = total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 1.0f;
  if (RectFillBar* bar = progressFillBar.Get()) {
    if (animate) bar->Fill(fill, fillTime, true);
    else bar->Fill(fill);
  }
}

// ---------------------------------------------------------------------------------------------
// Selection

void BuildingsUpgradeView::OnSingleUpgradeSelected(const Track& track) {
  SelectTrack(track);
  SetCurrentSelectedUpgradeUI();
}

void BuildingsUpgradeView::SelectTrack(const Track& track) {
  selectedBuildingUpgradeDataSO_ = track;
  // Each active tile is told whether it is selected, so the previous choice is switched off in the
  // same pass. Tracks are compared by pointer.
  for (const auto& handle : generatedBuildingUpgradeViews_)
    if (SingleUpgradeUIView* tile = handle.Get(); tile && tile->gameObject().activeSelf())
      tile->OnSetUpgradeViewSelection(tile->UpgradeData() == track);
}

void BuildingsUpgradeView::ShowSingleUpgradeSelectedWithHighlight(const Track& track) {
  if (!track) return;
  OnSingleUpgradeSelected(track);
  Highlight(track);
  CheckForResourceCollectNITutorial();
  CheckForOutOfResourceNITutorial();
}

void BuildingsUpgradeView::CheckForResourceCollectNITutorial() {
  ProgressionServices::Get()->ActiveNITutorial(kOutOfCoalsCollectHint);
}

void BuildingsUpgradeView::CheckForOutOfResourceNITutorial() {
  ProgressionServices::Get()->ActiveNITutorial(kOutOfResourceUpgradeViewHint);
}

void BuildingsUpgradeView::Highlight(const Track& track) {
  BuildingSlot* slot = targetBuildingSlot_.Get();
  if (auto* highlight = TovrenMaterialHighlightHandler::Instance(); highlight && slot && track)
    highlight->ShowUpgradeHighlight(*slot, track);
}

void BuildingsUpgradeView::ResetHighlight() {
  if (auto* highlight = TovrenMaterialHighlightHandler::Instance()) highlight->ResetCurrentHightLightSetUp();
}

// Selects like a tap on a tile, but also scrolls the tile into view, since the track was not
// picked from what the player can see.
void BuildingsUpgradeView::SelectCompoentForMission(const Track& track) {
  if (!track) return;
  SelectTrack(track);
  for (const auto& handle : generatedBuildingUpgradeViews_)
    if (SingleUpgradeUIView* tile = handle.Get();
        tile && tile->gameObject().activeSelf() && tile->UpgradeData() == track) {
      ScrollTileIntoView(*tile);
      break;
    }
  SetCurrentSelectedUpgradeUI();
  Highlight(track);
  CheckForResourceCollectNITutorial();
  CheckForOutOfResourceNITutorial();
}

void BuildingsUpgradeView::ScrollTileIntoView(SingleUpgradeUIView& tile) {
  engine::ui::ScrollRect* scroll = upgradesViewRect.Get();
  engine::ui::RectTransform* content = upgradesViewContent.Get();
  auto* tileRect = dynamic_cast<engine::ui::RectTransform*>(&tile.transform());
  auto* scrollRect = scroll ? dynamic_cast<engine::ui::RectTransform*>(&scroll->transform()) : nullptr;
  if (!content || !tileRect || !scrollRect) return;
  // Tiles may have been created or activated just now; without a forced layout pass the positions
  // read below could be those from before the change.
  engine::ui::Canvas::ForceUpdateCanvases();
  // The tile's position is measured in the scroll area's own space and compared with half its
  // height on either side. With a height of 400 the limits are 200 and -200: a tile of height 120
  // at 250 lowers the content by 120, one at -250 raises it by 120, and one at 150 moves nothing.
  const float y = scrollRect->InverseTransformPoint(tileRect->position()).y;
  const float viewHeight = scrollRect->rect().height;
  const float tileHeight = tileRect->rect().height;
  glm::vec2 position = content->anchoredPosition();
  if (y > 0.5f * viewHeight) position.y -= tileHeight;
  else if (y < -0.5f * viewHeight) position.y += tileHeight;
  else return;
  content->SetAnchoredPosition(position);
}

SingleUpgradeUIView* BuildingsUpgradeView::GetSingleUpgradeUIViewOfComponent(int upgradeID) const {
  for (const auto& handle : generatedBuildingUpgradeViews_)
    if (SingleUpgradeUIView* tile = handle.Get();
        tile && tile->UpgradeData() && tile->UpgradeData()->componentId == upgradeID)
      return tile;
  return nullptr;
}

void BuildingsUpgradeView::SetCurrentSelectedUpgradeUI() {
  // Buttons and rows are all switched off first. FreeRow finds only inactive rows, so rows left
  // active from the last draw would use up the pool, and the early returns below leave no old
  // values visible.
  SetComponentActive(upgradeButton, false);
  SetComponentActive(nextButton, false);
  for (const auto& row : upgradePerksUITextViews) SetComponentActive(row, false);
  for (const auto& row : upgradeCostUITextViews) SetComponentActive(row, false);

  const Track& track = selectedBuildingUpgradeDataSO_;
  BaseCityBuilding* building = Building();
  if (!track || !building) return;
  SetText(buildingUpgradeNameText, Upper(track->upgradeName));
  SetText(buildingUpgradeDescriptionNameText, track->upgradeDescription);

  const int level = SavedLevel(TrackIndex(track));
  const BaseBuildingUpgradeLevelInfo* current = track->GetUpgradeDataOfLevel(level, true);
  // The capped lookup gives the last level for anything past it, so a saved level at the int limit stays there.
  const BaseBuildingUpgradeLevelInfo* next = track->GetUpgradeDataOfLevel(level < INT_MAX ? level + 1 : level, true);
  SetText(buildingUpgradeLevelText, "Level " + std::to_string(level));
  if (!current || !next) {
    engine::Log::Warning("BuildingsUpgradeView: track " + std::to_string(track->componentId) + " has no levels");
    return;
  }

  // Totals by perk position: the defaults of the same kind, then every owned level's perk there.
  std::vector<float> totals(current->buildingUpgradePerks.size(), 0.0f);
  // Defaults are matched by perk type, level perks by position. With a default of 3 and levels
  // that add 1 and 2, a saved level of 2 gives 3 + 1 + 2 = 6.
  for (std::size_t i = 0; i < totals.size(); ++i) {
    const BaseBuildingUpgradePerk* perk = PerkAt(current, i);
    if (!perk) continue;
    for (const auto& base : track->buildingDefaultPerkValues)
      if (base && base->GetUpgradePerkType() == perk->GetUpgradePerkType()) {
        totals[i] += base->GetUpgradePerkAmount();
        // Only the first default of a type counts; a second one of the same type is ignored.
        break;
      }
  }
  // Levels past the track's last have no info: stopping there keeps a corrupt saved level from looping for ever.
  for (int n = 1; n <= std::min(level, track->GetLevelCount()); ++n) {
    const BaseBuildingUpgradeLevelInfo* owned = track->GetUpgradeDataOfLevel(n, false);
    for (std::size_t i = 0; owned && i < totals.size(); ++i)
      if (const BaseBuildingUpgradePerk* perk = PerkAt(owned, i)) totals[i] += perk->GetUpgradePerkAmount();
  }

  // At the top both lookups return the same entry and its level equals the saved one, for example
  // 5 and 5, so costs and the upgrade button stay hidden. When both return the same entry but the
  // saved level differs from it, as 0 does from 1, the costs are still shown.
  const bool belowTop = next != current || level != next->level;
  if (belowTop) {
    // Asked once for the whole level and not for each row, so all coin costs share one colour and
    // all item costs share another.
    const bool coinsPayable = next->CanSpendCoin();
    const bool itemsPayable = next->CanSpendInventory();
    engine::Color color = coinsPayable ? _enoughCoinTextColor : _noCoinTextColor;
    for (const auto& cost : next->buildingUpgradeCosts) {
      if (!cost) continue;
      if (cost->GetUpgradeCostType() == BuildingUpgradeCostType::Currency)
        color = coinsPayable ? _enoughCoinTextColor : _noCoinTextColor;
      else if (cost->GetUpgradeCostType() == BuildingUpgradeCostType::Inventory_Item)
        color = itemsPayable ? _enoughCoinTextColor : _noCoinTextColor;
      if (UIImageTextView* row = FreeRow(upgradeCostUITextViews))
        row->SetView(cost->GetUpgradeCostSprite(),
                     engine::ColorTags::Wrap(std::to_string(cost->GetUpgradeCostAmount()), color));
    }
    for (const auto& requirement : next->buildingUpgradeRequirements) {
      if (!requirement) continue;
      if (UIImageTextView* row = FreeRow(upgradeCostUITextViews))
        row->SetView(requirement->GetRequirementSprite(),
                     engine::ColorTags::Wrap(std::to_string(requirement->GetRequirementAmount()), color));
    }
    SetComponentActive(upgradeButton, true);
    // The grey face does not disable the button. A press still reaches
    // OnButtonClick_UpgradeBuilding, which checks again and tells the player that the requirements
    // are not met.
    if (engine::ui::Image* face = _upgradeBtnImg.Get())
      face->SetSprite(next->CanUpgrade() ? _greenBtnBase : _greyBtnBase);
  }

  const bool isReservoir = dynamic_cast<WaterReservoirCommunityBuilding*>(building) != nullptr;
  const CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
  for (std::size_t i = 0; i < totals.size(); ++i) {
    const BaseBuildingUpgradePerk* perk = PerkAt(current, i);
    if (!perk) continue;
    if (UIImageTextView* row = FreeRow(upgradePerksUITextViews)) {
      std::string text = engine::ToString(totals[i]);
      const BaseBuildingUpgradePerk* gain = PerkAt(next, i);
      const float d = gain ? gain->GetUpgradePerkAmount() : 0.0f;
      // At the top the next entry is the owned one and its perk is already in the total, so no
      // gain is added. A gain of zero, or a perk that declines to show its difference, also leaves
      // the plain total.
      if (level < next->level && gain && d != 0.0f && gain->CanShowPerkValueDifference()) {
        const std::string amount = d > 0 ? "+" + engine::ToString(d) : engine::ToString(d);
        // A total of 4 with a gain of 2 reads "4+2", the "+2" in the upgrade colour. A total of 0
        // is left out and only "+2" remains. A negative gain brings its own minus sign.
        text = (totals[i] > 0 ? engine::ToString(totals[i]) : std::string()) +
               engine::ColorTags::Wrap(amount, upgradeTextColor);
      }
      // In the reservoir the capacity perk gets the water icon with its tint, in place of the
      // sprite the perk itself would supply.
      if (isReservoir && dynamic_cast<const InventoryCapacityIncreasePerk*>(perk))
        row->SetView(waterCapacitySprite, iconBlueColor, text);
      else row->SetView(perk->GetUpgradePerkSprite(), text);
    }
    // Each server serves two attendees; the row shows the attendees served and the next server's two.
    if (dynamic_cast<const ServerCountIncreaseUpgradePerk*>(perk)) {
      // Takes a second row from the same pool, directly after the server perk's own, so such a
      // perk uses up two rows.
      if (UIImageTextView* row = FreeRow(upgradePerksUITextViews)) {
        const std::string served = totals[i] > 0 ? engine::ToString(2 * totals[i]) : std::string();
        row->SetView(sprites ? sprites->DarkAttendeeSprite() : nullptr,
                     served + engine::ColorTags::Wrap("+2", upgradeTextColor));
      }
    }
  }

  // The next button takes the place of a missing or hidden upgrade button, so a finished track
  // still offers a way on and the two are not shown together.
  if (!upgradeButton.Get() || !upgradeButton->gameObject().activeSelf()) SetComponentActive(nextButton, true);
  if (engine::ui::Image* image = buildingUpgradeImage.Get())
    image->SetSprite(BuildingsUpgradeViewSprite(track->upgradeSprite));
  SetAlertInfo();
}

// ---------------------------------------------------------------------------------------------
// Buttons

void BuildingsUpgradeView::OnButtonClick_UpgradeBuilding() {
  BuildingSlot* slot = targetBuildingSlot_.Get();
  TovrenManager* manager = TovrenManager::Instance();
  // Copied, so the track stays alive and unchanged even if the selection changes while the
  // purchase runs; the highlight below must belong to the track that was bought.
  const Track track = selectedBuildingUpgradeDataSO_;
  if (!slot || !track || !manager) return;
  // At the top level the capped next level is the owned one again: there is nothing to buy.
  if (track->IsFullyUpgraded(SavedLevel(TrackIndex(track)))) return;
  const BaseBuildingUpgradeLevelInfo* next = manager->GetNextBuildingUpgradeLevelInfo(*slot, *track);
  if (!next || !next->CanUpgrade()) {
    if (ToastMessageView* toast = ToastMessageView::Instance()) toast->ShowMessage(kRequirementNotMetMessage);
    return;
  }
  // Taken off only once the purchase is certain, so a refused press keeps the current highlight.
  // It is put back after the redraw.
  ResetHighlight();
  manager->UpgradeBuildingFacility(*slot, *track);
  // The upgrade may have unloaded the slot, in which case the raw slot pointer must not be used
  // any more.
  if (!targetBuildingSlot_.IsAlive()) return;
  // Fetched again before the redraw, because RefreshView takes each level from this data.
  targetBuildingSlotPlayerData_ = slot->GetTovrenBuildingSlotPlayerData();
  RefreshView();
  Highlight(track);
}

void BuildingsUpgradeView::OnButtonClick_NextUpgrade() {
  const auto& tracks = Tracks();
  if (tracks.empty()) return;
  // The remainder wraps the walk round: with three tracks, index 2 leads to 3 % 3 = 0, the first
  // one. A selection that is not in the list counts as index 0, so the walk goes on to the second
  // track if there is one.
  const int index = std::max(0, TrackIndex(selectedBuildingUpgradeDataSO_));
  ShowSingleUpgradeSelectedWithHighlight(tracks[static_cast<std::size_t>(index + 1) % tracks.size()]);
}

void BuildingsUpgradeView::SetMiniGameplayView(Action action) {
  // Has to be called after the screen is opened, since Open clears the action and SetView hides
  // the play button.
  actionToCallOnMiniGamePlay_ = std::move(action);
  SetActive(miniGamePlayButtonView, true);
  BaseCityBuilding* building = Building();
  engine::ui::Image* icon = miniGameIcon.Get();
  if (!icon || !building) return;
  if (dynamic_cast<WaterReservoirCommunityBuilding*>(building)) icon->SetSprite(waterMiniGameIcon);
  else if (dynamic_cast<ElectricityGeneratorCommunityBuilding*>(building)) icon->SetSprite(electricityMiniGameIcon);
}

void BuildingsUpgradeView::OnButtonClick_StartMiniGamePlay() {
  // Saved before the action runs, because the action may leave this scene and take the selection
  // with it.
  RememberSelection();
  if (actionToCallOnMiniGamePlay_) {
    // Runs from a copy: if the action opens this screen again, Open clears the member, which would
    // otherwise destroy the function while it is still running.
    const Action action = actionToCallOnMiniGamePlay_;
    action();
  }
}

void BuildingsUpgradeView::RememberSelection() const {
  BuildingSlot* slot = targetBuildingSlot_.Get();
  SceneChangePopupManager* popups = SceneChangePopupManager::Instance();
  // Slot and component are written as a pair or not at all, because RestoreLastSelection needs
  // both ids.
  if (!slot || !selectedBuildingUpgradeDataSO_ || !popups) return;
  popups->SetLastSelectedBuildingSlot(slot->buildingSlotID);
  popups->SetLastSelectedComponent(selectedBuildingUpgradeDataSO_->componentId);
}

void BuildingsUpgradeView::RestoreLastSelection() {
  SceneChangePopupManager* popups = SceneChangePopupManager::Instance();
  TovrenLoader* loader = TovrenLoader::Instance();
  Tovren* town = loader ? loader->GetTovren() : nullptr;
  if (!popups || !town) return;
  const int slotId = popups->LastSelectedBuildingSlot();
  const int componentId = popups->LastSelectedComponent();
  if (slotId == -1 || componentId == -1) return;
  for (const auto& handle : town->CityBuildingSlots()) {
    BuildingSlot* slot = handle.Get();
    if (!slot || slot->buildingSlotID != slotId) continue;
    lastSelectedBuildingSlot_ = engine::Handle<BuildingSlot>(slot);
    // Cleared before the search, so a component from an earlier slot is not paired with this one
    // when the id is not found.
    lastSelectedComponent_.reset();
    BaseCityBuilding* building = slot->CityBuilding();
    const auto& data = building ? building->GetBaseCityBuildingDataSO() : nullptr;
    if (data)
      for (const Track& track : data->GetUpgradeTracks())
        if (track && track->componentId == componentId) {
          lastSelectedComponent_ = track;
          break;
        }
    // The first slot with the id ends the search, even if its building lacks the component.
    // LastSelectedComponent then returns null, and Show keeps the first track selected.
    return;
  }
}

BuildingsUpgradeView::Track BuildingsUpgradeView::LastSelectedComponent() {
  // The track is held weakly, so remembering it does not keep its data loaded. The result is null
  // once the slot or the data has gone.
  return lastSelectedBuildingSlot_.IsAlive() ? lastSelectedComponent_.lock() : nullptr;
}

void BuildingsUpgradeView::Hide() {
  if (MainView* hud = Hud()) hud->SetCoalTopBar(false);
  ResetHighlight();
  // Moves the town camera to the slot as the screen closes, provided the slot still exists.
  if (BuildingSlot* slot = targetBuildingSlot_.Get()) FocusTownCameraOnSlot(slot->transform().position());
  // Missions completed by the upgrades bought here are offered for claiming as the screen closes.
  ProgressionServices::Get()->CanViewMission();
  BaseView::Hide();
}

void BuildingsUpgradeView::OnHideComplete() {
  // Waits for the hide to complete, so the mission bar that Show moved onto this screen stays
  // there while the screen is closing.
  if (MainView* hud = Hud()) hud->SetMissionBarDefault();
  BaseView::OnHideComplete();
}

MainView* BuildingsUpgradeView::Hud() {
  MainSceneUIManager* ui = MainSceneUIManager::Instance();
  return ui ? ui->GetView<MainView>() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Lifecycle and lookups

void BuildingsUpgradeView::OnEnable() {
  BaseView::OnEnable();
  if (DataManager* data = DataManager::Instance())
    if (Currency* coins = data->GetCurrency(coinCurrencyId))
      coins->RegisterOnCurrencyChangeEvent(this, &BuildingsUpgradeView::RefreshView);
}

// Undoes the registration from OnEnable with the same object and method; otherwise coin changes
// would go on redrawing a disabled screen.
void BuildingsUpgradeView::OnDisable() {
  if (DataManager* data = DataManager::Instance())
    if (Currency* coins = data->GetCurrency(coinCurrencyId))
      coins->RemoveOnCurrencyChangeEvent(this, &BuildingsUpgradeView::RefreshView);
  BaseView::OnDisable();
}

BaseCityBuilding* BuildingsUpgradeView::Building() const {
  BuildingSlot* slot = targetBuildingSlot_.Get();
  BaseCityBuilding* building = slot ? slot->CityBuilding() : nullptr;
  // A building without data counts as no building, which is why callers use the data of the
  // returned building without testing it.
  return building && building->GetBaseCityBuildingDataSO() ? building : nullptr;
}

const std::vector<BuildingsUpgradeView::Track>& BuildingsUpgradeView::Tracks() const {
  // The method returns a reference, so the empty case needs a list that outlives the call.
  static const std::vector<Track> kNone;
  BaseCityBuilding* building = Building();
  return building ? building->GetBaseCityBuildingDataSO()->GetUpgradeTracks() : kNone;
}

int BuildingsUpgradeView::TrackIndex(const Track& track) const {
  const auto& tracks = Tracks();
  // Compared by pointer, so an equal track from other data is not found. The -1 for that case, or
  // for no track, is turned into level 0 by SavedLevel.
  for (std::size_t i = 0; i < tracks.size(); ++i)
    if (tracks[i] == track) return static_cast<int>(i);
  return -1;
}

// The saved data knows tracks only by position, so the order of a building's tracks decides which
// saved level belongs to which; changing that order would give tracks each other's levels.
int BuildingsUpgradeView::SavedLevel(int trackIndex) const {
  return targetBuildingSlotPlayerData_ && trackIndex >= 0
             ? targetBuildingSlotPlayerData_->GetBuildingUpgradeLevelOfFacilityIndex(trackIndex)
             : 0;
}

}  // namespace game
