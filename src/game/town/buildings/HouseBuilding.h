// A house: pays its coins every town hour and raises the population when placed.
#pragma once

#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/model/HouseBuildingDataSO.h"

namespace game {

class HouseBuilding : public BaseCityBuilding {
 public:
  const HouseBuildingDataSO* GetHouseBuildingDataSO() const {
    return ConvertBaseCityBuildingDataSO<HouseBuildingDataSO>();
  }

 protected:
  void InitializeBuildingUI() override { InitializeInstallDependentUI(BuildingViewKind::House); }
};

}  // namespace game
