// The supermarket's floating view.
#include "game/town/buildings/SuperMarketBuildingUI.h"

#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include "game/town/buildings/SuperMarketCommercialBuidling.h"
#include "game/town/buildings/views/TovrenUIManager.h"

namespace game {

SuperMarketBuildingUI& SuperMarketBuildingUI::Create(engine::Transform* parent) {
  engine::GameObject& root =
      engine::GameObject::CreateInactive<engine::ui::RectTransform>("SuperMarketBuildingUI", parent);
  // The component must exist before BuildParts, which stores the handles of the new parts in it.
  auto& view = root.AddComponent<SuperMarketBuildingUI>();
  BuildParts(root, view, "+ Cashier");
  return view;
}

// Can be called any number of times: the supermarket calls it before each view it takes, and only
// the first call adds an entry. Templates without an `isA` test are passed over.
void SuperMarketBuildingUI::EnsureTemplate(TovrenUIManager& manager) {
  for (const WorldViewTemplate& t : manager.dynamicBaseWorldViewPrefabs)
    if (t.isA && t.isA(std::type_index(typeid(SuperMarketBuildingUI)))) return;
  manager.dynamicBaseWorldViewPrefabs.push_back(WorldViewTemplate::Of<SuperMarketBuildingUI>(
      "SuperMarketBuildingUI", [](engine::Transform* parent) -> SuperMarketBuildingUI& { return Create(parent); }));
}

bool SuperMarketBuildingUI::NeedsMoreServers() const {
  // A view not bound to a supermarket has nothing to ask for.
  const auto* market = dynamic_cast<const SuperMarketCommercialBuidling*>(GetBaseCityBuilding());
  // One missing kind is enough: 0 cashiers with 5 trolleys shows the sign. Before the building has
  // parsed its data both counts are 0, so the sign shows then too.
  return market && (market->CashierCount() <= 0 || market->TotalTrolliesCount() <= 0);
}

}  // namespace game
