// The restaurant: seats at tables, a waiting line, servers, and a payment per served customer.
#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/CommonWaitingSpace.h"
#include "game/town/buildings/RestaurantServingProgressUIView.h"
#include "game/town/model/RestaurantCommercialBuidlingDataSO.h"

namespace game {

class BaseBuildingUpgradePerk;
class RestaurantCommercialBuildingUI;
class HumanAIAgent;

/// One seat. free → taken (StartOccupation) → served (StartServing) → taken (StopServing) → free
/// (StopOccupation); a seat is held from before the customer walks to it until after the service.
class RestaurantTableServingSpace : public engine::Component {
 public:
  /// Records the customer and the game time (scaled seconds) the seat was taken.
  void StartOccupation(HumanAIAgent* servingObject);
  void StartServing() { isServing = true; }
  void StopServing() { isServing = false; }
  /// Frees the seat; serving is left as it is (the caller stops serving first).
  void StopOccupation();
  /// Whole game seconds since the seat was taken, never below 0.
  int GetServingPriority() const;

  /// The customer is set and still exists.
  bool IsOccupied() const;
  bool IsServing() const { return isServing; }
  /// Where the customer sits and faces; the seat's own transform when unset.
  engine::Transform& ServingSpacePosition() const {
    engine::Transform* t = servingSpacePosition.Get();
    return t ? *t : transform();
  }
  HumanAIAgent* ServingObject() const;

  engine::Handle<engine::Transform> servingSpacePosition;
  engine::Handle<HumanAIAgent> servingObject;
  bool isServing = false;
  /// Scaled seconds since start when the seat was taken.
  float occupationStartTime = 0;
};

/// One table: its seats in search order and the extra objects shown with it.
class RestaurantServingTable : public engine::Component {
 public:
  /// The first seat in list order that is not occupied, or nullptr.
  RestaurantTableServingSpace* GetEmptyServableSpace() const;
  /// Seats being served now.
  int ServingCount() const;
  /// Shows or hides the table together with its render objects.
  void SetTableActive(bool active);
  const std::vector<engine::Handle<RestaurantTableServingSpace>>& RestaurantTableServingSpaces() const {
    return restaurantTableServingSpaces;
  }

  std::vector<engine::Handle<RestaurantTableServingSpace>> restaurantTableServingSpaces;
  std::vector<engine::Handle<engine::GameObject>> tableRenderObjects;
};

/// Capacities come only from the perks of the upgrade tracks and are rebuilt at every
/// initialisation and refresh: queue length, seats (and which tables show), servers, serve time.
/// Table k is shown exactly when track k carries a seats perk among its counted perks.
class RestaurantCommercialBuilding : public BaseCityBuilding {
 public:
  /// Customers one server serves at the same time.
  static constexpr int Chef_Serving_Capacity = 2;

  void InitializeCityMapBuilding(BuildingSlot& buildingSlot,
                                 std::shared_ptr<const BaseCityBuildingDataSO> baseCityBuildingDataSO) override;
  void RefreshBuilding() override;

  /// At least one server and one seat.
  bool IsRestaurantActive() const;
  /// The first shown table with a free seat, or nullptr.
  RestaurantServingTable* GetRestaurantServingTable() const;
  /// Someone waits at any queue spot, shown or hidden.
  bool IsAnyRestaurantWaitingSpaceOccupied() const;
  /// Where a newcomer joins: directly behind the last person in line, never in a gap in front of
  /// someone; nullptr when the last spot is taken or no spot behind the line is shown.
  CommonWaitingSpace* GetEmptyRestaurantWaitingSpace() const;
  /// The spot one place nearer the front, or nullptr at the front.
  CommonWaitingSpace* GetNextWaitingQueueSpace(const CommonWaitingSpace& restaurantWaitingSpace) const;
  /// The chef rule: at most Chef_Serving_Capacity servings per server, and the occupied, unserved
  /// seat held longest (whole seconds; ties go to table then seat order) goes first.
  bool CanChefServe(const RestaurantTableServingSpace& restaurantTableServingSpace) const;
  /// Fills a progress pop-up over the seat for the serve time (scaled frame time), waits one more
  /// frame, pays the hourly amount truncated and shows it rising. Run to its end before freeing the seat.
  engine::Routine CustomerServingCoroutine(RestaurantTableServingSpace& restaurantTableServingSpace);
  /// Writes the number of free seats at shown tables into the free-seat text.
  void UpdateTableCountText();
  /// The payment of one serving now: the cached currency and hourly amount truncated toward zero.
  ServingCurrencyReward GetRestaurantServeReward() const;

  const std::vector<engine::Handle<engine::Transform>>& RestaurantExitPoints() const { return restaurantExitPoints; }
  /// Offset from a seat point to where a customer sits, in the seat transform's own axes.
  glm::vec3 RestaurantSeatOffset() const { return restaurantSeatOffset; }
  const RestaurantCommercialBuidlingDataSO* GetRestaurantCommercialBuidlingDataSO() const {
    return ConvertBaseCityBuildingDataSO<RestaurantCommercialBuidlingDataSO>();
  }
  /// The pop-ups of the servings while the restaurant has no world view (its view keeps them otherwise).
  RestaurantServingProgressUIViewPool& ServingProgressViews() { return servingProgressViews_; }
  /// The world view when it is the restaurant's own, else nullptr (none while under construction).
  RestaurantCommercialBuildingUI* RestaurantCommercialBuidlingUI() const;

  float RestaurantTableServeTime() const { return restaurantTableServeTime; }
  int RestaurantServingTableCount() const { return restaurantServingTableCount; }
  int RestaurantServerCount() const { return restaurantServerCount; }
  int RestaurantWaitingQueueCount() const { return restaurantWaitingQueueCount; }
  const std::vector<int>& RestaurantSeatsTableIndexes() const { return restaurantSeatsTableIndexes; }
  int TargetCurrency() const { return targetCurrency; }
  float CurrencyGenerationPerHour() const { return currencyGenerationPerHour; }

  // ---- set by the template
  /// All tables; a table's index is the index of the upgrade track that shows it.
  std::vector<engine::Handle<RestaurantServingTable>> restaurantServingTables;
  /// Queue spots; index 0 is the front.
  std::vector<engine::Handle<CommonWaitingSpace>> restaurantWaitingQueues;
  /// Server figures, shown by count.
  std::vector<engine::Handle<engine::Transform>> restaurantServerObjects;
  /// Points a leaving customer walks through, in order.
  std::vector<engine::Handle<engine::Transform>> restaurantExitPoints;
  /// Shows the number of free seats.
  engine::Handle<engine::ui::Text> tableCountText;
  glm::vec3 restaurantSeatOffset{0.0f, -0.3f, 0.3f};

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void InitializeBuildingUI() override;

 private:
  void TovrenCurrencyCalculator_onCurrencyMultiplierUpdated() { SetCurrencyGenerationData(); }
  void SetCurrencyGenerationData();
  void ResetRestaurantParsedData();
  void ParseData();
  void AddToUpgradePerkType(const BaseBuildingUpgradePerk& upgradePerk, int upgradeIndex);
  void RefreshRestaurantVisual();

  float restaurantTableServeTime = 0;
  int restaurantServingTableCount = 0;
  int restaurantServerCount = 0;
  int restaurantWaitingQueueCount = 0;
  std::vector<int> restaurantSeatsTableIndexes;
  int targetCurrency = -1;
  float currencyGenerationPerHour = 0;
  RestaurantServingProgressUIViewPool servingProgressViews_;
};

}  // namespace game
