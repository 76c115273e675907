// The floating view of the electricity generator: a name plate set up by its template; it only remembers its building.
#pragma once

#include "game/town/buildings/BaseBuildingUI.h"

namespace game {

class ElectricityGeneratorBuildingUI : public BaseBuildingUI {
 public:
  using WorldViewBase = BaseBuildingUI;
};

}  // namespace game
