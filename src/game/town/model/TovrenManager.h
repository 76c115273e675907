// Places buildings, buys upgrade levels, answers questions about the town and keeps the town clock.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/event/Event.h"
#include "engine/routine/Routine.h"

#include "game/foundation/managers/Manager.h"
#include "game/foundation/util/BaseIDMappingConfig.h"
#include "game/town/model/BaseCityBuildingDataSO.h"
#include "game/town/model/TovrenPlayerData.h"

namespace game {

class BuildingSlot;

/// Reports loaded when its town, the camera and the earnings while away are ready (Manual).
/// Events are raised synchronously: subscribers run before the raising call returns.
class TovrenManager : public SerializedManager<TovrenManager> {
 public:
  static constexpr const char* Tovren_Player_Data_Key_Format = "TovrenPData_{0}";
  /// Real seconds of one town hour at town time scale 1.
  static constexpr float Tovren_Hour_Time_Per_RealSecond = 30.0f;
  static constexpr const char* BUILDINGS_PATH = "Buildings/{0}";
  static constexpr const char* BUILDINGS_PREFAB_NAME_FORMAT = "{0}";

  /// "TovrenPData_{id}".
  static std::string GetTovrenPlayerDataKey(int tovrenId);
  /// A fresh copy of the town's record, or none.
  static std::optional<TovrenPlayerData> GetTovrenPlayerData(int tovrenId);
  /// The same record, shared and read-only: parsed again only when its stored text changed, for the
  /// checks that run every frame (whether a slot is built). Null where GetTovrenPlayerData gives none.
  static std::shared_ptr<const TovrenPlayerData> ReadTovrenPlayerData(int tovrenId);
  /// Writes the whole record under its key.
  static void SetTovrenPlayerData(const TovrenPlayerData& record);

  /// The slot record of `slotId`; when there is none, a new one appended with every track at its
  /// initial level (and, with `grantInitialRewards`, that level's inventory rewards paid).
  static TovrenBuildingSlotPlayerData& FindOrAddSlotRecord(TovrenPlayerData& record, int slotId,
                                                           const BaseCityBuildingDataSO& building,
                                                           bool grantInitialRewards);
  /// Writes the building's type, structure and id into the slot record.
  static void WriteBuildingIds(TovrenBuildingSlotPlayerData& slotRecord, const BaseCityBuildingDataSO& building);
  /// Adds the building's population (currency 3) when it is a population source.
  static void AddPopulationOf(const BaseCityBuildingDataSO& building);

  std::shared_ptr<const BaseCityBuildingDataSO> GetBaseCityBuildingDataSOOfBuildingId(int buildingId) const;
  /// Whether a slot record of the loaded town holds that building (finished or under construction).
  bool IsBuildingInstalled(int buildingId) const;
  bool IsBuildingStructureInstalled(int structureId) const;
  /// Places a building: pays its install costs, writes the slot record, adds population, makes the
  /// building and raises onBuildingInstalled. Checks no requirement and no cost.
  void InstallBuildingInTheSlot(const BaseCityBuildingDataSO& buildingDataSO, BuildingSlot& targetBuildingSlot);
  /// The level after the saved one, capped (the last level again on a full track); nullptr for a
  /// track without levels or not on the slot's building.
  const BaseBuildingUpgradeLevelInfo* GetNextBuildingUpgradeLevelInfo(
      const BuildingSlot& targetBuildingSlot, const BaseBuildingUpgradeDataSO& buildingUpgrade) const;
  /// Buys the next level of a track (does not test CanUpgrade). Nothing on a full track.
  void UpgradeBuildingFacility(BuildingSlot& targetBuildingSlot, const BaseBuildingUpgradeDataSO& buildingUpgrade);
  /// "Buildings/{name}" for the structure type; "" when the id is unmapped.
  std::string GetCityBuildingPathResourceString(int buildingStructureTypeId) const;

  static void SetTovrenTimeScale(float timeScale) { tovrenTimeScale = timeScale; }
  static float TovrenTimeScale() { return tovrenTimeScale; }
  /// Town seconds to real seconds (3600 town seconds are 30 real seconds).
  static float ConvertCityTimeToRealTime(float seconds) { return seconds * Tovren_Hour_Time_Per_RealSecond / 3600.0f; }

  static void RaiseOnBuildingInstalled(BuildingSlot& slot) { onBuildingInstalled.Raise(&slot); }
  static void RaiseOnBuildingFacilityUpgraded(BuildingSlot& slot) { onBuildingUpgraded.Raise(&slot); }
  static void RaiseOnWaterCapacityIncrease(int inventoryId, float value) {
    onWaterCapacityIncrease.Raise(inventoryId, value);
  }

  /// Structure type id → template name.
  BaseIDMappingConfig cityBuildingTypeIds;
  BaseIDMappingConfig cityBuildingStructureTypeIds;

  static inline float tovrenTimeScale = 1;
  static inline engine::Event<BuildingSlot*> onBuildingInstalled;
  static inline engine::Event<BuildingSlot*> onBuildingUpgraded;
  static inline engine::Event<int, float> onWaterCapacityIncrease;

 protected:
  void OnManagerAwake() override;
  void OnManagerDestroy() override;

 private:
  engine::Routine LoadTovren();
  /// The loaded town's id (0 without a town).
  static int LoadedTovrenId();

  engine::RoutineHandle loadTovrenRoutine_;
};

}  // namespace game
