// A fixed place in the town that holds at most one building, with its saved install flag and its tap.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "game/foundation/util/WorldInputButton.h"
#include "game/town/model/TovrenPlayerData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BaseCityBuilding;
class Tovren;

/// The slot reads its record in the town's saved record (absent = empty), creates its building from
/// the building's template and keeps "IsInstalled". Fields are set by the town template's builder.
class BuildingSlot : public engine::Component {
 public:
  static constexpr const char* IS_INSTALLED_KEY = TovrenBuildingSlotPlayerData::IS_INSTALLED_KEY;

  /// Binds the town, sets the slot up and makes its button interactable (once, at town set-up).
  void InitializeCityBuildingSlot(Tovren& myTovren);
  /// Sets the slot up again (after a building was placed in it).
  void RefreshBuildingSlot();
  /// Re-initialises the building when `buildingSlot` is this slot (by id) and a building exists.
  void RefreshCityBuilding(const BuildingSlot& buildingSlot);

  /// No slot record, or its building type id is 0.
  bool IsBuildingSlotEmpty() const;
  /// A fresh copy of this slot's record, or none (no town, no town record, no slot record).
  std::optional<TovrenBuildingSlotPlayerData> GetTovrenBuildingSlotPlayerData() const;
  /// False without a record; otherwise whether "IsInstalled" reads "True".
  bool IsInstalled() const;
  /// Writes "True"/"False" and saves the town record; nothing without a town or slot record.
  void SetIsInstalled(bool value);
  /// Same as SetIsInstalled.
  void SetIsInstalledToPersistentData(bool value) { SetIsInstalled(value); }
  bool CanBuildThisBuildingInSlot(int buildingId) const;
  void SetInteractable(bool state);
  void SetIsPreInstalledData(bool value) { isPreInstalled = value; }

  /// The tap: an empty slot focuses the camera and opens the build screen; a built one passes the
  /// tap to its building.
  void OnButtonClick_Interact();

  engine::Transform* BuildingParent() const { return buildingParent.Get(); }
  BaseCityBuilding* CityBuilding() const;
  WorldInputButton* SlotInteractButton() const { return slotInteractButton.Get(); }
  engine::GameObject* EmptyBuildingSlotParent() const;
  Tovren* MyTovren() const;

  /// The building type the slot is laid out for (1 and 2 are house slots).
  int buildingTypeId = 0;
  /// Key of the slot record.
  int buildingSlotID = 0;
  /// Building ids the slot accepts; the first is placed on first run in a default slot.
  std::vector<int> buildableIDs;
  bool isPreInstalled = false;
  engine::Handle<engine::Transform> emptyBuildingSlotParent;
  engine::Handle<engine::Transform> buildingParent;
  engine::Handle<WorldInputButton> slotInteractButton;
  engine::Handle<Tovren> myTovren;
  engine::Handle<BaseCityBuilding> cityBuilding;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetBuildingSlot();
  void SetBuildingInSlot();
  void OnBuildingUpgraded(BuildingSlot* slot);
  /// Water capacity of a reservoir standing here, pushed to the inventory.
  void ApplyReservoirCapacity();
};

}  // namespace game
