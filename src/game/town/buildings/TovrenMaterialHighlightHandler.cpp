/*
 * Shows the player what a building or an upgrade would look like by swapping materials on live
 * renderers and framing the camera on them. Each highlight first undoes the previous one, then
 * records object states and original materials, swaps in the mapped highlight materials and
 * finally measures the recorded renderers for the camera. The records are the only way back: the
 * reset replays them to restore materials and active states and to destroy a preview. Recording
 * must therefore come before any swap, and a new recording only after a reset.
 */
#include "game/town/buildings/TovrenMaterialHighlightHandler.h"

#include <algorithm>
#include <array>
#include <climits>

#include <glm/glm.hpp>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/text/Format.h"

#include "game/foundation/managers/MainSceneManager.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/BuildingUpgradeMeshHandler.h"
#include "game/town/model/BaseBuildingUpgradeDataSO.h"
#include "game/town/model/BaseBuildingUpgradeLevelInfo.h"
#include "game/town/model/BaseCityBuildingDataSO.h"
#include "game/town/model/BuildingUpgradesDataSO.h"
#include "game/town/model/TovrenManager.h"

namespace game {
namespace {

/// Squared length under which a vector counts as zero when telling the zero box apart.
constexpr float kZeroBoxEpsilon = 1e-10f;

// Both centre and extents must be near zero, so a point-sized box away from the origin still
// counts as a real box. The lengths are squared: 1e-10 means about 0.00001 units.
bool IsZeroBox(const engine::Bounds& b) {
  return glm::dot(b.center, b.center) < kZeroBoxEpsilon && glm::dot(b.extents, b.extents) < kZeroBoxEpsilon;
}

/// World box of a renderer: its mesh's model box carried through the object's transform; a renderer
/// without mesh counts as the point where it stands.
engine::Bounds WorldBoundsOf(const engine::Renderer& renderer) {
  engine::Bounds bounds;
  const glm::mat4& toWorld = renderer.transform().localToWorldMatrix();
  const auto* meshRenderer = dynamic_cast<const engine::MeshRenderer*>(&renderer);
  const auto mesh = meshRenderer ? meshRenderer->mesh() : nullptr;
  if (!mesh) {
    bounds.center = glm::vec3(toWorld[3]);
    return bounds;
  }
  const glm::vec3 lo = mesh->BoundsMin(), hi = mesh->BoundsMax();
  bool first = true;
  // Each bit of the counter picks low or high on one axis: corner 5 (binary 101) is high x, low y,
  // high z. All eight are needed because a rotated object can have its world extreme at any
  // corner.
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 local((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
    const glm::vec3 world(toWorld * glm::vec4(local, 1.0f));
    // The first corner seeds the box; encapsulating it instead would drag the box's initial centre
    // into the result.
    if (first) {
      bounds.center = world;
      first = false;
    } else {
      bounds.Encapsulate(world);
    }
  }
  return bounds;
}

void Encapsulate(engine::Bounds& total, const engine::Bounds& other) {
  // Two opposite corners are enough, since both boxes are aligned to the world axes.
  total.Encapsulate(other.min());
  total.Encapsulate(other.max());
}

}  // namespace

bool TovrenMaterialHighLightChangerData::DoesHaveMeshRendererMaterialDataOfMesh(
    const engine::Renderer* renderer) const {
  return std::any_of(objectMeshesData.begin(), objectMeshesData.end(),
                     [renderer](const MeshRendererMaterialData& m) { return m.targetMeshRenderer.Get() == renderer; });
}

BuildingSlot* TovrenMaterialHighlightHandler::CurrentBuildingSlot() const { return currentBuildingSlot.Get(); }

void TovrenMaterialHighlightHandler::ShowBuidlingInstallHighlight(
    BuildingSlot& buildingSlot, std::shared_ptr<const BaseCityBuildingDataSO> building) {
  // Only the slot is compared, so asking again for the slot already highlighted keeps the standing
  // preview instead of building another.
  if (currentBuildingSlot.Get() == &buildingSlot) return;
  // Runs before anything new is stored, because the reset also clears the slot and data fields set
  // just below.
  ResetCurrentHightLightSetUp();
  currentBuildingSlot = &buildingSlot;
  currentBaseCityBuildingData = std::move(building);
  if (!currentBaseCityBuildingData) return;

  TovrenManager* manager = TovrenManager::Instance();
  if (!manager) {
    engine::Log::Warning("TovrenMaterialHighlightHandler: no town manager to name the building's template");
    return;
  }
  const std::string path =
      manager->GetCityBuildingPathResourceString(currentBaseCityBuildingData->buildingStructureType);
  engine::GameObject* preview = engine::Instantiate(path, buildingSlot.BuildingParent());
  if (!preview) return;  // the template lookup logged the path

  TovrenMaterialHighLightChangerData record;
  engine::GameObject* empty = buildingSlot.EmptyBuildingSlotParent();
  engine::Transform* parent = buildingSlot.BuildingParent();
  // States are read before the SetActive calls below, otherwise the reset would bring back the
  // highlighted state instead of the earlier one.
  if (empty) record.gameObjectStatesData.push_back({empty, empty->activeSelf()});
  if (parent) record.gameObjectStatesData.push_back({&parent->gameObject(), parent->gameObject().activeSelf()});
  if (empty) empty->SetActive(false);
  // The preview hangs under this parent, and RecordRenderers skips inactive renderers, so the
  // parent has to be shown before recording.
  if (parent) parent->gameObject().SetActive(true);
  tovrenMaterialHighLightChangerDatas.clear();
  RecordRenderers(*preview, record);
  // Marks the preview as owned by the record; the reset destroys what is listed here.
  record.destroyableObjects.emplace_back(preview);
  tovrenMaterialHighLightChangerDatas.push_back(std::move(record));

  SetMaterialInMeshChangerData(HighlightMaterialType::CURRENT_UPGRADE_MATERIAL);
  FocusCameraOnObject();
}

void TovrenMaterialHighlightHandler::ShowUpgradeHighlight(BuildingSlot& buildingSlot,
                                                          std::shared_ptr<const BaseBuildingUpgradeDataSO> track) {
  // Here the track counts too, so choosing another track on the same slot rebuilds the highlight.
  if (currentBuildingSlot.Get() == &buildingSlot && currentBuildingSlotUpgradeData == track) return;
  ResetCurrentHightLightSetUp();
  currentBuildingSlot = &buildingSlot;
  currentBuildingSlotUpgradeData = std::move(track);
  if (!currentBuildingSlotUpgradeData) return;

  // Stays 0, meaning nothing bought, when the slot has no building, no player record, or a
  // building whose data does not list this track.
  int currentLevel = 0;
  const BaseCityBuilding* building = buildingSlot.CityBuilding();
  const auto& data = building ? building->GetBaseCityBuildingDataSO() : nullptr;
  const auto record = buildingSlot.GetTovrenBuildingSlotPlayerData();
  if (data && data->buildingUpgradesDataSO && record) {
    const int index = data->buildingUpgradesDataSO->GetIndexOfUpgradeDataSO(currentBuildingSlotUpgradeData.get());
    if (index >= 0) currentLevel = record->GetBuildingUpgradeLevelOfFacilityIndex(index);
  }
  const auto& levels = currentBuildingSlotUpgradeData->baseBuildingUpgradeLevelInfos;
  // With levels 1 to 3 defined, a saved level of 2 is found and shown with the current-upgrade
  // material. A saved level of 0 is not found, so level 1 is shown with the new-upgrade material.
  const bool owned =
      std::any_of(levels.begin(), levels.end(),
                  [currentLevel](const BaseBuildingUpgradeLevelInfo& info) { return info.level == currentLevel; });
  if (owned) SetCurrentUpgradeHighLightMaterial(currentLevel);
  else
    SetNewUpgradeHightLightMaterial(currentLevel < INT_MAX ? currentLevel + 1
                                                           : currentLevel);  // corrupt save at the limit
  FocusCameraOnObject();
}

void TovrenMaterialHighlightHandler::SetCurrentUpgradeHighLightMaterial(int level) {
  PopulateMaterialChangerData(level);
  SetObjectActiveStates();
  SetMaterialInMeshChangerData(HighlightMaterialType::CURRENT_UPGRADE_MATERIAL);
}

void TovrenMaterialHighlightHandler::SetNewUpgradeHightLightMaterial(int level) {
  PopulateMaterialChangerData(level);
  SetObjectActiveStates();
  SetMaterialInMeshChangerData(HighlightMaterialType::NEW_UPGRADE_MATERIAL);
}

// Drops old records without restoring them, so whoever calls this must have run the reset first.
// Leaves the list empty when the slot has no building or no track is chosen.
void TovrenMaterialHighlightHandler::PopulateMaterialChangerData(int level) {
  tovrenMaterialHighLightChangerDatas.clear();
  BuildingSlot* slot = currentBuildingSlot.Get();
  BaseCityBuilding* building = slot ? slot->CityBuilding() : nullptr;
  if (!building || !currentBuildingSlotUpgradeData) return;
  for (const auto& handle : building->BaseCityMapBuildingUpgradeMeshComponents()) {
    BuildingUpgradeMeshHandler* meshHandler = handle.Get();
    // A building carries mesh handlers for several tracks; only those of the highlighted track
    // take part.
    if (!meshHandler || meshHandler->UpgradeComponent() != currentBuildingSlotUpgradeData) continue;
    TovrenMaterialHighLightChangerData record;
    record.buildingUpgradeMeshHandler = meshHandler;
    for (engine::GameObject* object : meshHandler->GetVisibleObjectsForUpgrade(level)) {
      if (!object) continue;
      // The order matters: the old state is saved, then the object is shown, and only then are its
      // renderers collected, since hidden ones would be passed over.
      record.gameObjectStatesData.push_back({object, object->activeSelf()});
      object->SetActive(true);
      RecordRenderers(*object, record);
    }
    tovrenMaterialHighLightChangerDatas.push_back(std::move(record));
  }
}

void TovrenMaterialHighlightHandler::SetObjectActiveStates() {
  for (const auto& record : tovrenMaterialHighLightChangerDatas)
    for (const auto& state : record.gameObjectStatesData)
      if (engine::GameObject* object = state.targetObject.Get()) object->SetActive(true);
}

void TovrenMaterialHighlightHandler::SetMaterialInMeshChangerData(HighlightMaterialType type) {
  for (const auto& record : tovrenMaterialHighLightChangerDatas) {
    for (const auto& mesh : record.objectMeshesData) {
      engine::Renderer* renderer = mesh.targetMeshRenderer.Get();
      if (!renderer) continue;
      // The swap is made on a copy of the renderer's list and handed back in one call. Slots
      // without a mapping keep their material, and the recorded originals are untouched.
      std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials();
      for (auto& material : materials)
        if (const MaterialChangerMappingsData* mapping = MappingOf(material)) material = mapping->GetMaterial(type);
      renderer->SetSharedMaterials(std::move(materials));
    }
  }
}

// Renderers destroyed since recording are left out. With nothing recorded the box stays as
// constructed.
engine::Bounds TovrenMaterialHighlightHandler::RecordedBounds() const {
  engine::Bounds total;
  for (const auto& record : tovrenMaterialHighLightChangerDatas) {
    for (const auto& mesh : record.objectMeshesData) {
      const engine::Renderer* renderer = mesh.targetMeshRenderer.Get();
      if (!renderer) continue;
      const engine::Bounds bounds = WorldBoundsOf(*renderer);
      // The first real box replaces the empty total; merging it would stretch the frame to the
      // world origin.
      if (IsZeroBox(total)) total = bounds;
      else Encapsulate(total, bounds);
    }
  }
  return total;
}

// Maps the box diagonal onto 0 to 1 between the two limits. With limits 2 and 10, a diagonal of 6
// gives (6 - 2) / 8 = 0.5, while 1 gives 0 and 14 gives 1. Equal limits give 0 and avoid dividing
// by zero.
float TovrenMaterialHighlightHandler::FramingFactor(const engine::Bounds& bounds) const {
  const float span = boundsSizeLimit.y - boundsSizeLimit.x;
  if (span == 0.0f) return 0.0f;
  return std::clamp((glm::length(bounds.size()) - boundsSizeLimit.x) / span, 0.0f, 1.0f);
}

// Reads the records, so it must run after they are filled. The same factor drives both offset and
// zoom, which keeps the two in step.
void TovrenMaterialHighlightHandler::FocusCameraOnObject() {
  const engine::Bounds total = RecordedBounds();
  const float t = FramingFactor(total);
  if (MainSceneManager* scene = MainSceneManager::Instance())
    scene->FocusOnPointWithZoom(total.center, glm::vec3(0.0f, -1.0f, 0.0f), OffsetFor(t), ZoomFor(t));
  DrawBounds(total);
}

void TovrenMaterialHighlightHandler::DrawBounds(const engine::Bounds& bounds) const {
  // The engine has no debug line drawing; the framed box goes to the debug log instead.
  const glm::vec3 lo = bounds.min(), hi = bounds.max();
  engine::Log::Debug(
      engine::Format("Highlight framing box ({0}, {1}, {2}) .. ({3}, {4}, {5})", lo.x, lo.y, lo.z, hi.x, hi.y, hi.z));
}

void TovrenMaterialHighlightHandler::ResetCurrentHightLightSetUp() {
  if (tovrenMaterialHighLightChangerDatas.empty()) return;
  // Moved out first: destroying the preview must not find the list half restored.
  std::vector<TovrenMaterialHighLightChangerData> records = std::move(tovrenMaterialHighLightChangerDatas);
  tovrenMaterialHighLightChangerDatas.clear();
  for (const auto& record : records) {
    for (const auto& mesh : record.objectMeshesData) {
      engine::Renderer* renderer = mesh.targetMeshRenderer.Get();
      if (!renderer) continue;
      std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials();
      // Grows a list that has become shorter so the copy below has room. A longer list keeps its
      // extra entries: with 2 recorded and 3 present, the first two are restored and the third
      // stays.
      if (materials.size() < mesh.meshMaterials.size()) materials.resize(mesh.meshMaterials.size());
      std::copy(mesh.meshMaterials.begin(), mesh.meshMaterials.end(), materials.begin());
      renderer->SetSharedMaterials(std::move(materials));
    }
    for (const auto& state : record.gameObjectStatesData)
      if (engine::GameObject* object = state.targetObject.Get()) object->SetActive(state.activeState);
    // Destruction comes last within a record, after its renderers and objects have been put back;
    // handles whose object is already gone are skipped.
    for (const auto& handle : record.destroyableObjects)
      if (engine::GameObject* object = handle.Get()) engine::Object::DestroyImmediate(*object);
  }
  // Forgetting the slot and track lets the next request for the same ones pass the early return in
  // the Show methods.
  currentBuildingSlot.Reset();
  currentBuildingSlotUpgradeData.reset();
  currentBaseCityBuildingData.reset();
}

void TovrenMaterialHighlightHandler::RecordRenderers(engine::GameObject& root,
                                                     TovrenMaterialHighLightChangerData& record) {
  for (engine::Renderer* renderer : root.GetComponentsInChildren<engine::Renderer>(false)) {
    // A renderer reached twice, for example through nested objects, is recorded once, so there is
    // a single set of originals to restore.
    if (!renderer->isActiveAndEnabled() || AnyRecordHolds(renderer, record)) continue;
    record.objectMeshesData.push_back({renderer, renderer->sharedMaterials()});
  }
}

// The first mapping that accepts the material wins. Otherwise, when automatic mapping is on, a
// pair of tinted copies is made and appended, so later lookups search it too. Returns nullptr for
// an empty material slot that no mapping accepts.
const MaterialChangerMappingsData* TovrenMaterialHighlightHandler::MappingOf(
    const std::shared_ptr<engine::Material>& material) {
  const auto found = std::find_if(materialChangerMappingsDatas.begin(), materialChangerMappingsDatas.end(),
                                  [&](const MaterialChangerMappingsData& m) { return m.CanChangeMaterial(material); });
  if (found != materialChangerMappingsDatas.end()) return &*found;
  if (!autoMapUnmappedMaterials || !material) return nullptr;
  auto tinted = [&](engine::Color tint, const char* suffix) {
    // A separate copy is tinted because the original is shared and other objects may be drawn with
    // it.
    auto copy = std::make_shared<engine::Material>(*material);
    copy->SetName(material->name() + suffix);
    // Moves the colour towards the tint but keeps the original alpha. At strength 0.5, a channel
    // of 0.2 with a tint of 1.0 becomes 0.6.
    copy->SetColor(
        engine::Color::LerpUnclamped(material->color(), tint, autoTintStrength).WithAlpha(material->color().a));
    return copy;
  };
  materialChangerMappingsDatas.push_back(
      {material, tinted(newInstallTint, " (new highlight)"), tinted(currentUpgradeTint, " (upgrade highlight)")});
  // Points into the vector, so it holds only until the next mapping is appended; use it before
  // calling this method again.
  return &materialChangerMappingsDatas.back();
}

// The pending record is checked separately because it joins the member list only once it is
// complete.
bool TovrenMaterialHighlightHandler::AnyRecordHolds(const engine::Renderer* renderer,
                                                    const TovrenMaterialHighLightChangerData& pending) const {
  if (pending.DoesHaveMeshRendererMaterialDataOfMesh(renderer)) return true;
  return std::any_of(tovrenMaterialHighLightChangerDatas.begin(), tovrenMaterialHighLightChangerDatas.end(),
                     [renderer](const auto& r) { return r.DoesHaveMeshRendererMaterialDataOfMesh(renderer); });
}

}  // namespace game
