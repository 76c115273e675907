// The supermarket building.
#include "game/town/buildings/SuperMarketCommercialBuidling.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

#include "game/foundation/util/Utility.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/CommonWaitingSpace.h"
#include "game/town/buildings/SuperMarketBuildingUI.h"
#include "game/town/buildings/SuperMarketCashierMachine.h"
#include "game/town/buildings/SuperMarketTrolly.h"
#include "game/town/buildings/TovrenCurrencyCalculator.h"
#include "game/town/buildings/views/TovrenUIManager.h"
#include "game/town/model/BaseBuildingUpgradeDataSO.h"
#include "game/town/model/BuildingUpgradePerkTotals.h"

namespace game {
namespace {

// True only if the object and all its parents are active, so figures of a switched-off building
// count as not shown.
bool ShownInScene(const engine::Transform* t) { return t && t->gameObject().activeInHierarchy(); }

// Empty or dead handles are skipped, so the lists may have gaps.
template <class T>
void SetShown(const engine::Handle<T>& handle, bool shown) {
  if (T* object = handle.Get()) object->gameObject().SetActive(shown);
}

}  // namespace

// ---- lifecycle

void SuperMarketCommercialBuidling::OnEnable() {
  BaseCityBuilding::OnEnable();
  // Subscribed only while enabled; OnDisable removes the same pair of object and method.
  TovrenCurrencyCalculator::onCurrencyMultiplierUpdated.Add(
      this, &SuperMarketCommercialBuidling::TovrenCurrencyCalculator_onCurrencyMultiplierUpdated);
}

void SuperMarketCommercialBuidling::OnDisable() {
  BaseCityBuilding::OnDisable();
  TovrenCurrencyCalculator::onCurrencyMultiplierUpdated.Remove(
      this, &SuperMarketCommercialBuidling::TovrenCurrencyCalculator_onCurrencyMultiplierUpdated);
}

void SuperMarketCommercialBuidling::InitializeCityMapBuilding(
    BuildingSlot& buildingSlot, std::shared_ptr<const BaseCityBuildingDataSO> baseCityBuildingDataSO) {
  // The base call goes first because the steps below read the building data it is given. ParseData
  // then has to run before RefreshRestaurantVisual, which shows as many objects as the parsed
  // counts allow.
  BaseCityBuilding::InitializeCityMapBuilding(buildingSlot, std::move(baseCityBuildingDataSO));
  SetCurrencyGenerationData();
  ParseData();
  RefreshRestaurantVisual();
  // The view was initialised before the capacities were known; its signs read them.
  if (SuperMarketBuildingUI* view = SuperMarketBuidlingUI()) view->SetUI();
}

void SuperMarketCommercialBuidling::RefreshBuilding() {
  // Same order as at initialisation: income and capacities are read anew before the objects are
  // shown or hidden by them.
  BaseCityBuilding::RefreshBuilding();
  SetCurrencyGenerationData();
  ParseData();
  RefreshRestaurantVisual();
}

// Picks the view by state: the construction pop-up until the slot is installed, the supermarket
// view afterwards. A held view of the right kind is kept, so repeated calls do not take a second
// one; one of the wrong kind is let go and replaced.
void SuperMarketCommercialBuidling::InitializeBuildingUI() {
  BuildingSlot* slot = GetBuildingSlot();
  const bool installed = slot && slot->IsInstalled();
  BaseBuildingUI* held = _baseBuildingUI.Get();
  const bool heldFits =
      held && (installed ? dynamic_cast<SuperMarketBuildingUI*>(held) != nullptr : held->IsInstallProgressView());
  if (held && !heldFits) _baseBuildingUI = {};  // the construction pop-up hides itself when the construction ends
  if (_baseBuildingUI.Get()) return;
  if (!installed) {
    TakeView(BuildingViewKind::InstallProgress);
    return;
  }
  TovrenUIManager* manager = TovrenUIManager::Instance();
  if (!manager) return;  // a town without a view pool: the building stands without a view
  // The template must be registered before the request below, which looks for a view of this
  // class.
  SuperMarketBuildingUI::EnsureTemplate(*manager);
  SuperMarketBuildingUI* view = manager->GetWorldView<SuperMarketBuildingUI>(transform().position(), true);
  // Stored before the null test, so a failed request leaves the handle empty and a later call
  // tries again.
  _baseBuildingUI = engine::Handle<BaseBuildingUI>(view);
  if (!view) return;
  // Bound and filled in before it is shown, so it does not appear with another building's values.
  view->InitializeBuildingUI(*this);
  view->ShowView();
}

// ---- capacities and look

void SuperMarketCommercialBuidling::ResetSuperMarketParsedData() {
  cashierMachineServeTime_ = 0.0f;
  totalTrolliesCount_ = 0;
  cashierCount_ = 0;
  waitingQueueCount_ = 0;
}

// Adds up the perks of all upgrade tracks at their saved levels, then copies the totals into this
// building's fields. Seats stand for trolleys here and servers for cashiers.
void SuperMarketCommercialBuidling::ParseData() {
  // Reset before the data test, so a building without data ends with all capacities at 0 instead
  // of keeping old ones.
  ResetSuperMarketParsedData();
  if (!_baseCityBuildingDataSO) return;
  const auto saved = SavedLevels();
  BuildingUpgradePerkTotals totals;
  const auto& tracks = _baseCityBuildingDataSO->GetUpgradeTracks();
  // The track's index is also its index in the saved levels. A null track is skipped but keeps its
  // place, so the levels of later tracks still match.
  for (std::size_t i = 0; i < tracks.size(); ++i)
    if (tracks[i]) tracks[i]->AddPerkTotals(BaseCityBuildingDataSO::GetSavedLevel(saved, static_cast<int>(i)), totals);
  waitingQueueCount_ = totals.WaitingQueueLength();
  totalTrolliesCount_ = totals.SeatsCapacity();
  cashierMachineServeTime_ = totals.ServeTimeSeconds();
  cashierCount_ = totals.ServerCount();
}

// Shows the first N objects of each list and hides the rest, N being the parsed capacity; a
// capacity above the list's length just shows the whole list.
void SuperMarketCommercialBuidling::RefreshRestaurantVisual() {
  for (std::size_t k = 0; k < superMarketTrollies.size(); ++k)
    SetShown(superMarketTrollies[k], static_cast<int>(k) < totalTrolliesCount_);
  // Has to follow the loop above, because only trolleys active in the scene are counted. With 6
  // trolleys, a capacity of 4 and one of those 4 occupied, 3 are free and the first 3 figures are
  // shown.
  const int free = GetUnusedTrollyCount();
  for (std::size_t k = 0; k < trollyObjects.size(); ++k) SetShown(trollyObjects[k], static_cast<int>(k) < free);
  for (std::size_t k = 0; k < cashierMachines.size(); ++k)
    SetShown(cashierMachines[k], static_cast<int>(k) < cashierCount_);
  for (std::size_t k = 0; k < superMarketWaitingQueues.size(); ++k) {
    CommonWaitingSpace* spot = superMarketWaitingQueues[k].Get();
    if (!spot) continue;
    spot->gameObject().SetActive(static_cast<int>(k) < waitingQueueCount_);
    // Hidden spots are numbered too, so every number equals its list index, as
    // GetNextWaitingQueueSpace expects.
    spot->SetWaitingSpacePosition(static_cast<int>(k));
  }
  // Independent of the cashier count, and placed after the loops so that none of them can switch
  // this machine off again.
  SetShown(defaultCashierMachine, true);
  UpdateTrollyCountText();
}

void SuperMarketCommercialBuidling::SetCurrencyGenerationData() {
  // The pair is stored, and each serving's reward is built from it, so a change in income reaches
  // customers only after this has run again.
  const auto [currency, amount] = TovrenCurrencyCalculator::GetCurrencyGenerationData(*this);
  targetCurrency_ = currency;
  currencyGenerationPerHour_ = amount;
}

// The number shown is that of the visible figures, so each method that shows or hides figures ends
// by calling this.
void SuperMarketCommercialBuidling::UpdateTrollyCountText() {
  if (engine::ui::Text* text = trollyCountText.Get()) text->SetText(std::to_string(GetActiveBucketObjectsCount()));
}

// ---- trolleys

SuperMarketTrolly* SuperMarketCommercialBuidling::GetUnusedTrolly() const {
  // The trolley is not reserved: until the caller occupies it, a second call returns the same one.
  for (const auto& handle : superMarketTrollies)
    if (SuperMarketTrolly* trolly = handle.Get();
        trolly && !trolly->IsOccupied() && trolly->gameObject().activeInHierarchy())
      return trolly;
  return nullptr;
}

// Uses the same test as GetUnusedTrolly, so the count is 0 exactly when that method returns
// nullptr.
int SuperMarketCommercialBuidling::GetUnusedTrollyCount() const {
  int count = 0;
  for (const auto& handle : superMarketTrollies)
    if (SuperMarketTrolly* trolly = handle.Get();
        trolly && !trolly->IsOccupied() && trolly->gameObject().activeInHierarchy())
      ++count;
  return count;
}

// Hides the last shown figure, while PutDownTrollyObject shows the first hidden one. The shown
// figures thus stay together at the start of the list: with 3 of 5 shown, a pick-up hides index 2
// and the next put-down shows index 2 again.
void SuperMarketCommercialBuidling::PickUpTrollyObject() {
  for (std::size_t i = trollyObjects.size(); i-- > 0;) {
    engine::Transform* figure = trollyObjects[i].Get();
    if (!ShownInScene(figure)) continue;
    figure->gameObject().SetActive(false);
    break;
  }
  UpdateTrollyCountText();
}

void SuperMarketCommercialBuidling::PutDownTrollyObject() {
  for (const auto& handle : trollyObjects) {
    engine::Transform* figure = handle.Get();
    // The null test comes first because ShownInScene is also false for a missing figure, which
    // could not be switched on.
    if (!figure || ShownInScene(figure)) continue;
    figure->gameObject().SetActive(true);
    break;
  }
  UpdateTrollyCountText();
}

void SuperMarketCommercialBuidling::ReleaseUsedTrolly(SuperMarketTrolly& superMarketTrolly) {
  superMarketTrolly.StopOccupation();
  superMarketTrolly.gameObject().SetActive(true);
}

int SuperMarketCommercialBuidling::GetActiveBucketObjectsCount() const {
  return static_cast<int>(
      std::count_if(trollyObjects.begin(), trollyObjects.end(),
                    [](const engine::Handle<engine::Transform>& h) { return ShownInScene(h.Get()); }));
}

// ---- entrance queue

bool SuperMarketCommercialBuidling::IsAnySuperMarketWaitingSpaceOccupied() const {
  // Hidden spots count as well, so a customer still standing on one keeps the queue occupied.
  return std::any_of(superMarketWaitingQueues.begin(), superMarketWaitingQueues.end(),
                     [](const engine::Handle<CommonWaitingSpace>& h) { return h.Get() && h.Get()->IsWaiting(); });
}

// The entrance queue follows the same rule as a machine's line: join behind the last person, never
// in a gap further ahead.
CommonWaitingSpace* SuperMarketCommercialBuidling::GetEmptySuperMarketWaitingSpace() const {
  return SuperMarketCashierMachine::GetJoiningSpace(superMarketWaitingQueues);
}

CommonWaitingSpace* SuperMarketCommercialBuidling::GetNextWaitingQueueSpace(
    const CommonWaitingSpace& superMarketWaitingSpace) const {
  return SuperMarketCashierMachine::GetSpaceAhead(superMarketWaitingQueues, superMarketWaitingSpace);
}

// ---- shopping and paying

engine::Transform* SuperMarketCommercialBuidling::GetSupermarketShoppingPoint() const {
  return Utility::GetRandomItemFromList(supermarketShoppingPoints).Get();
}

// The list is in order of arrival and its front has priority. Adding a trolley that already waits
// changes nothing, so it neither loses its place nor appears twice.
void SuperMarketCommercialBuidling::AddSupermarketMachineWaiter(SuperMarketTrolly& superMarketTrolly) {
  const engine::Handle<SuperMarketTrolly> handle(&superMarketTrolly);
  if (std::find(cashierMachineWaiters_.begin(), cashierMachineWaiters_.end(), handle) == cashierMachineWaiters_.end())
    cashierMachineWaiters_.push_back(handle);
}

void SuperMarketCommercialBuidling::RemoveSupermarketMachineWaiter(SuperMarketTrolly& superMarketTrolly) {
  const engine::Handle<SuperMarketTrolly> handle(&superMarketTrolly);
  // The others keep their order, so the next in line moves to the front. Removing a trolley that
  // is not listed does nothing.
  cashierMachineWaiters_.erase(std::remove(cashierMachineWaiters_.begin(), cashierMachineWaiters_.end(), handle),
                               cashierMachineWaiters_.end());
}

// Only the front of the list has priority; with an empty list nobody has it.
bool SuperMarketCommercialBuidling::IsTopPrioritySuperMarketMachineWaiter(
    const SuperMarketTrolly& superMarketTrolly) const {
  return !cashierMachineWaiters_.empty() && cashierMachineWaiters_.front().id() == superMarketTrolly.id();
}

// Works in two passes. The first takes the shown machine whose joining spot has the lowest number,
// which is the shortest line. The second runs only if no line offers a spot, and looks for a
// machine that can serve at once.
SuperMarketCashierMachine* SuperMarketCommercialBuidling::GetEmptySuperMarketCashierMachineSpace() const {
  SuperMarketCashierMachine* kept = nullptr;
  int keptNumber = std::numeric_limits<int>::max();
  for (const auto& handle : cashierMachines) {
    SuperMarketCashierMachine* machine = handle.Get();
    if (!machine || !machine->gameObject().activeInHierarchy()) continue;
    CommonWaitingSpace* spot = machine->GetEmptyWaitingSpace();
    if (!spot) continue;
    // The strict comparison lets the earlier machine win a tie: joining spots 2, 1 and 1 give the
    // second machine.
    if (!kept || spot->WaitingSpaceNumber() < keptNumber) {
      kept = machine;
      keptNumber = spot->WaitingSpaceNumber();
    }
  }
  if (kept) return kept;
  for (const auto& handle : cashierMachines) {
    SuperMarketCashierMachine* machine = handle.Get();
    // A free cashier spot is not enough; the line must be empty too, or the newcomer would pass
    // the people in it.
    if (machine && machine->gameObject().activeInHierarchy() && machine->HasCashierSpaceOccupancy() &&
        machine->AreAllWaitingSpacesEmpty())
      return machine;
  }
  return nullptr;
}

// Fills the bar frame by frame, waits one more frame, then pays and starts the reward pop-up. If
// the building is gone after a wait, the routine ends without paying.
engine::Routine SuperMarketCommercialBuidling::CustomerServingCoroutine(
    engine::Handle<CommonWaitingSpace> waitingSpace) {
  // The building or the spot may go while the serving waits across frames: hold them by handle.
  const engine::Handle<SuperMarketCommercialBuidling> self(this);
  engine::Handle<RestaurantServingProgressUIView> popup;
  // Without a supermarket view `popup` stays empty and the serving runs the same way, unseen but
  // paid.
  if (SuperMarketBuildingUI* view = SuperMarketBuidlingUI()) {
    RestaurantServingProgressUIView& made = view->GetUnUsedRestaurantServingProgressUIView();
    popup = engine::Handle<RestaurantServingProgressUIView>(&made);
    if (CommonWaitingSpace* spot = waitingSpace.Get()) made.InitServingProgressUIView(spot->WaitingSpacePosition());
  }
  float progress = 0.0f;
  // The loop goes on at exactly 1 and ends above it. With a serve time of 2 seconds and frames of
  // 0.5 the bar gets 0.5, 1.0 and 1.5, so three frames pass here.
  while (progress <= 1.0f) {
    SuperMarketCommercialBuidling* building = self.Get();
    if (!building) co_return;
    // Read anew each frame, so an upgrade during a serving changes the speed of the remaining part
    // and keeps the progress made.
    const float serveTime = building->CashierMachineServeTime();
    // A serve time of 0 fills the bar at once; the reward still waits its extra frame.
    progress =
        serveTime > 0.0f ? progress + engine::Time::deltaTime() / serveTime : std::numeric_limits<float>::infinity();
    if (RestaurantServingProgressUIView* view = popup.Get()) view->SetProgressView(progress);
    co_await engine::NextFrame{};
  }
  co_await engine::NextFrame{};
  SuperMarketCommercialBuidling* building = self.Get();
  if (!building) co_return;
  // Built at the end of the serving, so an income change during it already counts. Payment does
  // not depend on the pop-up; the same reward object is paid and shown, so the two amounts agree.
  const ServingCurrencyReward reward = building->GetRestaurantServeReward();
  reward.GiveReward();
  if (RestaurantServingProgressUIView* view = popup.Get()) view->SetAndPlayRewardView(reward);
}

ServingCurrencyReward SuperMarketCommercialBuidling::GetRestaurantServeReward() const {
  ServingCurrencyReward reward;
  reward.currencyID = targetCurrency_;
  // The fraction is dropped towards zero: 12.9 pays 12. Infinity and NaN pay 0, and the clamp
  // keeps the value inside the 64-bit range, outside which the cast would be undefined.
  const double whole = std::trunc(static_cast<double>(currencyGenerationPerHour_));
  reward.currencyValue = std::isfinite(whole) ? static_cast<std::int64_t>(std::clamp(whole, -9.0e18, 9.0e18)) : 0;
  return reward;
}

// ---- reads

SuperMarketBuildingUI* SuperMarketCommercialBuidling::SuperMarketBuidlingUI() const {
  // The held view may be the construction pop-up or none at all; both give nullptr, so callers
  // have to test the result.
  return dynamic_cast<SuperMarketBuildingUI*>(_baseBuildingUI.Get());
}

}  // namespace game
