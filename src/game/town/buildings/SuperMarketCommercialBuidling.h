// The supermarket: trolleys, an entrance queue, cashier machines with their lines, and per-serving pay.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/RestaurantServingProgressUIView.h"

namespace engine {
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class CommonWaitingSpace;
class SuperMarketBuildingUI;
class SuperMarketCashierMachine;
class SuperMarketTrolly;

/// Capacities come only from the perks of the upgrade tracks, rebuilt at every initialisation and
/// refresh (never saved): trolleys from the seats perk, cashier machines from the servers perk, the
/// entrance queue from the queue perk and the seconds of one serving from the service-speed perk.
/// A served customer pays the building's hourly amount (truncated) once. Visitors call the queries
/// below in the frame they act on them, so two shoppers never take the same trolley or spot.
/// Lists are set by the template's builder; the point lists may stay empty.
class SuperMarketCommercialBuidling : public BaseCityBuilding {
 public:
  /// Kept with the class; no supermarket rule reads it.
  static constexpr int Cashier_Serving_Capacity = 2;

  void InitializeCityMapBuilding(BuildingSlot& buildingSlot,
                                 std::shared_ptr<const BaseCityBuildingDataSO> baseCityBuildingDataSO) override;
  void RefreshBuilding() override;

  // ---- capacities and look
  /// Recomputes the four capacities from the tracks: defaults plus every perk of the counted levels.
  void ParseData();
  /// Sets the four capacities to 0.
  void ResetSuperMarketParsedData();
  /// Shows trolleys, trolley figures, cashier machines and queue spots by the capacities (and
  /// numbers the queue), always shows the default machine, then rewrites the trolley text.
  void RefreshRestaurantVisual();
  /// Caches the currency and the per-serving amount from the town's income calculation.
  void SetCurrencyGenerationData();
  /// Writes the number of trolley figures shown into the trolley text.
  void UpdateTrollyCountText();

  // ---- trolleys
  /// Has cashiers and trolleys.
  bool IsSuperMarketActive() const { return cashierCount_ > 0 && totalTrolliesCount_ > 0; }
  /// The first trolley, in list order, that is free and shown; nullptr when none.
  SuperMarketTrolly* GetUnusedTrolly() const;
  /// How many trolleys are free and shown.
  int GetUnusedTrollyCount() const;
  /// Hides the last shown trolley figure (when any), then rewrites the text.
  void PickUpTrollyObject();
  /// Shows the first hidden trolley figure (when any), then rewrites the text.
  void PutDownTrollyObject();
  /// Clears the trolley's holder and shows its object.
  void ReleaseUsedTrolly(SuperMarketTrolly& superMarketTrolly);
  /// Trolley figures shown.
  int GetActiveBucketObjectsCount() const;

  // ---- entrance queue
  /// Someone waits on any entrance spot, shown or hidden.
  bool IsAnySuperMarketWaitingSpaceOccupied() const;
  /// Where a newcomer joins the entrance queue: directly behind the last person; nullptr when full.
  CommonWaitingSpace* GetEmptySuperMarketWaitingSpace() const;
  /// The entrance spot one place nearer the front; nullptr at the front or past the list.
  CommonWaitingSpace* GetNextWaitingQueueSpace(const CommonWaitingSpace& superMarketWaitingSpace) const;

  // ---- shopping and paying
  /// A random shopping point; nullptr when there is none.
  engine::Transform* GetSupermarketShoppingPoint() const;
  /// Appends the trolley to the first-come list of shoppers waiting for a machine, once.
  void AddSupermarketMachineWaiter(SuperMarketTrolly& superMarketTrolly);
  void RemoveSupermarketMachineWaiter(SuperMarketTrolly& superMarketTrolly);
  /// The list is not empty and its first entry is this trolley.
  bool IsTopPrioritySuperMarketMachineWaiter(const SuperMarketTrolly& superMarketTrolly) const;
  /// The shown machine whose line a newcomer would join nearest the front (ties: the earlier
  /// machine); else the first shown machine with a free cashier spot and an empty line; else nullptr.
  SuperMarketCashierMachine* GetEmptySuperMarketCashierMachineSpace() const;
  /// One serving on `waitingSpace`: a progress pop-up over the spot fills by frame time over
  /// CashierMachineServeTime() seconds, then one frame later the reward is paid and shown. Run it
  /// to its end before freeing the spot. Without a world view the serving still takes its time and pays.
  engine::Routine CustomerServingCoroutine(engine::Handle<CommonWaitingSpace> waitingSpace);
  /// targetCurrency and the per-serving amount truncated toward zero.
  ServingCurrencyReward GetRestaurantServeReward() const;

