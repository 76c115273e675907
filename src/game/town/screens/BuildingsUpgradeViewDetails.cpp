// The upgrade screen's information panes: generation rows, usage lists, shortage alert and its route.
#include <algorithm>
#include <climits>
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"

#include "game/foundation/economy/CommonSpriteHandler.h"
#include "game/foundation/managers/GameManager.h"
#include "game/interface/views/MainView.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingCurrencyProductionComponent.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/ResourceCommunityBuilding.h"
#include "game/town/buildings/ServicesCurrencyProductionComponent.h"
#include "game/town/buildings/TownFocus.h"
#include "game/town/model/BuildingUpgradeInventoryItemCost.h"
#include "game/town/model/HouseBuildingDataSO.h"
#include "game/town/model/IInventoriesUsageData.h"
#include "game/town/model/InventoryItemType.h"
#include "game/town/model/InventoryManager.h"
#include "game/town/model/RestaurantCommercialBuidlingDataSO.h"
#include "game/town/model/SuperMarketCommercialBuidlingDataSO.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenLoader.h"
#include "game/town/screens/BuildingsUpgradeView.h"

namespace game {
namespace {

// Item ids travel as plain ints through costs, sprites and routing, so the enum values are
// converted once here; constexpr also lets them serve as case labels in ShortageText.
constexpr int kLandDeeds = static_cast<int>(InventoryItemType::Land_Deeds);
constexpr int kWater = static_cast<int>(InventoryItemType::Water);
constexpr int kElectricity = static_cast<int>(InventoryItemType::Electricity);

// An empty handle is skipped, so a screen laid out without some optional part still works.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

// Yields a null sprite when there is no sprite handler; callers still set their text, so a row or
// alert can appear without its icon.
CommonSpriteHandler::SpritePtr InventorySprite(int itemId) {
  const CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
  return sprites ? sprites->GetInventorySprite(itemId) : nullptr;
}

bool IsServiceBuilding(const BaseCityBuildingDataSO& data) {
  return data.As<RestaurantCommercialBuidlingDataSO>() || data.As<SuperMarketCommercialBuidlingDataSO>();
}

/// Tab 1 lists the houses, tab 2 the restaurant and the supermarket, by their data's exact kind.
bool IsListedOnTab(const BaseCityBuildingDataSO& data, int tabIndex) {
  // typeid on a reference gives the object's runtime class, and the comparison is exact: a class
  // derived from HouseBuildingDataSO would not be listed.
  const std::type_info& kind = typeid(data);
  if (tabIndex == 1) return kind == typeid(HouseBuildingDataSO);
  if (tabIndex == 2)
    return kind == typeid(RestaurantCommercialBuidlingDataSO) || kind == typeid(SuperMarketCommercialBuidlingDataSO);
  return false;
}

// A null result means the item has no shortage alert, and SetAlertInfo uses it as its filter. An
// item added here also needs a branch in RouteToInventoryItem, or its collect button leads
// nowhere.
const char* ShortageText(int itemId) {
  switch (itemId) {
    case kLandDeeds: return BuildingsUpgradeView::kNotEnoughLandDeedsText;
    case kWater: return BuildingsUpgradeView::kNotEnoughWaterText;
    case kElectricity: return BuildingsUpgradeView::kNotEnoughElectricityText;
    default: return nullptr;
  }
}

}  // namespace

// Resets every row first and then fills those with something to show, so nothing of the previously
// shown building remains. Amounts come from the slot record's saved levels, which must therefore
// be current before the call.
void BuildingsUpgradeView::SetGenerationInfo() {
  BaseCityBuilding* building = Building();
  if (!building) return;
  const BaseCityBuildingDataSO& data = *building->GetBaseCityBuildingDataSO();

  const bool service = IsServiceBuilding(data);
  // Both layouts share one set of rows, which move under whichever pane is about to be shown. With
  // no parent for that pane the rows stay where they are but are still reset.
  engine::Transform* rowParent =
      service ? serviceBuildingGenerationViewParent.Get()
              : (commonBuildingGenerationView ? &commonBuildingGenerationView->transform() : nullptr);
  for (const auto& handle : generationInfoTextViews)
    if (UIImageTextView* row = handle.Get()) {
      if (rowParent) row->transform().SetParent(rowParent, false);
      row->ResetView();
    }
  SetActive(serviceBuildingGenerationView, service);
  SetActive(commonBuildingGenerationView, !service);

  const CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
  if (auto* production = building->GetBuildingComponent<BuildingCurrencyProductionComponent>())
    if (UIImageTextView* row = currencyTextView.Get())
      row->SetView(sprites ? sprites->GetCurrencySprite(production->TargetCurrency()) : nullptr,
                   engine::ToString(production->CurrencyGenerationPerHour()) + "/h");

  const auto record = targetBuildingSlotPlayerData_;
  // Without a slot record the level list is empty, and the totals below are computed from that.
  const BaseCityBuildingDataSO::SavedLevels levels =
      record ? record->buildingFacilityUpgradesData : BaseCityBuildingDataSO::SavedLevels{};
  float electricity = 0;
  float water = 0;
  // Data that reports inventory use shows what it consumes at the saved levels; other data shows
  // the capacity it adds. Both cases fill the same two rows, so the number's meaning depends on
  // the kind of building.
  if (data.As<IInventoriesUsageData>()) {
    electricity = data.GetTotalInventoryUsedCount(kElectricity, levels);
    water = data.GetTotalInventoryUsedCount(kWater, levels);
  } else {
    electricity = data.GetInventoryCapacityIncreaseCount(kElectricity, levels);
    water = data.GetInventoryCapacityIncreaseCount(kWater, levels);
  }
  if (electricity > 0)
    if (UIImageTextView* row = electricityTextView.Get())
      row->SetView(InventorySprite(kElectricity), engine::ToString(electricity));
  if (water > 0)
    if (UIImageTextView* row = waterTextView.Get())
      row->SetView(
          dynamic_cast<WaterReservoirCommunityBuilding*>(building) ? waterCapacitySprite : InventorySprite(kWater),
          engine::ToString(water));

  float servers = 0;
  float speed = 0;
  const auto& tracks = data.GetUpgradeTracks();
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    if (!tracks[i]) continue;
    // The level is looked up by the track's position in the full list. Null tracks are skipped
    // without closing the gap: in {A, null, C}, C still reads the level saved under index 2.
    tracks[i]->ForEachPerkUpTo(BaseCityBuildingDataSO::GetSavedLevel(levels, static_cast<int>(i)),
                               [&](const BaseBuildingUpgradePerk& perk) {
                                 if (perk.GetUpgradePerkType() == BuildingUpgradePerkType::Server_Count_Increase)
                                   servers += perk.GetUpgradePerkAmount();
                                 else if (perk.GetUpgradePerkType() == BuildingUpgradePerkType::Service_Speed_Increase)
                                   speed += perk.GetUpgradePerkAmount();
                               });
  }
  // The service rows depend on there being at least one server; speed perks alone show nothing.
  // The attendee row gets twice the server total, so perks of 1 and 2 servers give 6.
  if (servers > 0) {
    if (UIImageTextView* row = attendeeTextView.Get())
      row->SetView(sprites ? sprites->AttendeeSprite() : nullptr, engine::ToString(2 * servers));
    if (speed > 0)
      if (UIImageTextView* row = serveTimeTextView.Get())
        row->SetView(sprites ? sprites->ServeTimerSprite() : nullptr, engine::ToString(speed) + "s");
    // Fills the same currency row as the hourly production above, so this value wins if a building
    // has both components.
    if (auto* income = building->GetBuildingComponent<ServicesCurrencyProductionComponent>())
      if (UIImageTextView* row = currencyTextView.Get())
        row->SetView(sprites ? sprites->GetCurrencySprite(income->TargetCurrency()) : nullptr,
                     engine::ToString(income->CurrencyGenerationPerHour()));
  }
}

