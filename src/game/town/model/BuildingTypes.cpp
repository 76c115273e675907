// Registration of the building asset kinds.
#include "game/town/model/BuildingTypes.h"

#include "engine/assets/JsonRead.h"
#include "engine/assets/TypeRegistry.h"

#include "game/town/model/BankCommunityBuildingDataSO.h"
#include "game/town/model/BaseBuildingUpgradeRequirement.h"
#include "game/town/model/BuildingCurrencyCost.h"
#include "game/town/model/BuildingCurrencyRequirement.h"
#include "game/town/model/BuildingIdInstallationRequirement.h"
#include "game/town/model/BuildingInventoryItemCost.h"
#include "game/town/model/BuildingUpgradeCurrencyCost.h"
#include "game/town/model/BuildingUpgradeIncomeIncreasePerk.h"
#include "game/town/model/BuildingUpgradeInventoryItemCost.h"
#include "game/town/model/BuildingUpgradeInventoryUsagePerk.h"
#include "game/town/model/ElectricityGeneratorCommunityBuildingDataSO.h"
#include "game/town/model/HouseBuildingDataSO.h"
#include "game/town/model/InventoryCapacityIncreasePerk.h"
#include "game/town/model/InventoryRewardPerk.h"
#include "game/town/model/RestaurantCommercialBuidlingDataSO.h"
#include "game/town/model/SeatsCapacityIncreaseUpgradePerk.h"
#include "game/town/model/ServerCountIncreaseUpgradePerk.h"
#include "game/town/model/ServiceSpeedIncreaseUpgradePerk.h"
#include "game/town/model/SuperMarketCommercialBuidlingDataSO.h"
#include "game/town/model/WaitingQueueLengthIncreaseUpgradePerk.h"
#include "game/town/model/WaterReservoirCommunityBuildingDataSO.h"

namespace game {

// Ties the "$type" strings found in building data to the C++ classes that read them. There is a
// separate registry per base class, so a name is known only in the kind of list it was registered
// for: an install cost name does not work among upgrade costs. It has to run before any building
// is loaded, because an entry whose name is not registered is reported as unknown. A new kind
// needs its header included above and a Register line under the matching base.
void RegisterBuildingTypes() {
  using Buildings = engine::TypeRegistry<BaseCityBuildingDataSO>;
  Buildings::SetBaseName("building");
  // The string, not the class name, is what data must match, so renaming a class can leave it
  // alone, while changing the string breaks existing assets.
  Buildings::Register<HouseBuildingDataSO>("HouseBuildingDataSO");
  // The spelling "Buidling" is part of the data key here and on the next line; data has to use it
  // too.
  Buildings::Register<RestaurantCommercialBuidlingDataSO>("RestaurantCommercialBuidlingDataSO");
  Buildings::Register<SuperMarketCommercialBuidlingDataSO>("SuperMarketCommercialBuidlingDataSO");
  Buildings::Register<BankCommunityBuildingDataSO>("BankCommunityBuildingDataSO");
  Buildings::Register<ElectricityGeneratorCommunityBuildingDataSO>("ElectricityGeneratorCommunityBuildingDataSO");
  Buildings::Register<WaterReservoirCommunityBuildingDataSO>("WaterReservoirCommunityBuildingDataSO");

  using Costs = engine::TypeRegistry<BaseBuildingCost>;
  Costs::SetBaseName("install cost");
  // Both install costs can be merged into one BuildingCostLedger through AddTo, which keeps
  // currencies and items in separate totals.
  Costs::Register<BuildingCurrencyCost>("BuildingCurrencyCost");
  Costs::Register<BuildingInventoryItemCost>("BuildingInventoryItemCost");

  using Requirements = engine::TypeRegistry<BaseBuildingRequirement>;
  Requirements::SetBaseName("install requirement");
  // Requirements only test a condition, on a balance or on a placed building; they have no deduct
  // step.
  Requirements::Register<BuildingCurrencyRequirement>("BuildingCurrencyRequirement");
  Requirements::Register<BuildingIdInstallationRequirement>("BuildingIdInstallationRequirement");

  using UpgradeCosts = engine::TypeRegistry<BaseBuildingUpgradeCost>;
  UpgradeCosts::SetBaseName("upgrade cost");
  // Same fields as the install currency cost, but a different base class and method names, hence
  // its own "$type".
  UpgradeCosts::Register<BuildingUpgradeCurrencyCost>("BuildingUpgradeCurrencyCost");
  UpgradeCosts::Register<BuildingUpgradeInventoryItemCost>("BuildingUpgradeInventoryItemCost");

  // No upgrade requirement kind exists yet; any entry is reported as an unknown "$type".
  engine::TypeRegistry<BaseBuildingUpgradeRequirement>::SetBaseName("upgrade requirement");

  using Perks = engine::TypeRegistry<BaseBuildingUpgradePerk>;
  Perks::SetBaseName("upgrade perk");
  // Reports Income_Increase, a type that BuildingUpgradePerkTotals::Add skips, so it never changes
  // the summed service capacities.
  Perks::Register<BuildingUpgradeIncomeIncreasePerk>("BuildingUpgradeIncomeIncreasePerk");
  Perks::Register<WaitingQueueLengthIncreaseUpgradePerk>("WaitingQueueLengthIncreaseUpgradePerk");
  Perks::Register<SeatsCapacityIncreaseUpgradePerk>("SeatsCapacityIncreaseUpgradePerk");
  Perks::Register<ServiceSpeedIncreaseUpgradePerk>("ServiceSpeedIncreaseUpgradePerk");
  Perks::Register<ServerCountIncreaseUpgradePerk>("ServerCountIncreaseUpgradePerk");
  Perks::Register<InventoryCapacityIncreasePerk>("InventoryCapacityIncreasePerk");
  Perks::Register<InventoryRewardPerk>("InventoryRewardPerk");
  // Reports Inventory_Usage, which the service totals skip as well.
  Perks::Register<BuildingUpgradeInventoryUsagePerk>("BuildingUpgradeInventoryUsagePerk");
}

}  // namespace game
