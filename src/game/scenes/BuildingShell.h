// The root every building template starts from: its kind, its components, its two looks.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include "game/scenes/PrimitiveShapes.h"
#include "game/town/buildings/BuildingInstallationHandlerComponent.h"
#include "game/town/buildings/BuildingUpgradeHandlerComponent.h"

namespace game::scene_shapes {

template <class Kind>
struct BuildingShell {
  GameObject& root;
  Kind& building;
  BuildingInstallationHandlerComponent& installation;
  Transform& main;          // the finished building's look
  Transform& construction;  // the building site's look
};

/// A building root of `Kind` named `name` with a `Production` component first when `produces` is
/// set, then the installation and upgrade handlers (the building initialises and refreshes them
/// in list order), the main and construction looks, and a reach point on the street in front
/// unless `reachPoint` is off (the builder places its own).
template <class Kind, class Production>
BuildingShell<Kind> MakeBuildingShell(Transform* parent, const std::string& name, bool produces,
                                      bool reachPoint = true) {
  GameObject& root = GameObject::Create(name, parent);
  Kind& building = root.AddComponent<Kind>();
  if (produces) building._baseCityMapBuildingComponents.emplace_back(&root.AddComponent<Production>());
  auto& installation = root.AddComponent<BuildingInstallationHandlerComponent>();
  building._baseCityMapBuildingComponents.emplace_back(&installation);
  building._baseCityMapBuildingComponents.emplace_back(&root.AddComponent<BuildingUpgradeHandlerComponent>());

  GameObject& main = Node(root.transform(), "MainBuilding");
  GameObject& construction = Node(root.transform(), "ConstructionBuilding");
  building.MainBuilding = engine::Handle<GameObject>(&main);
  building.ConstructionBuilding = engine::Handle<GameObject>(&construction);
  if (reachPoint) {
    GameObject& reach = Node(root.transform(), "ReachPoint", {0, 0, kReachPointZ});
    building.buildingReachNavMeshPoint = engine::Handle<Transform>(&reach.transform());
  }
  return {root, building, installation, main.transform(), construction.transform()};
}

}  // namespace game::scene_shapes
