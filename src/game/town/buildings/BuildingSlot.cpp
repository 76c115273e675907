/*
 * Shows a town slot either as an empty plot or with its building, and keeps the saved installed
 * flag in step with that. Set-up reads the slot's record from the town record: with no building
 * there it shows the plot, otherwise it creates the building from its template once and
 * initialises it. Reads look into the shared town record, while the flag is written by changing a
 * copy and saving the whole town back. Later refreshes and upgrades reach the existing building by
 * slot id and do not create it again.
 */
#include "game/town/buildings/BuildingSlot.h"

#include <algorithm>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingInstallationHandlerComponent.h"
#include "game/town/buildings/ResourceCommunityBuilding.h"
#include "game/town/buildings/TownFocus.h"
#include "game/town/buildings/TownScreenServices.h"
#include "game/town/model/InventoryManager.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenManager.h"

namespace game {

BaseCityBuilding* BuildingSlot::CityBuilding() const { return cityBuilding.Get(); }
Tovren* BuildingSlot::MyTovren() const { return myTovren.Get(); }
namespace {

constexpr int kWaterItemId = 2;

void SetObjectActive(const engine::Handle<engine::Transform>& t, bool active) {
  if (engine::Transform* transform = t.Get()) transform->gameObject().SetActive(active);
}

}  // namespace

// The subscription lasts only while the slot is enabled. OnDisable has to name the same object and
// method to take it off.
void BuildingSlot::OnEnable() { TovrenManager::onBuildingUpgraded.Add(this, &BuildingSlot::OnBuildingUpgraded); }

void BuildingSlot::OnDisable() { TovrenManager::onBuildingUpgraded.Remove(this, &BuildingSlot::OnBuildingUpgraded); }

void BuildingSlot::InitializeCityBuildingSlot(Tovren& tovren) {
  // The town is bound first because every record lookup goes through it; without it the slot would
  // read as empty.
  myTovren = engine::Handle<Tovren>(&tovren);
  SetBuildingSlot();
  SetInteractable(true);
}

void BuildingSlot::RefreshBuildingSlot() { SetBuildingSlot(); }

void BuildingSlot::RefreshCityBuilding(const BuildingSlot& buildingSlot) {
  // Slots are matched by id, not by address.
  if (buildingSlot.buildingSlotID != buildingSlotID) return;
  BaseCityBuilding* building = cityBuilding.Get();
  const auto record = GetTovrenBuildingSlotPlayerData();
  if (!building || !record) return;
  TovrenManager* manager = TovrenManager::Instance();
  auto data = manager ? manager->GetBaseCityBuildingDataSOOfBuildingId(record->tovrenSlotBuildingId) : nullptr;
  building->InitializeCityMapBuilding(*this, data);
  // Runs after the initialisation because it reads the data and levels of the building.
  ApplyReservoirCapacity();
}

namespace {

// The slot's record inside the shared town record; `town` keeps it alive for the caller.
const TovrenBuildingSlotPlayerData* SharedSlotRecord(const Tovren* tovren, int slotId,
                                                     std::shared_ptr<const TovrenPlayerData>& town) {
  if (!tovren) return nullptr;
  town = TovrenManager::ReadTovrenPlayerData(tovren->TovrenId());
  return town ? town->GetSlotDataOf(slotId) : nullptr;
}

}  // namespace

bool BuildingSlot::IsBuildingSlotEmpty() const {
  std::shared_ptr<const TovrenPlayerData> town;
  const TovrenBuildingSlotPlayerData* record = SharedSlotRecord(myTovren.Get(), buildingSlotID, town);
  // A missing record and a record with type id 0 mean the same thing: nothing is built here.
  return !record || record->tovrenSlotBuildingTypeId == 0;
}

std::optional<TovrenBuildingSlotPlayerData> BuildingSlot::GetTovrenBuildingSlotPlayerData() const {
  std::shared_ptr<const TovrenPlayerData> town;
  const TovrenBuildingSlotPlayerData* slot = SharedSlotRecord(myTovren.Get(), buildingSlotID, town);
  if (!slot) return std::nullopt;
  // The caller gets a copy, so changes made to it do not reach the save.
  return *slot;
}

bool BuildingSlot::IsInstalled() const {
  std::shared_ptr<const TovrenPlayerData> town;
  const TovrenBuildingSlotPlayerData* record = SharedSlotRecord(myTovren.Get(), buildingSlotID, town);
  return record && record->IsInstalled();
}

void BuildingSlot::SetIsInstalled(bool value) {
  Tovren* tovren = myTovren.Get();
  if (!tovren) return;
  // Takes a fresh copy, changes one key and saves the whole town record. Code that holds an older
  // copy across this call and saves it afterwards would write the old flag back.
  auto record = TovrenManager::GetTovrenPlayerData(tovren->TovrenId());
  TovrenBuildingSlotPlayerData* slot = record ? record->GetSlotDataOf(buildingSlotID) : nullptr;
  if (!slot) return;
  slot->AddToBuildingPersistantDataKey(IS_INSTALLED_KEY, value ? "True" : "False");
  TovrenManager::SetTovrenPlayerData(*record);
}

// An empty list accepts no building.
bool BuildingSlot::CanBuildThisBuildingInSlot(int buildingId) const {
  return std::find(buildableIDs.begin(), buildableIDs.end(), buildingId) != buildableIDs.end();
}

void BuildingSlot::SetInteractable(bool state) {
  if (WorldInputButton* button = slotInteractButton.Get()) button->SetInteractable(state);
}

engine::GameObject* BuildingSlot::EmptyBuildingSlotParent() const {
  engine::Transform* t = emptyBuildingSlotParent.Get();
  return t ? &t->gameObject() : nullptr;
}

void BuildingSlot::SetBuildingSlot() {
  SetObjectActive(emptyBuildingSlotParent, false);
  SetObjectActive(buildingParent, false);
  if (!IsBuildingSlotEmpty()) {
    // Set before the building is created, since components look at the installed flag while they
    // initialise; currency production, for one, starts only in an installed slot.
    if (isPreInstalled) SetIsInstalled(true);
    SetBuildingInSlot();
  } else {
    SetObjectActive(emptyBuildingSlotParent, true);
    // Keeps an old "True" from carrying over to the next building placed here. Without a slot
    // record this writes nothing.
    SetIsInstalled(false);
  }
}

void BuildingSlot::SetBuildingInSlot() {
  SetObjectActive(buildingParent, true);
  // A building that already stands is only shown again, neither created nor initialised a second
  // time.
  if (cityBuilding.Get()) return;
  const auto record = GetTovrenBuildingSlotPlayerData();
  TovrenManager* manager = TovrenManager::Instance();
  if (!record || !manager) return;
  const std::string path = manager->GetCityBuildingPathResourceString(record->tovrenSlotBuildingStructureTypeId);
  engine::GameObject* root = path.empty() ? nullptr : engine::Instantiate(path, buildingParent.Get());
  BaseCityBuilding* building = root ? root->GetComponent<BaseCityBuilding>() : nullptr;
  if (!building) {
    engine::Log::Error("Slot " + std::to_string(buildingSlotID) + ": no building template for structure type " +
                       std::to_string(record->tovrenSlotBuildingStructureTypeId) +
                       (path.empty() ? std::string(" (unmapped)") : " at '" + path + "'"));
    // A template that lacks the building component is removed again, so no dead object stays under
    // the slot.
    if (root) engine::Object::Destroy(*root);
    return;
  }
  // Stored before the initialisation, because a construction that has run out can complete during
  // it and calls RefreshCityBuilding, which needs this handle.
  cityBuilding = engine::Handle<BaseCityBuilding>(building);
  building->InitializeCityMapBuilding(*this,
                                      manager->GetBaseCityBuildingDataSOOfBuildingId(record->tovrenSlotBuildingId));
  ApplyReservoirCapacity();
  if (dynamic_cast<ResourceCommunityBuilding*>(building)) {
    // Resource buildings count as installed as soon as they stand, unless a construction of theirs
    // is saved: overwriting its flag would make its completion think it had already happened.
    auto* install = building->GetBuildingComponent<BuildingInstallationHandlerComponent>();
    // Both tests are needed: the saved end also covers a construction whose timer is stopped. One
    // that completed during the initialisation above has neither, and its flag is already set.
    const bool constructionSaved =
        install && (install->IsInstallOnGoing() || install->GetInstallationEndTime() != engine::DateTime::MinValue());
    if (!constructionSaved) SetIsInstalled(true);
  }
}

void BuildingSlot::ApplyReservoirCapacity() {
  BaseCityBuilding* building = cityBuilding.Get();
  // The cast of a null building gives null, so an empty slot leaves here as well, before the
  // building is used.
  if (!dynamic_cast<WaterReservoirCommunityBuilding*>(building) || !building->GetBaseCityBuildingDataSO()) return;
  if (InventoryManager* inventory = InventoryManager::Instance())
    inventory->SetWaterCapacity(building->GetBaseCityBuildingDataSO()->GetInventoryCapacityIncreaseCount(
        kWaterItemId, building->SavedLevels()));
}

void BuildingSlot::OnBuildingUpgraded(BuildingSlot* slot) {
  // The event reaches each enabled slot, and only the one with the upgraded slot's id refreshes
  // its building.
  if (!slot || slot->buildingSlotID != buildingSlotID) return;
  if (BaseCityBuilding* building = cityBuilding.Get()) building->RefreshBuilding();
}

void BuildingSlot::OnButtonClick_Interact() {
  if (IsBuildingSlotEmpty()) {
    engine::GameObject* empty = EmptyBuildingSlotParent();
    // The camera goes to the empty plot's object when there is one, otherwise to the slot itself.
    FocusTownCameraOnSlot(empty ? empty->transform().position() : transform().position());
    TownScreenServices::Get()->ShowBuildBuildingsView(*this);
    return;
  }
  // A slot whose record names a building that could not be created ignores the tap.
  if (BaseCityBuilding* building = cityBuilding.Get()) building->OnTap_InteractWithBuilding();
}

}  // namespace game
