// The building templates of the town: each building kind's object tree, built from primitive meshes.
#pragma once

namespace game {

/// Registers one template per building structure at "Buildings/<Name>" (six houses, the bank, the
/// electricity generator, the water reservoir and the land-deed office), the paths the town
/// manager's structure table maps to. Each root carries its kind, its components, a finished and a
/// construction look, a reach point in front (−z) and an inactive install burst; the finished look
/// holds one upgrade-mesh handler per upgrade track. Every building fits a 10 × 10 square centred on
/// its root on the ground (y = 0) and stays under 12 units high. Call once before the town loads;
/// calling again replaces the same templates.
void RegisterBuildingTemplates();

}  // namespace game
