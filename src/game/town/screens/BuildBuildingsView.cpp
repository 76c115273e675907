// The build screen.
#include "game/town/screens/BuildBuildingsView.h"

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include "game/foundation/managers/GameManager.h"
#include "game/foundation/managers/GameTypes.h"
#include "game/foundation/managers/MainSceneManager.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/foundation/services/UpperLayerServices.h"
#include "game/interface/views/ToastMessageView.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingInstallationHandlerComponent.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/ResourceCommunityBuilding.h"
#include "game/town/buildings/TovrenMaterialHighlightHandler.h"
#include "game/town/buildings/TownFocus.h"
#include "game/town/model/InventoryItemType.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenLoader.h"
#include "game/town/model/TovrenManager.h"

namespace game {
namespace {

// A newly ordered building is looked at from above, close in.
constexpr glm::vec3 kNewBuildingFocusDirection{0.0f, 1.0f, 0.0f};
constexpr float kNewBuildingFocusOffset = 5.0f;
constexpr float kNewBuildingFocusZoom = 60.0f;
// Slot layout types that take houses.
constexpr int kHouseSlotTypeA = 1;
constexpr int kHouseSlotTypeB = 2;

// Null covers both a missing loader and a loader that holds no town, so callers need only one
// test.
Tovren* LoadedTown() {
  TovrenLoader* loader = TovrenLoader::Instance();
  return loader ? loader->GetTovren() : nullptr;
}

// The building's parent transform gives the point when the slot has one; otherwise the slot's own
// position stands in, so the camera has a target either way.
glm::vec3 SlotPosition(const BuildingSlot& slot) {
  const engine::Transform* parent = slot.BuildingParent();
  return parent ? parent->position() : slot.transform().position();
}

}  // namespace

void BuildBuildingsView::Show(BuildingSlot& slot) {
  BaseView::Show({}, false);
  targetBuildingSlot = engine::Handle<BuildingSlot>(&slot);
  ChooseAndShowBuilding(slot);
  // The remembered slot is shared by all instances and may still be set. The stored id is looked
  // up only when the handle is empty, for example after the slot it pointed to was unloaded.
  if (!lastSelectedBuildingSlot.Get()) RestoreLastSelection();
  // Both the stored id and the handle are cleared. If the id stayed, RestoreLastSelection would
  // bring the same slot back at the next Show.
  if (lastSelectedBuildingSlot.Get() == &slot) {
    if (SceneChangePopupManager* popups = SceneChangePopupManager::Instance()) popups->SetLastSelectedBuildingSlot(-1);
    lastSelectedBuildingSlot = {};
  }
}

void BuildBuildingsView::ChooseAndShowBuilding(BuildingSlot& slot) {
  NewBuildingUIView* card = newBuildingUIView.Get();
  // Hidden before the search, so a card filled for an earlier slot cannot stay on screen when
  // nothing is on offer for this one.
  if (card) card->gameObject().SetActive(false);

  std::shared_ptr<const BaseCityBuildingDataSO> offered;
  Tovren* town = LoadedTown();
  TovrenManager* manager = TovrenManager::Instance();
  if (town && manager && town->GetTovrenDataSO()) {
    for (const auto& building : town->GetTovrenDataSO()->installableBuildings) {
      // List order decides the offer. With buildings 1, 2 and 3 in the list, 1 already installed
      // and 2 refused by the slot, the loop skips both and offers 3.
      if (!building || manager->IsBuildingInstalled(building->buildingId) ||
          !slot.CanBuildThisBuildingInSlot(building->buildingId))
        continue;
      offered = building;
      break;
    }
  } else {
    engine::Log::Warning("BuildBuildingsView: no loaded town to offer buildings from");
  }

  if (offered && card) {
    // The callback keeps a handle instead of the raw pointer, so a tap that arrives after the view
    // is gone does nothing.
    engine::Handle<BuildBuildingsView> self(this);
    card->InitializeBuildingUIView(offered, [self](const std::shared_ptr<const BaseCityBuildingDataSO>& building) {
      if (BuildBuildingsView* view = self.Get()) view->OnInstallBuildingInSlot(building);
    });
  }
  // Without a loaded town nothing was offered either, so the message also appears in that case,
  // next to the logged warning.
  if (engine::GameObject* message = noInstallableBuildingMsgParent.Get()) message->SetActive(!offered);
  if (auto* highlight = TovrenMaterialHighlightHandler::Instance(); highlight && offered)
    highlight->ShowBuidlingInstallHighlight(slot, offered);
}

void BuildBuildingsView::OnInstallBuildingInSlot(const std::shared_ptr<const BaseCityBuildingDataSO>& building) {
  BuildingSlot* slot = targetBuildingSlot.Get();
  TovrenManager* manager = TovrenManager::Instance();
  if (!building || !slot || !manager) {
    engine::Log::Warning("BuildBuildingsView: nothing to place (no building, target slot or town manager)");
    return;
  }
  selectedBuildingDataSO = building;
  if (auto* highlight = TovrenMaterialHighlightHandler::Instance()) highlight->ResetCurrentHightLightSetUp();
  // The code below keeps using the raw pointer, so this handle is tested again after the calls
  // that could unload the slot, and the method stops when the slot has gone.
  engine::Handle<BuildingSlot> slotHandle(slot);
  manager->InstallBuildingInTheSlot(*building, *slot);
  if (!slotHandle.Get()) return;

  // A timed build is handed to the placed building's installation handler, and the installed flag
  // is not set here. The other branch sets the flag itself, since no countdown will follow.
  if (building->HasInstallTimer()) {
    BaseCityBuilding* placed = slot->CityBuilding();
    if (auto* installer = placed ? placed->GetBuildingComponent<BuildingInstallationHandlerComponent>() : nullptr)
      installer->OnInstallBuildingInSlot(*building, *slot);
  } else {
    // The town manager has already recorded the instant build installed, so it stands finished and earns.
    auto progression = ProgressionServices::Get();
    progression->CanViewMission();
    if (!slotHandle.Get()) return;
    slot->SetIsInstalled(true);
    if (progression->HasMissionManager()) progression->BuildBuilding(building->buildingId);
  }
  if (!slotHandle.Get()) return;

  Hide();
  if (MainSceneManager* scene = MainSceneManager::Instance())
    scene->FocusToBuildingSlotPositionWithAnimation(SlotPosition(*slot), kNewBuildingFocusDirection,
                                                    kNewBuildingFocusOffset, kNewBuildingFocusZoom);
}

// The highlight is cleared here as well as on placing, so closing the screen without building
// anything also removes the preview.
void BuildBuildingsView::Hide() {
  if (auto* highlight = TovrenMaterialHighlightHandler::Instance()) highlight->ResetCurrentHightLightSetUp();
  BaseView::Hide();
}

void BuildBuildingsView::OnHideComplete() {
  BaseView::OnHideComplete();
  if (!_onGoButtonAction) return;
  // The action is moved out and the member cleared before the call. An action that sets a
  // follow-up therefore keeps it, and the same one cannot run twice.
  Action action = std::move(_onGoButtonAction);
  _onGoButtonAction = nullptr;
  action();
}

void BuildBuildingsView::SaveLastSelection() {
  BuildingSlot* slot = targetBuildingSlot.Get();
  SceneChangePopupManager* popups = SceneChangePopupManager::Instance();
  // Without a target slot or manager the id saved earlier is left as it was.
  if (slot && popups) popups->SetLastSelectedBuildingSlot(slot->buildingSlotID);
}

void BuildBuildingsView::RestoreLastSelection() {
  SceneChangePopupManager* popups = SceneChangePopupManager::Instance();
  // The value -1 stands for no remembered slot; Show writes it back once the selection has been
  // used.
  if (!popups || popups->LastSelectedBuildingSlot() == -1) return;
  Tovren* town = LoadedTown();
  if (!town) return;
  if (BuildingSlot* slot = town->GetBuildingSlotOfId(popups->LastSelectedBuildingSlot()))
    lastSelectedBuildingSlot = engine::Handle<BuildingSlot>(slot);
}

void BuildBuildingsView::SetIsInstalledToPersistentData(BuildingSlot& slot, bool isInstalled) {
  slot.SetIsInstalled(isInstalled);
}

void BuildBuildingsView::RouteToEmptyHouseSlot() {
  Tovren* town = LoadedTown();
  BuildingSlot* house = nullptr;
  if (town)
    for (const auto& handle : town->CityBuildingSlots()) {
      BuildingSlot* slot = handle.Get();
      // The first match in the town's slot order wins; handles that no longer lead to a slot are
      // skipped.
      if (slot && slot->IsBuildingSlotEmpty() &&
          (slot->buildingTypeId == kHouseSlotTypeA || slot->buildingTypeId == kHouseSlotTypeB)) {
        house = slot;
        break;
      }
    }
  if (!house) {
    if (ToastMessageView* toast = ToastMessageView::Instance())
      toast->ShowMessage("No empty building slots available for houses.");
    return;
  }
  FocusTownCameraOnSlot(SlotPosition(*house));
  // Goes through the slot's own click handler, so the result is the same as when the player taps
  // that slot.
  house->OnButtonClick_Interact();
}

void BuildBuildingsView::RouteToInventoryItem(int itemId, int amount) {
  // Saved before the item is examined, so the slot is remembered even for items that lead nowhere
  // below.
  SaveLastSelection();
  switch (static_cast<InventoryItemType>(itemId)) {
    case InventoryItemType::Land_Deeds:
      if (GameManager* game = GameManager::Instance()) game->PlayMiniGame(MiniGameType::LANDDEEDS_MINING_MINI_GAME);
      return;
    case InventoryItemType::Water:
    // Water and electricity leave the switch and go on to the search through the town's buildings;
    // land deeds need no building and have already returned.
    case InventoryItemType::Electricity: break;
    default: return;
  }
  Tovren* town = LoadedTown();
  if (!town) return;
  // Copied first: a route may open screens or swap scenes while the walk goes on.
  std::vector<engine::Handle<BaseCityBuilding>> buildings;
  town->ForEachBuilding([&](BuildingSlot&, BaseCityBuilding& building) { buildings.emplace_back(&building); });
  for (const auto& handle : buildings) {
    BaseCityBuilding* building = handle.Get();
    // A route taken earlier in this loop may have removed the building, so each handle is tested
    // when its turn comes.
    if (!building) continue;
    // The walk does not stop at the first match, so each reservoir or generator found is routed.
    // The amount matters only for water.
    if (itemId == static_cast<int>(InventoryItemType::Water)) {
      if (auto* reservoir = dynamic_cast<WaterReservoirCommunityBuilding*>(building))
        reservoir->ShowViewFromInstallGoButton(amount);
    } else if (dynamic_cast<ElectricityGeneratorCommunityBuilding*>(building)) {
      building->OnTap_InteractWithBuilding();
    }
  }
}

BuildingSlot* BuildBuildingsView::TargetBuildingSlot() const { return targetBuildingSlot.Get(); }

BuildingSlot* BuildBuildingsView::LastSelectedBuildingSlot() { return lastSelectedBuildingSlot.Get(); }

void BuildBuildingsView::ResetLastSelectedBuildingSlot() { lastSelectedBuildingSlot = {}; }

}  // namespace game