  // ---- reads
  const std::vector<engine::Handle<engine::Transform>>& SuperMarketEntryPoints() const {
    return superMarketEntryPoints;
  }
  const std::vector<engine::Handle<engine::Transform>>& SuperMarketExitPoints() const { return superMarketExitPoints; }
  const std::vector<engine::Handle<engine::Transform>>& BucketPickUpPoints() const { return bucketPickUpPoints; }
  /// The world view when it is the supermarket's, else nullptr.
  SuperMarketBuildingUI* SuperMarketBuidlingUI() const;
  /// Seconds one serving takes (the summed service-speed perks, at least 0).
  float CashierMachineServeTime() const { return cashierMachineServeTime_; }
  /// Trolleys in use, at least 0.
  int TotalTrolliesCount() const { return totalTrolliesCount_; }
  /// Cashier machines in use, at least 0.
  int CashierCount() const { return cashierCount_; }
  /// Entrance queue spots in use, at least 0.
  int WaitingQueueCount() const { return waitingQueueCount_; }
  /// Shoppers waiting for a machine, by trolley, first come first.
  const std::vector<engine::Handle<SuperMarketTrolly>>& CashierMachineWaiters() const { return cashierMachineWaiters_; }
  int TargetCurrency() const { return targetCurrency_; }
  /// Amount a served customer pays, before truncation.
  float CurrencyGenerationPerHour() const { return currencyGenerationPerHour_; }

  /// Trolleys in search order; trolley k is shown while k < TotalTrolliesCount().
  std::vector<engine::Handle<SuperMarketTrolly>> superMarketTrollies;
  /// The entrance queue, index 0 = front.
  std::vector<engine::Handle<CommonWaitingSpace>> superMarketWaitingQueues;
  /// Machines in search order; machine k is shown while k < CashierCount().
  std::vector<engine::Handle<SuperMarketCashierMachine>> cashierMachines;
  /// Shown after every visual refresh, whatever the cashier count.
  engine::Handle<SuperMarketCashierMachine> defaultCashierMachine;
  /// The trolley figures at the entrance, one shown per free trolley.
  std::vector<engine::Handle<engine::Transform>> trollyObjects;
  std::vector<engine::Handle<engine::Transform>> superMarketEntryPoints;
  std::vector<engine::Handle<engine::Transform>> superMarketExitPoints;
  /// Points 0, 1 and 2 are walked when taking or giving back a trolley.
  std::vector<engine::Handle<engine::Transform>> bucketPickUpPoints;
  std::vector<engine::Handle<engine::Transform>> supermarketShoppingPoints;
  /// Shows the number of trolley figures shown; optional.
  engine::Handle<engine::ui::Text> trollyCountText;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// The supermarket's view once installed, the construction view before.
  void InitializeBuildingUI() override;

 private:
  void TovrenCurrencyCalculator_onCurrencyMultiplierUpdated() { SetCurrencyGenerationData(); }

  float cashierMachineServeTime_ = 0.0f;
  int totalTrolliesCount_ = 0;
  int cashierCount_ = 0;
  int waitingQueueCount_ = 0;
  std::vector<engine::Handle<SuperMarketTrolly>> cashierMachineWaiters_;
  int targetCurrency_ = -1;
  float currencyGenerationPerHour_ = 0.0f;
};

}  // namespace game