void BuildingsUpgradeView::OnTabSelected(int index) {
  // An index outside the list turns every highlight off.
  for (std::size_t i = 0; i < selectedTabs.size(); ++i) SetActive(selectedTabs[i], static_cast<int>(i) == index);
  SetActive(upgradeProgressView, index == 0);
  SetSubView(index);
}

void BuildingsUpgradeView::SetSubView(int index) {
  for (const auto& pane : subViews) SetActive(pane, false);
  // The empty check must come first, as size() - 1 would wrap around on an empty list. With three
  // panes, index 5 shows pane 2 and index -1 shows pane 0.
  if (!subViews.empty())
    SetActive(subViews[std::clamp<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), 0, subViews.size() - 1)],
              true);
  // Gets the tab index, not the clamped pane index: with only two panes, tabs 1 and 2 share the
  // last pane yet list different buildings.
  ListResourceUsage(index);
}

void BuildingsUpgradeView::ListResourceUsage(int tabIndex) {
  // An inactive row counts as free, so hiding them all returns them to the pool. This precedes the
  // tab check so that switching to another tab also empties the list.
  for (const auto& row : singleBuildingResourceUsageViews_)
    if (SingleBuildingResourceUsageView* r = row.Get()) r->gameObject().SetActive(false);
  if (tabIndex != 1 && tabIndex != 2) return;
  BaseCityBuilding* own = Building();
  TovrenLoader* loader = TovrenLoader::Instance();
  Tovren* town = loader ? loader->GetTovren() : nullptr;
  if (!own || !town) return;
  int item = 0;
  if (dynamic_cast<ElectricityGeneratorCommunityBuilding*>(own)) item = kElectricity;
  else if (dynamic_cast<WaterReservoirCommunityBuilding*>(own)) item = kWater;

  for (const auto& handle : town->CityBuildingSlots()) {
    BuildingSlot* slot = handle.Get();
    BaseCityBuilding* building = slot ? slot->CityBuilding() : nullptr;
    const auto& data = building ? building->GetBaseCityBuildingDataSO() : nullptr;
    if (!data || !IsListedOnTab(*data, tabIndex)) continue;
    SingleBuildingResourceUsageView* row = TakeFreeUsageRow();
    // A row fails only for want of a usable template, which would fail again for each remaining
    // slot and log the error every time.
    if (!row) return;
    if (item != 0) row->SetView(*slot, item);
    // Activation marks the row as taken. If it were left out, the next TakeFreeUsageRow would hand
    // back the same row.
    row->gameObject().SetActive(true);
  }
}

