// The restaurant's floating view.
#include "game/town/buildings/RestaurantCommercialBuildingUI.h"

#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include "game/town/buildings/RestaurantCommercialBuilding.h"
#include "game/town/buildings/views/TovrenUIManager.h"

namespace game {

RestaurantCommercialBuildingUI& RestaurantCommercialBuildingUI::Create(engine::Transform* parent) {
  // The object starts inactive so that the component and its parts are in place before it can be
  // enabled.
  engine::GameObject& root =
      engine::GameObject::CreateInactive<engine::ui::RectTransform>("RestaurantCommercialBuildingUI", parent);
  auto& view = root.AddComponent<RestaurantCommercialBuildingUI>();
  BuildParts(root, view, "+ Server");
  return view;
}

void RestaurantCommercialBuildingUI::EnsureTemplate(TovrenUIManager& manager) {
  // The list is searched by type first, so repeated calls, one for each restaurant that needs a
  // view, add the template only once.
  for (const WorldViewTemplate& t : manager.dynamicBaseWorldViewPrefabs)
    if (t.isA && t.isA(std::type_index(typeid(RestaurantCommercialBuildingUI)))) return;
  manager.dynamicBaseWorldViewPrefabs.push_back(WorldViewTemplate::Of<RestaurantCommercialBuildingUI>(
      "RestaurantCommercialBuildingUI",
      [](engine::Transform* parent) -> RestaurantCommercialBuildingUI& { return Create(parent); }));
}

bool RestaurantCommercialBuildingUI::NeedsMoreServers() const {
  // A view not bound to a restaurant has nothing to ask for.
  const auto* restaurant = dynamic_cast<const RestaurantCommercialBuilding*>(GetBaseCityBuilding());
  // For a bound restaurant this is the opposite of IsRestaurantActive: three servers with no seats
  // still ask for more. The counts are filled by ParseData, so the view has to be refreshed after
  // parsing.
  return restaurant && (restaurant->RestaurantServerCount() <= 0 || restaurant->RestaurantServingTableCount() <= 0);
}

}  // namespace game
