// What foundation code asks of the subsystems above it; each installs its part when it exists.
#pragma once

#include <memory>
#include <optional>

namespace game {

class BuildingSlot;

/// Each Get() hands out shared ownership, so a call stays safe if another installs meanwhile.

/// Missions and tutorials as the frame calls them. Until the progression subsystem installs its
/// own, no tutorial runs and the calls do nothing.
class ProgressionServices {
 public:
  virtual ~ProgressionServices() = default;
  /// `Tutorial::IsRunning`: true while a forced tutorial runs its steps.
  virtual bool TutorialIsRunning() const { return false; }
  /// `TutorialManager::CheckForTutorialsToStart`: starts the first due automatic tutorial.
  virtual void CheckForTutorialsToStart() {}
  /// Whether `MissionManager.Instance` exists.
  virtual bool HasMissionManager() const { return false; }
  /// `MissionManager.BuildBuilding`: a building's construction is over (or it was placed instantly).
  virtual void BuildBuilding(int /*buildingId*/) {}
  /// `MissionManager.UpgradeComponent`: track `componentId` of building `buildingId` reached `level`.
  virtual void UpgradeComponent(int /*componentId*/, int /*level*/, int /*buildingId*/) {}
  /// `MissionManager.AddComponentToBuilding`: the first level of a track was bought.
  virtual void AddComponentToBuilding(int /*componentId*/, int /*buildingId*/) {}
  /// `MissionClaimView.CanViewMission` with no action: shows a completed mission waiting to be claimed.
  virtual void CanViewMission() {}
  /// `TutorialManager.ActiveNITutorial`: a town screen shows a shortage a hint tutorial may explain
  /// (`NonIntrusiveTutorialType` as its number).
  virtual void ActiveNITutorial(int /*nonIntrusiveTutorialType*/) {}

  static std::shared_ptr<ProgressionServices> Get();
  /// Replaces the services; nullptr restores the defaults.
  static void Install(std::shared_ptr<ProgressionServices> services);
};

/// Screens of the town as the scene flow opens them. Until the interface installs its own, the
/// calls do nothing.
class InterfaceServices {
 public:
  virtual ~InterfaceServices() = default;
  /// Shows the town's heads-up view (`MainView`), not forced.
  virtual void ShowMainView() {}
  /// `AutoOpenPopupHandler::OnCheckForAutoOpenPopUps` with no callback.
  virtual void CheckForAutoOpenPopUps() {}

  static std::shared_ptr<InterfaceServices> Get();
  static void Install(std::shared_ptr<InterfaceServices> services);
};

/// The idle-earnings manager's figures of the current town load.
struct IdleEarningsReport {
  /// `TotalIdleEarnings`: coins waiting to be collected.
  float total = 0.0f;
  /// `TotalOfflineSeconds`: real seconds the game was away.
  float offlineSeconds = 0.0f;
  /// `MaxTimeForEarningInSeconds`: the part of them that earned.
  float countedSeconds = 0.0f;
  /// `GemCountForClaim`: the gem price of the triple claim.
  int gemCountForClaim = 0;
};

/// The community buildings that produce a resource, as the heads-up view's add-more buttons name them.
enum class ResourceBuildingKind { Electricity, Water, LandDeeds };

/// Town managers and slots as foundation and interface code touch them (the inventory, the
/// earnings and the slots live in the town). Until the town installs its own, the calls do
/// nothing and the queries answer as if the town were absent.
class TownServices {
 public:
  virtual ~TownServices() = default;
  /// Whether `InventoryManager.Instance` exists.
  virtual bool HasInventory() const { return false; }
  /// Sets `InventoryManager.Instance.LastCollectedItemId`.
  virtual void SetLastCollectedItemId(int /*itemId*/) {}
  /// Sets `InventoryManager.Instance.LastCollectedItemCount`.
  virtual void SetLastCollectedItemCount(int /*count*/) {}
  /// Sets `InventoryManager.Instance`'s count of item `itemId` (`SetItem`).
  virtual void SetInventoryItem(int /*itemId*/, int /*amount*/) {}
  /// `InventoryManager.Instance.GetInventoryItemAmount(itemId)`; nothing without the inventory.
  virtual std::optional<int> InventoryItemAmount(int /*itemId*/) const { return std::nullopt; }
  /// `InventoryManager.Instance.LastCollectedItemId` and `LastCollectedItemCount`; 0 without it.
  virtual int LastCollectedItemId() const { return 0; }
  virtual int LastCollectedItemCount() const { return 0; }
  /// `InventoryManager.Instance.LastCapacityIncraseAmount`: the water capacity gained since the
  /// mini-game start screen last showed it; 0 without the inventory.
  virtual float LastCapacityIncreaseAmount() const { return 0.0f; }
  virtual void SetLastCapacityIncreaseAmount(float /*amount*/) {}
  /// What `IdleEarningsManager.Instance` worked out for this town load; nothing without the manager.
  virtual std::optional<IdleEarningsReport> IdleEarnings() const { return std::nullopt; }
  /// `TovrenManager::TovrenTimeScale` and `SetTovrenTimeScale`: town hours per real hour.
  virtual float TovrenTimeScale() const { return 1.0f; }
  virtual void SetTovrenTimeScale(float /*timeScale*/) {}
  /// Moves the town camera to look at `slot` the way a tap on a slot does.
  virtual void FocusTownCameraOnSlot(BuildingSlot& /*slot*/) {}
  /// `OnTap_InteractWithBuilding` on the building standing in `slot`, when there is one.
  virtual void TapBuildingInSlot(BuildingSlot& /*slot*/) {}
  /// `BuildingSlot.OnButtonClick_Interact` on `slot`.
  virtual void TapSlot(BuildingSlot& /*slot*/) {}
  /// `OnTap_InteractWithBuilding` on every building of the loaded town of that kind, in slot order.
  virtual void TapEveryResourceBuilding(ResourceBuildingKind /*kind*/) {}

  static std::shared_ptr<TownServices> Get();
  static void Install(std::shared_ptr<TownServices> services);
};

}  // namespace game
