// The three resource buildings (generator, land-deed office, reservoir): each leads to its mini-game.
#pragma once

#include "game/foundation/managers/GameTypes.h"
#include "game/town/buildings/BaseCityBuilding.h"

namespace game {

/// Recorded installed as soon as it stands in a slot (unless a construction is saved), always shows
/// its own view, and a tap opens the upgrade screen with its mini-game's button.
class ResourceCommunityBuilding : public BaseCityBuilding {
 public:
  /// Opens the upgrade screen (installed or not) with the button that plays this building's game.
  void OnTap_InteractWithBuilding() override;
  virtual MiniGameType GetMiniGameType() const = 0;

 protected:
  void InitializeBuildingUI() override { InitializePlainUI(GetViewKind()); }
  virtual BuildingViewKind GetViewKind() const = 0;
  /// Starts this building's mini-game.
  void PlayMiniGame() const;
};

class ElectricityGeneratorCommunityBuilding : public ResourceCommunityBuilding {
 public:
  MiniGameType GetMiniGameType() const override { return MiniGameType::ELECTRICITY_DRILL_MINI_GAME; }

 protected:
  BuildingViewKind GetViewKind() const override { return BuildingViewKind::ElectricityGenerator; }
};

class LandDeedCommunityBuilding : public ResourceCommunityBuilding {
 public:
  MiniGameType GetMiniGameType() const override { return MiniGameType::LANDDEEDS_MINING_MINI_GAME; }

 protected:
  BuildingViewKind GetViewKind() const override { return BuildingViewKind::LandDeed; }
};

class WaterReservoirCommunityBuilding : public ResourceCommunityBuilding {
 public:
  MiniGameType GetMiniGameType() const override { return MiniGameType::WATER_ROOT_MINI_GAME; }
  /// A water cost row's go button: play the water game when the capacity covers `cost`, else open
  /// the reservoir's upgrade screen in its water-game mode.
  void ShowViewFromInstallGoButton(int cost);

 protected:
  BuildingViewKind GetViewKind() const override { return BuildingViewKind::WaterReservoir; }
};

}  // namespace game
