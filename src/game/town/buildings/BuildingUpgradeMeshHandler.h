// Shows a building's upgrade levels: objects that replace one another, or add up, with a track's level.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Mesh;
class MeshFilter;
}  // namespace engine

namespace game {

class BaseBuildingUpgradeDataSO;
class BaseCityBuilding;

enum class UpgradeMeshRelationType { REPLACE = 0, ADDITION = 1 };

struct SingleUpgradeMeshData {
  engine::Handle<engine::GameObject> upgradeMesh;
  /// The track level this object belongs to.
  int upgradeIndex = 0;
};

/// One group: REPLACE shows only the object of the current level (the last one stays above the
/// group's top); ADDITION shows every object up to the current level.
struct UpgradeMeshesData {
  std::vector<SingleUpgradeMeshData> singleUpgradeMeshDatas;
  UpgradeMeshRelationType upgradeMeshRelationType = UpgradeMeshRelationType::REPLACE;
};

/// Only the first group of each relation type in a list takes part; the others stay hidden in the
/// handler's own list and untouched in the paired list.
class BuildingUpgradeMeshHandler : public engine::Component {
 public:
  /// Binds the building, then shows the objects of the saved level.
  virtual void InitBuildingUpgradeMeshHandler(BaseCityBuilding& baseCityBuilding);
  /// Hides the own groups, then shows own and paired groups for the saved level.
  virtual void RefreshUpgradeMesh();
  /// This object, then the own REPLACE and ADDITION objects whose index equals `upgradeIndex`.
  virtual std::vector<engine::GameObject*> GetVisibleObjectsForUpgrade(int upgradeIndex) const;

  const std::shared_ptr<const BaseBuildingUpgradeDataSO>& UpgradeComponent() const { return upgradeComponent; }
  const std::vector<UpgradeMeshesData>& UpgradeMeshesDatas() const { return upgradeMeshesDatas; }
  /// The saved level of this handler's track on the bound building (0 when never bought or not its track).
  int CurrentLevel() const;

  std::shared_ptr<const BaseBuildingUpgradeDataSO> upgradeComponent;
  std::vector<UpgradeMeshesData> upgradeMeshesDatas;
  std::vector<UpgradeMeshesData> otherPairedUpgradeMeshesDatas;

 protected:
  engine::Handle<BaseCityBuilding> _baseCityBuilding;

 private:
  void ResetMeshes();
  void SetMeshAccordingToBuildingUpgradeIndex();
};

/// Also picks a name plate's mesh by the slot's place in its slot group (at initialisation only).
class BuildingNamePlateBuildingUpgradeMeshHandler : public BuildingUpgradeMeshHandler {
 public:
  void InitBuildingUpgradeMeshHandler(BaseCityBuilding& baseCityBuilding) override;

  engine::Handle<engine::MeshFilter> targetMeshFilter;
  std::vector<std::shared_ptr<const engine::Mesh>> allNameplatesMeshes;

 private:
  void UpdateMeshFilter();
};

}  // namespace game
