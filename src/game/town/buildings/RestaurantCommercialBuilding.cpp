// The restaurant's seats, tables, queue, chef rule and serving.
#include "game/town/buildings/RestaurantCommercialBuilding.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"

#include "game/town/agents/HumanAIAgent.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/RestaurantCommercialBuildingUI.h"
#include "game/town/buildings/TovrenCurrencyCalculator.h"
#include "game/town/buildings/views/TovrenUIManager.h"
#include "game/town/model/BaseBuildingUpgradeDataSO.h"
#include "game/town/model/BaseBuildingUpgradeLevelInfo.h"
#include "game/town/model/BaseBuildingUpgradePerk.h"
#include "game/town/model/BuildingUpgradesDataSO.h"

namespace game {
namespace {

/// Truncates toward zero into an int, saturating instead of overflowing on absurd data.
int WholeAmount(double amount) {
  // NaN and infinity become 0, since converting them to int is undefined.
  if (!std::isfinite(amount)) return 0;
  const double t = std::trunc(amount);
  // The limits are tested before the cast because an out-of-range conversion is undefined too; 2.9
  // gives 2, -2.9 gives -2, and 5e9 gives the largest int.
  if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(t);
}

int SaturatingAdd(int a, int b) {
  // The sum is formed in 64 bits, so it cannot wrap before it is clamped back into int range.
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// ---- seat

void RestaurantTableServingSpace::StartOccupation(HumanAIAgent* customer) {
  servingObject = engine::Handle<HumanAIAgent>(customer);
  // GetServingPriority measures the wait from this moment, which decides whose turn it is in
  // CanChefServe.
  occupationStartTime = engine::Time::time();
}

void RestaurantTableServingSpace::StopOccupation() { servingObject.Reset(); }

int RestaurantTableServingSpace::GetServingPriority() const {
  // A seat taken at 10.0 has priority 3 at 13.7. The value says nothing about occupancy: a freed
  // seat keeps its old start time, so callers check IsOccupied first.
  return std::max(0, WholeAmount(static_cast<double>(engine::Time::time()) - occupationStartTime));
}

bool RestaurantTableServingSpace::IsOccupied() const { return servingObject.Get() != nullptr; }

HumanAIAgent* RestaurantTableServingSpace::ServingObject() const { return servingObject.Get(); }

// ---- table

RestaurantTableServingSpace* RestaurantServingTable::GetEmptyServableSpace() const {
  // Occupancy is read through the customer's handle, so a seat whose customer no longer exists is
  // offered again without StopOccupation.
  for (const auto& handle : restaurantTableServingSpaces)
    if (RestaurantTableServingSpace* seat = handle.Get(); seat && !seat->IsOccupied()) return seat;
  return nullptr;
}

int RestaurantServingTable::ServingCount() const {
  int count = 0;
  // Counts the serving flag alone, not the customer; a seat takes up server capacity until
  // StopServing is called.
  for (const auto& handle : restaurantTableServingSpaces)
    if (RestaurantTableServingSpace* seat = handle.Get(); seat && seat->IsServing()) ++count;
  return count;
}

void RestaurantServingTable::SetTableActive(bool active) {
  gameObject().SetActive(active);
  // The render objects are switched one by one, so they need not be children of the table.
  for (const auto& handle : tableRenderObjects)
    if (engine::GameObject* go = handle.Get()) go->SetActive(active);
}

// ---- building lifecycle

void RestaurantCommercialBuilding::OnEnable() {
  BaseCityBuilding::OnEnable();
  // Keeps the cached hourly pay current while enabled; a multiplier change recomputes only the
  // pay, not the perks. OnDisable must remove the same pair.
  TovrenCurrencyCalculator::onCurrencyMultiplierUpdated.Add(
      this, &RestaurantCommercialBuilding::TovrenCurrencyCalculator_onCurrencyMultiplierUpdated);
}

void RestaurantCommercialBuilding::OnDisable() {
  BaseCityBuilding::OnDisable();
  TovrenCurrencyCalculator::onCurrencyMultiplierUpdated.Remove(
      this, &RestaurantCommercialBuilding::TovrenCurrencyCalculator_onCurrencyMultiplierUpdated);
}

void RestaurantCommercialBuilding::InitializeCityMapBuilding(
    BuildingSlot& buildingSlot, std::shared_ptr<const BaseCityBuildingDataSO> baseCityBuildingDataSO) {
  // The order matters: the base call comes first because ParseData reads the slot and the data,
  // the visuals need the parsed counts, and the free-seat text counts only tables that are already
  // shown.
  BaseCityBuilding::InitializeCityMapBuilding(buildingSlot, std::move(baseCityBuildingDataSO));
  SetCurrencyGenerationData();
  ParseData();
  RefreshRestaurantVisual();
  UpdateTableCountText();
  // The view was initialised before the counts were known; its add-server sign reads them.
  if (RestaurantCommercialBuildingUI* view = RestaurantCommercialBuidlingUI()) view->RefreshView();
}

void RestaurantCommercialBuilding::RefreshBuilding() {
  BaseCityBuilding::RefreshBuilding();
  SetCurrencyGenerationData();
  ParseData();
  RefreshRestaurantVisual();
  UpdateTableCountText();
}

void RestaurantCommercialBuilding::InitializeBuildingUI() {
  BuildingSlot* slot = GetBuildingSlot();
  const bool installed = slot && slot->IsInstalled();
  BaseBuildingUI* held = _baseBuildingUI.Get();
  // An installed restaurant accepts only its own view, and one not yet installed accepts only the
  // construction pop-up. Any other held view is dropped below so that the early return does not
  // keep it.
  const bool heldFits = held && (installed ? dynamic_cast<RestaurantCommercialBuildingUI*>(held) != nullptr
                                           : held->IsInstallProgressView());
  if (held && !heldFits) _baseBuildingUI = {};  // the construction pop-up hides itself when the construction ends
  if (_baseBuildingUI.Get()) return;
  if (!installed) {
    TakeView(BuildingViewKind::InstallProgress);
    return;
  }
  TovrenUIManager* manager = TovrenUIManager::Instance();
  if (!manager) return;  // a town without a view pool: the restaurant stands without a view
  // The template has to be registered before the manager is asked for a view of this type.
  RestaurantCommercialBuildingUI::EnsureTemplate(*manager);
  RestaurantCommercialBuildingUI* view =
      manager->GetWorldView<RestaurantCommercialBuildingUI>(transform().position(), true);
  _baseBuildingUI = engine::Handle<BaseBuildingUI>(view);
  if (!view) return;
  view->InitializeBuildingUI(*this);
  view->ShowView();
}

RestaurantCommercialBuildingUI* RestaurantCommercialBuilding::RestaurantCommercialBuidlingUI() const {
  return dynamic_cast<RestaurantCommercialBuildingUI*>(_baseBuildingUI.Get());
}

void RestaurantCommercialBuilding::SetCurrencyGenerationData() {
  // The pair is cached, so GetRestaurantServeReward pays from the last update rather than
  // recalculating for each customer.
  const auto [currency, amount] = TovrenCurrencyCalculator::GetCurrencyGenerationData(*this);
  targetCurrency = currency;
  currencyGenerationPerHour = amount;
}

// ---- perks

void RestaurantCommercialBuilding::ResetRestaurantParsedData() {
  // Perks are added onto these fields, so without the reset each refresh would count them all
  // again.
  restaurantTableServeTime = 0;
  restaurantServingTableCount = 0;
  restaurantServerCount = 0;
  restaurantWaitingQueueCount = 0;
  restaurantSeatsTableIndexes.clear();
}

void RestaurantCommercialBuilding::ParseData() {
  ResetRestaurantParsedData();
  const BaseCityBuildingDataSO* data = _baseCityBuildingDataSO.get();
  if (!data || !data->buildingUpgradesDataSO) return;
  BuildingSlot* slot = GetBuildingSlot();
  // Without a slot or a saved record the level counts as 0; default perks and any level 0 perks
  // still apply.
  const auto record = slot ? slot->GetTovrenBuildingSlotPlayerData() : std::nullopt;
  const auto& tracks = data->buildingUpgradesDataSO->buildingUpgrades;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const BaseBuildingUpgradeDataSO* track = tracks[i].get();
    // A null track is skipped but keeps its number, because the track index is also the table
    // index in RefreshRestaurantVisual.
    if (!track) continue;
    const int index = static_cast<int>(i);
    const int from = track->GetInitialLevel();
    // Levels past the track's last have no perks: stopping there keeps a corrupt saved level
    // (two billion) from looping for ever.
    const int to = std::min(record ? record->GetBuildingUpgradeLevelOfFacilityIndex(index) : 0, track->GetLevelCount());
    // Default perks are added once per track, whatever its saved level.
    for (const auto& perk : track->buildingDefaultPerkValues)
      if (perk) AddToUpgradePerkType(*perk, index);
    // Perks of all levels up to the saved one add up, both ends included: from 0 with saved level
    // 3 on a track of 5 reads levels 0, 1, 2 and 3. If the initial level is above the saved one,
    // nothing is read.
    for (int level = from; level <= to; ++level) {
      const BaseBuildingUpgradeLevelInfo* info = track->GetUpgradeDataOfLevel(level, false);
      if (!info) continue;
      for (const auto& perk : info->buildingUpgradePerks)
        if (perk) AddToUpgradePerkType(*perk, index);
    }
  }
  // Speed perks may be negative; a serving never takes less than no time (nor NaN).
  if (!(restaurantTableServeTime > 0)) restaurantTableServeTime = 0;
}

void RestaurantCommercialBuilding::AddToUpgradePerkType(const BaseBuildingUpgradePerk& upgradePerk, int upgradeIndex) {
  const float amount = upgradePerk.GetUpgradePerkAmount();
  switch (upgradePerk.GetUpgradePerkType()) {
    case BuildingUpgradePerkType::Waiting_Queue_Length_Increase:
      // Each amount is truncated before it is added, so two perks of 1.5 give 2 places, not 3. The
      // serve time below keeps its fractions.
      restaurantWaitingQueueCount = SaturatingAdd(restaurantWaitingQueueCount, WholeAmount(amount));
      break;
    case BuildingUpgradePerkType::Seats_Capacity_Increase:
      restaurantServingTableCount = SaturatingAdd(restaurantServingTableCount, WholeAmount(amount));
      // A track is listed once even when several of its levels carry a seats perk. The amount is
      // not looked at here, so a perk of 0 still shows the table.
      if (std::find(restaurantSeatsTableIndexes.begin(), restaurantSeatsTableIndexes.end(), upgradeIndex) ==
          restaurantSeatsTableIndexes.end())
        restaurantSeatsTableIndexes.push_back(upgradeIndex);
      break;
    case BuildingUpgradePerkType::Service_Speed_Increase: restaurantTableServeTime += amount; break;
    case BuildingUpgradePerkType::Server_Count_Increase:
      restaurantServerCount = SaturatingAdd(restaurantServerCount, WholeAmount(amount));
      break;
    default: break;
  }
}

void RestaurantCommercialBuilding::RefreshRestaurantVisual() {
  for (std::size_t k = 0; k < restaurantServingTables.size(); ++k) {
    RestaurantServingTable* table = restaurantServingTables[k].Get();
    if (!table) continue;
    // Tables follow track numbers, not the seat count: indexes 0 and 2 show the first and third
    // table and hide the second.
    const bool shown = std::find(restaurantSeatsTableIndexes.begin(), restaurantSeatsTableIndexes.end(),
                                 static_cast<int>(k)) != restaurantSeatsTableIndexes.end();
    table->SetTableActive(shown);
  }
  // A count of 2 shows figures 0 and 1. The index is cast to a signed type so that a negative
  // count hides them all instead of turning into a huge unsigned number.
  for (std::size_t k = 0; k < restaurantServerObjects.size(); ++k)
    if (engine::Transform* server = restaurantServerObjects[k].Get())
      server->gameObject().SetActive(static_cast<long long>(k) < restaurantServerCount);
  for (std::size_t k = 0; k < restaurantWaitingQueues.size(); ++k) {
    CommonWaitingSpace* spot = restaurantWaitingQueues[k].Get();
    if (!spot) continue;
    spot->gameObject().SetActive(static_cast<long long>(k) < restaurantWaitingQueueCount);
    // Hidden spots are numbered too, since GetNextWaitingQueueSpace uses the number as an index
    // into this list.
    spot->SetWaitingSpacePosition(static_cast<int>(k));
  }
}

// ---- queries of the visit

bool RestaurantCommercialBuilding::IsRestaurantActive() const {
  return restaurantServerCount > 0 && restaurantServingTableCount > 0;
}

RestaurantServingTable* RestaurantCommercialBuilding::GetRestaurantServingTable() const {
  for (const auto& handle : restaurantServingTables) {
    RestaurantServingTable* table = handle.Get();
    // The seat is only looked up, not reserved; the caller has to call StartOccupation on it
    // before another customer searches.
    if (table && table->gameObject().activeInHierarchy() && table->GetEmptyServableSpace()) return table;
  }
  return nullptr;
}

bool RestaurantCommercialBuilding::IsAnyRestaurantWaitingSpaceOccupied() const {
  return std::any_of(restaurantWaitingQueues.begin(), restaurantWaitingQueues.end(),
                     [](const auto& handle) { return handle.Get() && handle->IsWaiting(); });
}

CommonWaitingSpace* RestaurantCommercialBuilding::GetEmptyRestaurantWaitingSpace() const {
  CommonWaitingSpace* found = nullptr;
  // Walks from the back towards the front and stops at the first person met, keeping the last free
  // spot seen. With five shown spots and someone at 1, it passes 4, 3 and 2 and returns 2, even if
  // 0 is empty. The test decrements i after comparing, so the unsigned index ends cleanly at 0 and
  // an empty list is skipped.
  for (std::size_t i = restaurantWaitingQueues.size(); i-- > 0;) {
    CommonWaitingSpace* spot = restaurantWaitingQueues[i].Get();
    if (!spot) continue;
    if (spot->IsWaiting()) break;
    if (spot->CanOccupyThisSpace()) found = spot;
  }
  return found;
}

CommonWaitingSpace* RestaurantCommercialBuilding::GetNextWaitingQueueSpace(
    const CommonWaitingSpace& restaurantWaitingSpace) const {
  // Spot 3 leads to index 2, and the front gives -1 and so nullptr. The returned spot may be
  // occupied or hidden; the caller checks that.
  const int index = restaurantWaitingSpace.WaitingSpaceNumber() - 1;
  if (index < 0 || index >= static_cast<int>(restaurantWaitingQueues.size())) return nullptr;
  return restaurantWaitingQueues[static_cast<std::size_t>(index)].Get();
}

bool RestaurantCommercialBuilding::CanChefServe(const RestaurantTableServingSpace& restaurantTableServingSpace) const {
  long long busy = 0;
  const RestaurantTableServingSpace* candidate = nullptr;
  int candidatePriority = 0;
  for (const auto& tableHandle : restaurantServingTables) {
    RestaurantServingTable* table = tableHandle.Get();
    if (!table) continue;
    // Servings at hidden tables count as well, so hiding a table does not free a server.
    busy += table->ServingCount();
    for (const auto& seatHandle : table->RestaurantTableServingSpaces()) {
      const RestaurantTableServingSpace* seat = seatHandle.Get();
      if (!seat || !seat->IsOccupied() || seat->IsServing()) continue;
      const int priority = seat->GetServingPriority();
      // The strict comparison lets the first seat in table and seat order win a tie; waits of 7.1
      // and 7.9 seconds are both 7 and therefore tie.
      if (!candidate || priority > candidatePriority) {
        candidate = seat;
        candidatePriority = priority;
      }
    }
  }
  // Two servers allow four servings, so a fifth is refused. The product is taken in 64 bits
  // because the server count may have saturated at the int limit.
  if (busy >= static_cast<long long>(restaurantServerCount) * Chef_Serving_Capacity) return false;
  // The asking seat must already be occupied to become the candidate; while another seat has
  // waited longer, the answer is no.
  return !candidate || candidate == &restaurantTableServingSpace;
}

// ---- serving

ServingCurrencyReward RestaurantCommercialBuilding::GetRestaurantServeReward() const {
  ServingCurrencyReward reward;
  reward.currencyID = targetCurrency;
  const double amount = std::isfinite(currencyGenerationPerHour) ? std::trunc(currencyGenerationPerHour) : 0.0;
  // The bounds lie just inside the 64-bit range, which keeps the conversion defined; an hourly
  // amount of 12.9 pays 12.
  reward.currencyValue = static_cast<std::int64_t>(std::clamp(amount, -9.0e18, 9.0e18));
  return reward;
}

engine::Routine RestaurantCommercialBuilding::CustomerServingCoroutine(RestaurantTableServingSpace& seat) {
  // The seat belongs to this building's tables, so it lives as long as the routine (which the
  // customer's object hosts); the handles guard against the building being torn down meanwhile.
  engine::Handle<RestaurantCommercialBuilding> self(this);
  engine::Handle<RestaurantTableServingSpace> seatHandle(&seat);
  // The world view keeps the pop-ups; a restaurant without one (a town without a view pool) keeps its own.
  RestaurantCommercialBuildingUI* view = RestaurantCommercialBuidlingUI();
  // The pop-up's source is chosen once, at the start; a view gained or lost during the serving
  // does not move it.
  engine::Handle<RestaurantServingProgressUIView> popUp(
      view ? &view->GetUnUsedRestaurantServingProgressUIView()
           : &servingProgressViews_.GetUnUsedRestaurantServingProgressUIView(transform()));
  popUp->InitServingProgressUIView(seat.ServingSpacePosition());

  float progress = 0;
  // The bar must pass 1, not just reach it: with a serve time of 2 and frames of 0.25 each step
  // adds 0.125, so the eighth frame gives exactly 1 and the ninth ends the loop.
  while (progress <= 1.0f) {
    RestaurantCommercialBuilding* building = self.Get();
    if (!building) co_return;
    // A serve time of 0 fills the bar in the first frame (even a frame of zero length).
    const float serveTime = building->restaurantTableServeTime;
    // The serve time is read anew each frame, so an upgrade during a serving changes the pace of
    // what is left. Dividing by 0 in a frame of zero length would give NaN.
    progress =
        serveTime == 0 ? std::numeric_limits<float>::infinity() : progress + engine::Time::deltaTime() / serveTime;
    if (RestaurantServingProgressUIView* view = popUp.Get()) view->SetProgressView(progress);
    co_await engine::NextFrame{};
  }
  co_await engine::NextFrame{};

  // The building is looked up again after the wait; if it is gone, the routine ends without
  // paying.
  RestaurantCommercialBuilding* building = self.Get();
  if (!building) co_return;
  // The reward is worked out at the end, so a multiplier change during the serving counts. It is
  // given before the pop-up is touched, and so does not depend on the pop-up still existing.
  const ServingCurrencyReward reward = building->GetRestaurantServeReward();
  reward.GiveReward();
  if (RestaurantServingProgressUIView* view = popUp.Get()) view->SetAndPlayRewardView(reward);
}

void RestaurantCommercialBuilding::UpdateTableCountText() {
  int free = 0;
  for (const auto& handle : restaurantServingTables) {
    RestaurantServingTable* table = handle.Get();
    // Two shown tables of four seats with three taken give 5. Seats do not call this themselves,
    // so the text changes only when a caller asks after a seat is taken or freed.
    if (!table || !table->gameObject().activeInHierarchy()) continue;
    for (const auto& seat : table->RestaurantTableServingSpaces())
      if (seat.Get() && !seat->IsOccupied()) ++free;
  }
  if (engine::ui::Text* text = tableCountText.Get()) text->SetText(engine::ToString(free));
}

}  // namespace game
