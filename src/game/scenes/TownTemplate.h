// The first town's object template: ground, streets, slots and their tap targets.
#pragma once

namespace game {

/// Template path of the first town, named by its resource asset.
inline constexpr const char* kTownTemplatePath = "Tovrens/Tovren_1/Town";

/// Registers the first town's template (idempotent).
void RegisterTownTemplate();

}  // namespace game