// Reuses the first inactive row and creates one only when all are in use, so the pool grows to the
// longest list shown. Five houses followed by two restaurants need five rows in total.
SingleBuildingResourceUsageView* BuildingsUpgradeView::TakeFreeUsageRow() {
  for (const auto& handle : singleBuildingResourceUsageViews_)
    if (SingleBuildingResourceUsageView* row = handle.Get(); row && !row->gameObject().activeSelf()) return row;
  if (!singleBuildingResourceUsageViewPrefab) {
    engine::Log::Error("BuildingsUpgradeView: no usage row template; the list is cut short");
    return nullptr;
  }
  engine::Transform* parent = nullptr;
  if (engine::ui::ScrollRect* scroll = resourceViewRect.Get()) parent = scroll->content();
  if (!parent) parent = &transform();
  engine::GameObject* go = engine::Instantiate(*singleBuildingResourceUsageViewPrefab, parent, false);
  SingleBuildingResourceUsageView* row = go ? go->GetComponent<SingleBuildingResourceUsageView>() : nullptr;
  if (!row) {
    engine::Log::Error("BuildingsUpgradeView: the usage row template has no SingleBuildingResourceUsageView");
    // The new object is not in the pool yet, so nothing else would remove it.
    if (go) engine::Object::Destroy(*go);
    return nullptr;
  }
  singleBuildingResourceUsageViews_.emplace_back(row);
  return row;
}

