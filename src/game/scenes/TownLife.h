// The town's life: the restaurant template, the townspeople templates and their manager.
#pragma once

namespace engine {
class Transform;
}

namespace game {

/// Number of townspeople looks, registered at "Agents/Townsperson_0" up to "Agents/Townsperson_3".
inline constexpr int kTownspersonLookCount = 4;
/// Visit asset of the restaurant.
inline constexpr const char* kRestaurantVisitBehaviourPath = "Agents/CityAgentRestaurantBehaviour";

/// Registers "Buildings/Restaurant", the townspeople looks "Agents/Townsperson_<k>" and the
/// "$type" of the restaurant visit asset. Call once before the town loads; calling again
/// replaces the same templates.
void RegisterTownLifeTemplates();

/// Builds the `CityAgentsManager` under `parent` (its pool of townspeople and the restaurant
/// visit) for the town scene; call after RegisterTownLifeTemplates, which makes the visit asset
/// readable. Other visits are added to its `availableCityAgentBehaviours`.
void BuildTownLife(engine::Transform* parent);

}  // namespace game
