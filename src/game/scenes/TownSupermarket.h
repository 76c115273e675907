// The supermarket's building template, built from primitive meshes.
#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Registers "Buildings/Supermarket": an open-topped shop hall (so shoppers stay in view) on the
/// slot's 10 × 10 square with its front towards −z. It holds 11 trolleys and their figures by the
/// door, an entrance queue of 9 spots along the front and the left side, three shelf rows with six
/// shopping points, five cashier machines on the right (the first is the default one), each with
/// one cashier spot, a line of two and one exit point, the entry, exit and trolley pick-up points,
/// and the trolley count over the figures. Counts match the largest the upgrade tracks reach.
/// Also registers the supermarket visit's "$type" ("CityAgentSuperMarketBehaviour"), so that the
/// visit asset at kSupermarketVisitBehaviourPath loads. Call once before the town loads; calling
/// again replaces the template.
void RegisterSupermarketTemplate();

/// Resource path of the supermarket visit asset, for the townspeople manager's behaviour list.
inline constexpr const char* kSupermarketVisitBehaviourPath = "Agents/SuperMarketVisit";

/// Builds one supermarket under `parent` (what the registered template makes).
engine::GameObject& BuildSupermarket(engine::Transform* parent);

}  // namespace game
