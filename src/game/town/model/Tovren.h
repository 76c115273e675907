// The town object: its slots in their fixed order, its data, its camera set-up and slot groups.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include "game/town/buildings/BuildingSlot.h"
#include "game/town/model/TovrenDataSO.h"

namespace game {

class BuildingSlot;
class TovrenCameraSetup;

/// A group of slot ids; a slot's position in its group picks per-slot variants (name plates).
struct CityBuildableArrayIndexData {
  std::vector<int> buildingArrayIDs;
  /// Position of `buildingId` in the group, −1 when absent.
  int GetBuildableArrayIdIndex(int buildingId) const;
};

/// Sits on the root of a town template; every field is set by the template's builder.
class Tovren : public engine::Component {
 public:
  /// Sets every slot up, one per frame, then refreshes the house views. Started once; a call while
  /// it runs returns the running routine.
  engine::RoutineHandle InitializeTovren();

  /// The first slot whose id is `slotId`, or nullptr.
  BuildingSlot* GetBuildingSlotOfId(int slotId) const;
  /// The slot's position in the first group holding it, −1 when none does.
  int GetBuildableArrayIdOfSlot(int slotId) const;

  const std::shared_ptr<const game::TovrenDataSO>& GetTovrenDataSO() const { return tovrenDataSO; }
  TovrenCameraSetup* GetTovrenCameraSetup() const;
  const std::vector<engine::Handle<BuildingSlot>>& CityBuildingSlots() const { return cityBuildingSlots; }
  const std::vector<int>& DefaultInstalledBuildingSlotIds() const { return defaultInstalledBuildingSlotIds; }
  /// Calls fn(slot, building) for every slot that holds a building object, in slot order.
  template <class Fn>
  void ForEachBuilding(Fn&& fn) const {
    for (const auto& handle : cityBuildingSlots) {
      BuildingSlot* slot = handle.Get();
      BaseCityBuilding* building = slot ? slot->CityBuilding() : nullptr;
      if (building) fn(*slot, *building);
    }
  }
  /// The data's town id; 0 without data.
  int TovrenId() const { return tovrenDataSO ? tovrenDataSO->tovrenId : 0; }

  std::shared_ptr<const game::TovrenDataSO> tovrenDataSO;
  engine::Handle<TovrenCameraSetup> tovrenCameraSetup;
  /// Order of set-up and of every town-wide scan.
  std::vector<engine::Handle<BuildingSlot>> cityBuildingSlots;
  /// Slots that receive their first buildable building on first run.
  std::vector<int> defaultInstalledBuildingSlotIds;
  std::vector<CityBuildableArrayIndexData> cityBuildableArrayIndexDatas;

 private:
  engine::Routine InitializeRoutine();

  engine::RoutineHandle initializeRoutine_;
};

}  // namespace game
