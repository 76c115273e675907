// The building standing in a slot: binds its data and slot, drives its components, look and view.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "game/town/buildings/BaseBuildingUI.h"
#include "game/town/buildings/BaseCityBuildingComponent.h"
#include "game/town/model/BaseCityBuildingDataSO.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BuildingSlot;
class BuildingUpgradeMeshHandler;

/// On the root of every building template. Initialised when created and again when its
/// construction ends; each initialisation re-runs the component, mesh and view steps.
class BaseCityBuilding : public engine::Component {
 public:
  /// Binds slot and data, initialises components and mesh handlers, shows the finished or
  /// construction look, takes its world view and checks the upgrade arrow.
  virtual void InitializeCityMapBuilding(BuildingSlot& buildingSlot,
                                         std::shared_ptr<const BaseCityBuildingDataSO> baseCityBuildingDataSO);
  /// Turns the view's upgrade sign on when some track's next level can be bought now.
  virtual void CheckAndUpdateUpgradeArrow();
  /// Refreshes every component, then every upgrade mesh.
  virtual void RefreshBuilding();
  /// The building's answer to a tap on its slot.
  virtual void OnTap_InteractWithBuilding();
  /// Destroys the building's own object.
  virtual void DestroyBuilding();

  /// Whether some track's next level can be bought now (a fully upgraded track never counts).
  bool CheckForUpgradableComponents() const;

  /// The first component of the building's list that is a T, or nullptr.
  template <class T>
  T* GetBuildingComponent() const {
    for (const auto& component : _baseCityMapBuildingComponents)
      if (T* typed = dynamic_cast<T*>(component.Get())) return typed;
    return nullptr;
  }
  /// The definition as kind T, or nullptr when it is another kind.
  template <class T>
  const T* ConvertBaseCityBuildingDataSO() const {
    return dynamic_cast<const T*>(_baseCityBuildingDataSO.get());
  }

  const std::shared_ptr<const BaseCityBuildingDataSO>& GetBaseCityBuildingDataSO() const {
    return _baseCityBuildingDataSO;
  }
  BuildingSlot* GetBuildingSlot() const;
  engine::Transform* BuildingReachNavMeshPoint() const { return buildingReachNavMeshPoint.Get(); }
  BaseBuildingUI* BuidlingUI() const { return _baseBuildingUI.Get(); }
  const std::vector<engine::Handle<BuildingUpgradeMeshHandler>>& BaseCityMapBuildingUpgradeMeshComponents() const {
    return _baseCityMapBuildingUpgradeMeshComponents;
  }
  /// The saved upgrade levels of the slot (empty without a record).
  BaseCityBuildingDataSO::SavedLevels SavedLevels() const;

  /// Set by the template's builder.
  std::vector<engine::Handle<BaseCityBuildingComponent>> _baseCityMapBuildingComponents;
  std::vector<engine::Handle<BuildingUpgradeMeshHandler>> _baseCityMapBuildingUpgradeMeshComponents;
  engine::Handle<engine::Transform> buildingReachNavMeshPoint;
  /// The finished look, optional.
  engine::Handle<engine::GameObject> MainBuilding;
  /// The under-construction look, optional.
  engine::Handle<engine::GameObject> ConstructionBuilding;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Takes the building's world view from the pool.
  virtual void InitializeBuildingUI() = 0;
  /// House and bank: drop a view of the wrong kind, take `installedKind` (installed) or the
  /// construction view, initialise and show it.
  void InitializeInstallDependentUI(BuildingViewKind installedKind);
  /// Resource buildings: take a view of `kind` when none is held; a held one is kept.
  void InitializePlainUI(BuildingViewKind kind);
  /// Moves the camera to the slot (down, 20, 50) as every building tap does.
  void FocusOnSlot() const;
  void TakeView(BuildingViewKind kind);

  std::shared_ptr<const BaseCityBuildingDataSO> _baseCityBuildingDataSO;
  engine::Handle<BuildingSlot> _buildingSlot;
  engine::Handle<BaseBuildingUI> _baseBuildingUI;

 private:
  void OnBuildingUpgraded(BuildingSlot* slot);
  void OnCurrencyChanged(float value);
};

}  // namespace game
