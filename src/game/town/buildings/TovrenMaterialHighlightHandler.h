// Shows in the town what a build or upgrade choice adds: a preview or the track's objects, in highlight materials.
#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/physics3d/Bounds.h"

#include "game/foundation/managers/Manager.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
}  // namespace engine

namespace game {

class BaseBuildingUpgradeDataSO;
class BaseCityBuildingDataSO;
class BuildingSlot;
class BuildingUpgradeMeshHandler;

enum class HighlightMaterialType { NEW_UPGRADE_MATERIAL = 0, CURRENT_UPGRADE_MATERIAL = 1 };

/// One material of the town and its two highlight stand-ins.
struct MaterialChangerMappingsData {
  std::shared_ptr<engine::Material> targetMaterial;
  std::shared_ptr<engine::Material> newInstallHighlightMat;
  std::shared_ptr<engine::Material> currentUpgradeHighlightMat;

  /// Whether `material` is the target (the same asset, not an equal copy).
  bool CanChangeMaterial(const std::shared_ptr<engine::Material>& material) const {
    return material && material == targetMaterial;
  }
  /// The new-install material for NEW_UPGRADE_MATERIAL, the current-upgrade one otherwise.
  const std::shared_ptr<engine::Material>& GetMaterial(HighlightMaterialType type) const {
    return type == HighlightMaterialType::NEW_UPGRADE_MATERIAL ? newInstallHighlightMat : currentUpgradeHighlightMat;
  }
};

/// An object's own active flag as it was when recorded.
struct ObjectStateData {
  engine::Handle<engine::GameObject> targetObject;
  bool activeState = false;
};

/// A renderer's shared materials as they were when recorded.
struct MeshRendererMaterialData {
  engine::Handle<engine::Renderer> targetMeshRenderer;
  std::vector<std::shared_ptr<engine::Material>> meshMaterials;
};

/// What one upgrade-mesh component (or the install preview, with none) changed.
struct TovrenMaterialHighLightChangerData {
  engine::Handle<BuildingUpgradeMeshHandler> buildingUpgradeMeshHandler;
  std::vector<MeshRendererMaterialData> objectMeshesData;
  std::vector<ObjectStateData> gameObjectStatesData;
  /// Destroyed on reset (the install preview).
  std::vector<engine::Handle<engine::GameObject>> destroyableObjects;

  bool DoesHaveMeshRendererMaterialDataOfMesh(const engine::Renderer* renderer) const;
};

/// One per town scene. Idle (no records) or holding one highlight: every change is recorded
/// first, so ResetCurrentHightLightSetUp() puts the town back exactly; each show resets first.
/// The materials are swapped on the renderers' shared lists, so the town looks highlighted
/// until the reset.
class TovrenMaterialHighlightHandler : public SerializedManager<TovrenMaterialHighlightHandler> {
 public:
  /// Stands a preview of `building` in the empty slot (nothing when this slot is already shown).
  void ShowBuidlingInstallHighlight(BuildingSlot& buildingSlot, std::shared_ptr<const BaseCityBuildingDataSO> building);
  /// Switches on and highlights what `track` shows at its saved level, or at level 1 when none
  /// is bought yet (nothing when this slot and track are already shown).
  void ShowUpgradeHighlight(BuildingSlot& buildingSlot, std::shared_ptr<const BaseBuildingUpgradeDataSO> track);
  /// Puts every recorded material and active flag back and destroys the preview; with no
  /// records it does nothing (the current slot and track stay).
  void ResetCurrentHightLightSetUp();

  void SetCurrentUpgradeHighLightMaterial(int level);
  void SetNewUpgradeHightLightMaterial(int level);
  /// Records the objects the current track's upgrade-mesh components show at `level` and their renderers.
  void PopulateMaterialChangerData(int level);
  /// Activates every recorded object.
  void SetObjectActiveStates();
  /// Swaps each recorded renderer's mapped materials for their `type` stand-ins.
  void SetMaterialInMeshChangerData(HighlightMaterialType type);
  /// Moves the camera onto the recorded renderers: zoom and offset grow with their size.
  void FocusCameraOnObject();
  /// Development aid: writes the framed box to the debug log.
  void DrawBounds(const engine::Bounds& bounds) const;

  /// The box holding every recorded renderer (the zero box when none).
  engine::Bounds RecordedBounds() const;
  /// Where the size of the framed box falls in `boundsSizeLimit`, 0..1 (0 when the limits are equal).
  float FramingFactor(const engine::Bounds& bounds) const;
  /// Camera zoom and offset distance for a framing factor.
  float ZoomFor(float t) const { return cameraZoomLimit.x + t * (cameraZoomLimit.y - cameraZoomLimit.x); }
  float OffsetFor(float t) const { return offsetValueRange.x + t * (offsetValueRange.y - offsetValueRange.x); }

  BuildingSlot* CurrentBuildingSlot() const;
  const std::shared_ptr<const BaseBuildingUpgradeDataSO>& CurrentBuildingSlotUpgradeData() const {
    return currentBuildingSlotUpgradeData;
  }
  const std::shared_ptr<const BaseCityBuildingDataSO>& CurrentBaseCityBuildingData() const {
    return currentBaseCityBuildingData;
  }
  const std::vector<TovrenMaterialHighLightChangerData>& TovrenMaterialHighLightChangerDatas() const {
    return tovrenMaterialHighLightChangerDatas;
  }

  std::vector<MaterialChangerMappingsData> materialChangerMappingsDatas;
  /// Size range (length of the framed box's size vector, world units) over which zoom and offset vary.
  glm::vec2 boundsSizeLimit{0.0f, 0.0f};
  /// Camera zoom (orthographic size) at the small and at the large end of that range.
  glm::vec2 cameraZoomLimit{50.0f, 50.0f};
  /// Camera offset distance (world units, straight down) at the small and at the large end.
  glm::vec2 offsetValueRange{20.0f, 20.0f};
  /// When set, a material without mapping gets one the first time it is met: two copies tinted
  /// towards the colours below (the town's buildings have no authored highlight materials).
  bool autoMapUnmappedMaterials = false;
  engine::Color newInstallTint{0.45f, 0.95f, 0.55f};
  engine::Color currentUpgradeTint{1.0f, 0.84f, 0.30f};
  /// Share of the tint in an automatic highlight colour, 0..1.
  float autoTintStrength = 0.55f;

 private:
  /// Records every active renderer under `root` that no record holds yet into `record`.
  void RecordRenderers(engine::GameObject& root, TovrenMaterialHighLightChangerData& record);
  /// The mapping of `material`, made now when automatic mapping is on; nullptr when it has none.
  const MaterialChangerMappingsData* MappingOf(const std::shared_ptr<engine::Material>& material);
  bool AnyRecordHolds(const engine::Renderer* renderer, const TovrenMaterialHighLightChangerData& pending) const;

  engine::Handle<BuildingSlot> currentBuildingSlot;
  std::shared_ptr<const BaseBuildingUpgradeDataSO> currentBuildingSlotUpgradeData;
  std::shared_ptr<const BaseCityBuildingDataSO> currentBaseCityBuildingData;
  std::vector<TovrenMaterialHighLightChangerData> tovrenMaterialHighLightChangerDatas;
};

}  // namespace game