// Switches everything off before deciding what applies, so each early return below leaves a
// consistent screen with no alert from an earlier selection.
void BuildingsUpgradeView::SetAlertInfo() {
  MainView* hud = Hud();
  if (hud) hud->SetCoalTopBar(false);
  SetActive(alertInfo, false);
  SetActive(notEnoughtCapacityAlert, false);
  BaseCityBuilding* building = Building();
  const InventoryManager* inventory = InventoryManager::Instance();
  // True means shortage: 50 asked with a capacity of 40 gives true, 50 with 50 gives false. With
  // no inventory manager the capacity counts as 0, so any positive request is short.
  isEnoughCapacity_ = requiredInventoryCount_ > (inventory ? inventory->GetWaterCapacity() : 0);
  if (dynamic_cast<WaterReservoirCommunityBuilding*>(building)) SetActive(notEnoughtCapacityAlert, isEnoughCapacity_);
  // The generator burns coal: its counter stays on the heads-up display while the screen is open.
  if (hud && dynamic_cast<ElectricityGeneratorCommunityBuilding*>(building)) hud->SetCoalTopBar(true);

  if (engine::ui::Image* face = collectBtn.Get()) {
    face->SetSprite(isEnoughCapacity_ ? _greyCollectBtn : _greenCollectBtn);
    if (auto* button = face->gameObject().GetComponent<engine::ui::Button>())
      button->SetInteractable(!isEnoughCapacity_);
  }

  const Track& track = selectedBuildingUpgradeDataSO_;
  if (!building || !track) return;
  const int level = SavedLevel(TrackIndex(track));
  // The guard keeps level + 1 from overflowing. The lookup is capped: at level 5 of 5 it asks for
  // 6 and gets level 5 back, which the next line recognises as the top level and raises no alert.
  const BaseBuildingUpgradeLevelInfo* next = track->GetUpgradeDataOfLevel(level < INT_MAX ? level + 1 : level, true);
  if (!next || level == next->level || next->CanUpgrade() || next->CanSpendInventory()) return;

  // The first short item in cost order decides text, icon and route; later shortages surface only
  // once it is covered and this runs again.
  for (const auto& cost : next->buildingUpgradeCosts) {
    const auto* itemCost = dynamic_cast<const BuildingUpgradeInventoryItemCost*>(cost.get());
    if (!itemCost || !ShortageText(itemCost->inventoryItemId) || itemCost->CanSpendBuildingUpgradeCost()) continue;
    SetActive(alertInfo, true);
    if (engine::ui::Text* text = alertInfoText.Get()) text->SetText(ShortageText(itemCost->inventoryItemId));
    if (engine::ui::Image* icon = resourceImg.Get()) icon->SetSprite(InventorySprite(itemCost->inventoryItemId));
    const int itemId = itemCost->inventoryItemId;
    const int amount = itemCost->GetUpgradeCostAmount();
    // Captures two ints by value and neither the cost nor the screen, so the stored action stays
    // valid after the selection changes or the screen hides.
    actionToCallOnMiniGameView_ = [itemId, amount] { RouteToInventoryItem(itemId, amount); };
    return;
  }
}

void BuildingsUpgradeView::RouteToInventoryItem(int inventoryItemId, int amount) {
  TovrenLoader* loader = TovrenLoader::Instance();
  Tovren* town = loader ? loader->GetTovren() : nullptr;
  if (!town) return;
  // A copy: opening a screen on the way must not disturb the walk.
  const std::vector<engine::Handle<BuildingSlot>> slots = town->CityBuildingSlots();
  for (const auto& handle : slots) {
    BuildingSlot* slot = handle.Get();
    BaseCityBuilding* building = slot ? slot->CityBuilding() : nullptr;
    if (!building) continue;
    if (inventoryItemId == kWater) {
      if (auto* reservoir = dynamic_cast<WaterReservoirCommunityBuilding*>(building))
        reservoir->ShowViewFromInstallGoButton(amount);
    } else if (inventoryItemId == kElectricity) {
      if (auto* generator = dynamic_cast<ElectricityGeneratorCommunityBuilding*>(building))
        generator->OnTap_InteractWithBuilding();
    } else if (inventoryItemId == kLandDeeds) {
      if (GameManager* game = GameManager::Instance()) game->PlayMiniGame(MiniGameType::LANDDEEDS_MINING_MINI_GAME);
      // Land deeds are not tied to a building type, so the first built slot starts the game;
      // returning keeps it from starting again for each further one.
      return;
    } else {
      return;
    }
  }
}

// The order matters: the selection is remembered while still set, and the screen is hidden before
// routing because the route may open this same screen for another building.
void BuildingsUpgradeView::OnButtonClick_MiniGamePlayView() {
  RememberSelection();
  if (MainView* hud = Hud()) hud->SetCoalTopBar(false);
  ResetHighlight();
  if (BuildingSlot* slot = targetBuildingSlot_.Get()) FocusTownCameraOnSlot(slot->transform().position());
  OnForceHideOnly();
  if (actionToCallOnMiniGameView_) {
    // Runs a copy because the route can reopen this screen and reach SetAlertInfo, which may
    // assign the member; replacing a std::function while it runs would destroy the captures in
    // use.
    const Action action = actionToCallOnMiniGameView_;
    action();
  }
}

}  // namespace game
