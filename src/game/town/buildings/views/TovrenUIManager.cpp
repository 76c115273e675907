/*
 * Turns a building view kind into a view of the matching class, placed where the caller wants it.
 * An installed provider answers first and its result is final, even nullptr; without one, the
 * scene's manager searches its pool through the GetWorldView template, which builds from
 * FindTemplate's result on a miss and reports through WarnNoTemplate when there is none. The
 * provider and the set of warned classes are function-local statics, so they outlive any single
 * manager.
 */
#include "game/town/buildings/views/TovrenUIManager.h"

#include <set>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"

#include "game/town/buildings/views/BankBuildingUI.h"
#include "game/town/buildings/views/ElectricityGeneratorBuildingUI.h"
#include "game/town/buildings/views/HouseBuildingUI.h"
#include "game/town/buildings/views/InstallProgressUI.h"
#include "game/town/buildings/views/LandDeedBuildingUI.h"
#include "game/town/buildings/views/WaterReservoirBuildingUI.h"

namespace game {
namespace {

// Returned by reference so that SetViewProvider can assign the same static that GetWorldView
// reads.
TovrenUIManager::ViewProvider& Provider() {
  static TovrenUIManager::ViewProvider provider = nullptr;
  return provider;
}

}  // namespace

BaseBuildingUI* TovrenUIManager::GetWorldView(BuildingViewKind kind, glm::vec3 position, bool returnInActiveView) {
  if (Provider()) return Provider()(kind, position, returnInActiveView);
  TovrenUIManager* manager = Instance();
  if (!manager) return nullptr;
  // There is no default case: a value outside the enumeration falls through to the final nullptr.
  switch (kind) {
    case BuildingViewKind::House: return manager->GetWorldView<HouseBuildingUI>(position, returnInActiveView);
    case BuildingViewKind::Bank: return manager->GetWorldView<BankBuildingUI>(position, returnInActiveView);
    case BuildingViewKind::ElectricityGenerator:
      return manager->GetWorldView<ElectricityGeneratorBuildingUI>(position, returnInActiveView);
    case BuildingViewKind::LandDeed: return manager->GetWorldView<LandDeedBuildingUI>(position, returnInActiveView);
    case BuildingViewKind::WaterReservoir:
      return manager->GetWorldView<WaterReservoirBuildingUI>(position, returnInActiveView);
    case BuildingViewKind::InstallProgress:
      return manager->GetWorldView<InstallProgressUI>(position, returnInActiveView);
  }
  return nullptr;
}

void TovrenUIManager::SetViewProvider(ViewProvider provider) { Provider() = provider; }

// List order matters, because the first match wins and a template of a derived class also matches
// its base. The pointer aims into the vector, so use it before the list changes.
const WorldViewTemplate* TovrenUIManager::FindTemplate(std::type_index type) const {
  for (const WorldViewTemplate& candidate : dynamicBaseWorldViewPrefabs)
    if (candidate.build && candidate.isA && candidate.isA(type)) return &candidate;
  return nullptr;
}

void TovrenUIManager::WarnNoTemplate(const std::type_info& type) {
  static std::set<std::type_index> warned;
  // insert reports true only when the class was not yet in the set, which lets just the first miss
  // through.
  if (warned.insert(std::type_index(type)).second)
    engine::Log::Warning("TovrenUIManager: no world view template makes a " + engine::detail::TypeDisplayName(type) +
                         "; buildings asking for one stand without a view");
}

}  // namespace game
