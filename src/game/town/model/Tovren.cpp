/*
 * Brings a town's slots to life over several frames and answers lookups on them. InitializeTovren
 * starts a routine that sets up one slot per frame and, once all are done, refreshes the views of
 * the houses. The lookups are linear scans in stored order, so the first match wins.
 */
#include "game/town/model/Tovren.h"

#include <algorithm>

#include "game/town/buildings/BaseBuildingUI.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/HouseBuilding.h"
#include "game/town/camera/TovrenCameraSetup.h"

namespace game {

TovrenCameraSetup* Tovren::GetTovrenCameraSetup() const { return tovrenCameraSetup.Get(); }

int CityBuildableArrayIndexData::GetBuildableArrayIdIndex(int buildingId) const {
  // With ids {4, 7, 9}, 7 gives 1 and 5 gives -1.
  auto it = std::find(buildingArrayIDs.begin(), buildingArrayIDs.end(), buildingId);
  return it == buildingArrayIDs.end() ? -1 : static_cast<int>(it - buildingArrayIDs.begin());
}

engine::RoutineHandle Tovren::InitializeTovren() {
  // The kept handle stops a second call from starting a parallel set-up.
  if (!initializeRoutine_.IsRunning()) initializeRoutine_ = StartRoutine(InitializeRoutine());
  return initializeRoutine_;
}

engine::Routine Tovren::InitializeRoutine() {
  // One slot per frame keeps a large town from stalling a single frame.
  for (std::size_t i = 0; i < cityBuildingSlots.size(); ++i) {
    if (BuildingSlot* slot = cityBuildingSlots[i].Get()) slot->InitializeCityBuildingSlot(*this);
    co_await engine::NextFrame{};
  }
  // A separate pass, so no house view refreshes before every slot has been set up.
  for (const auto& handle : cityBuildingSlots) {
    BuildingSlot* slot = handle.Get();
    if (!slot || slot->IsBuildingSlotEmpty()) continue;
    auto* house = dynamic_cast<HouseBuilding*>(slot->CityBuilding());
    if (!house) continue;
    if (BaseBuildingUI* view = house->BuidlingUI()) view->OnRefreshUI();
  }
  co_await engine::NextFrame{};
  // Clearing the handle lets a later InitializeTovren call run the whole set-up again.
  initializeRoutine_ = {};
}

BuildingSlot* Tovren::GetBuildingSlotOfId(int slotId) const {
  for (const auto& handle : cityBuildingSlots)
    if (BuildingSlot* slot = handle.Get(); slot && slot->buildingSlotID == slotId) return slot;
  return nullptr;
}

int Tovren::GetBuildableArrayIdOfSlot(int slotId) const {
  // Positions restart in each group: with {1, 2} and {5, 6}, slots 2 and 6 both give 1.
  for (const auto& group : cityBuildableArrayIndexDatas)
    if (int index = group.GetBuildableArrayIdIndex(slotId); index != -1) return index;
  return -1;
}

}  // namespace game
