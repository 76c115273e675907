// The floating view of the land-deed office: a name plate set up by its template; it only remembers its building.
#pragma once

#include "game/town/buildings/BaseBuildingUI.h"

namespace game {

class LandDeedBuildingUI : public BaseBuildingUI {
 public:
  using WorldViewBase = BaseBuildingUI;
};

}  // namespace game
