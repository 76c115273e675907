// The condition kinds tutorials and steps ask: slot, upgrade and mini-game questions.
// Holds: AnyBuildingUpgradePendingTutorialCondition, BuildingUpgradeBuyableTutorialCondition,
// BuildingUpgradePendingTutorialCondition, EmptyBuildingSlotTutorialCondition,
// InstallableBuildingSlotTutorialCondition, MiniGameTypeTutorialCondition.
#pragma once

#include "game/foundation/managers/GameTypes.h"
#include "game/progression/tutorials/BaseTutorialCondition.h"

namespace game {

class BuildingSlot;

/// Slot ids are the town slots' `buildingSlotID`; track ids the `componentId` of a building's tracks.
/// An unknown slot answers false (never a crash), whatever `invertCondition` says for the slot kinds.

/// Some track of the slot's building still has a level above the slot's saved level of that track
/// (cost and requirements not looked at). False for a slot that is not installed.
class AnyBuildingUpgradePendingTutorialCondition : public BaseTutorialCondition {
 public:
  int targetBuildingSlot = 0;
  bool IsTutorialConditionPassed() override;
};

/// The slot is installed and level `targetLevel` (counted from 1, capped) of the track can be
/// bought now.
class BuildingUpgradeBuyableTutorialCondition : public BaseTutorialCondition {
 public:
  int targetBuildingSlot = 0;
  int targetBuildingUpgradeId = 0;
  int targetLevel = 1;
  bool IsTutorialConditionPassed() override;
};

/// The slot is installed and the track's saved level is ≤ `allowedTillLevel` (≥ when inverted;
/// both inclusive).
class BuildingUpgradePendingTutorialCondition : public BaseTutorialCondition {
 public:
  int targetBuildingSlot = 0;
  int targetBuildingUpgradeId = 0;
  bool invertCondition = false;
  int allowedTillLevel = 0;
  bool IsTutorialConditionPassed() override;
};

/// The slot has no record or its saved building type is 0 (negated when inverted).
class EmptyBuildingSlotTutorialCondition : public BaseTutorialCondition {
 public:
  int targetBuildingSlot = 0;
  bool invertCondition = false;
  bool IsTutorialConditionPassed() override;
};

/// Building `buildingId` could be installed in the slot now: nothing of the town is under
/// construction, the slot takes it, its requirements are met and its costs can be paid.
class InstallableBuildingSlotTutorialCondition : public BaseTutorialCondition {
 public:
  int targetBuildingSlot = 0;
  int buildingId = 0;
  bool IsTutorialConditionPassed() override;
};

/// The mini-game chosen last is `targetMiniGameType` (`NONE` before any).
class MiniGameTypeTutorialCondition : public BaseTutorialCondition {
 public:
  MiniGameType targetMiniGameType = MiniGameType::NONE;
  bool IsTutorialConditionPassed() override;
};

/// The slot of the loaded town with that id, or null.
BuildingSlot* FindTutorialSlot(int slotId);

}  // namespace game
