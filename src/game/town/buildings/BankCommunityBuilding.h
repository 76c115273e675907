// The bank: every bank standing in the town raises the income multiplier.
#pragma once

#include "game/town/buildings/BaseCityBuilding.h"

namespace game {

class BankCommunityBuilding : public BaseCityBuilding {
 protected:
  void InitializeBuildingUI() override { InitializeInstallDependentUI(BuildingViewKind::Bank); }
};

}  // namespace game
