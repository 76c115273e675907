// The build screen: offers an empty slot the next building the town lacks and places it.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Handle.h"

#include "game/interface/views/BaseView.h"
#include "game/town/model/BaseCityBuildingDataSO.h"
#include "game/town/screens/NewBuildingUIView.h"

namespace engine {
class GameObject;
}

namespace game {

class BuildingSlot;

/// One per town scene, reused. It offers exactly one building: the first of the town's installable
/// buildings that no slot record holds yet and that the slot accepts; with none it shows the
/// no-building message. Only one building may be under construction at a time (the card refuses).
/// A Go row's action waits until the screen's hide has completed, runs once and is cleared.
class BuildBuildingsView : public BaseView {
 public:
  using BaseView::Show;
  /// Opens the screen for an empty slot and chooses its building; clears the remembered selection
  /// when it is this slot.
  void Show(BuildingSlot& slot);
  /// The card's build action: places the building in the target slot (starting its construction
  /// when it has an install time, else marking it installed at once), hides the screen and moves
  /// the camera to the slot (up, 5 units, zoom 60).
  void OnInstallBuildingInSlot(const std::shared_ptr<const BaseCityBuildingDataSO>& building);
  void Hide() override;
  /// Base completion, then the handed-over Go action (once).
  void OnHideComplete() override;

  /// Remembers the target slot's id across a mini-game visit.
  void SaveLastSelection();
  /// When an id is remembered, the remembered slot := the loaded town's first slot with that id
  /// (unchanged when there is none).
  static void RestoreLastSelection();
  /// Sets the slot's saved install flag.
  static void SetIsInstalledToPersistentData(BuildingSlot& slot, bool isInstalled);

  /// Population row's Go action: taps the first empty house slot (types 1, 2) after moving the
  /// camera there; a toast when there is none.
  void RouteToEmptyHouseSlot();
  /// Item row's Go action: remembers the slot, then leads to where `itemId` is won: water to the
  /// reservoir (`amount` decides game or upgrade screen), electricity to the generator, land deeds
  /// into the mine game; other items lead nowhere.
  void RouteToInventoryItem(int itemId, int amount);

  /// The action to run once the current hide has completed (replaces a waiting one).
  void SetOnGoButtonAction(Action action) { _onGoButtonAction = std::move(action); }
  bool HasOnGoButtonAction() const { return static_cast<bool>(_onGoButtonAction); }

  BuildingSlot* TargetBuildingSlot() const;
  const std::shared_ptr<const BaseCityBuildingDataSO>& SelectedBuildingDataSO() const { return selectedBuildingDataSO; }
  NewBuildingUIView* GetNewBuildingUIView() const { return newBuildingUIView.Get(); }
  /// The slot whose remembered selection the next Show clears; null when unset or unloaded.
  static BuildingSlot* LastSelectedBuildingSlot();
  /// Forgets the remembered slot (a new town scene, tests).
  static void ResetLastSelectedBuildingSlot();

  // ---- set by the builder
  engine::Handle<NewBuildingUIView> newBuildingUIView;
  engine::Handle<engine::GameObject> noInstallableBuildingMsgParent;

 private:
  void ChooseAndShowBuilding(BuildingSlot& slot);

  Action _onGoButtonAction;
  engine::Handle<BuildingSlot> targetBuildingSlot;
  std::shared_ptr<const BaseCityBuildingDataSO> selectedBuildingDataSO;
  static inline engine::Handle<BuildingSlot> lastSelectedBuildingSlot;
};

}  // namespace game
