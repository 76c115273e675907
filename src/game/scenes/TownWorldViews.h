// Builders of the town's floating building views: their canvas, pool and templates, and the highlight manager.
#pragma once

#include "engine/core/GameObject.h"

namespace game {

class TovrenMaterialHighlightHandler;
class TovrenUIManager;

/// Draw order of the world-view canvas: over the camera control (so the countdown's buttons take
/// taps) and under the town's screens and heads-up display.
inline constexpr int kTownWorldViewsSortingOrder = -50;

/// Under `parent` (nullptr: the scene root): the screen canvas "TownWorldViews" (overlay,
/// 1080×1920 reference, sorting order kTownWorldViewsSortingOrder) carrying the TovrenUIManager
/// with one template per view class: house, bank, electricity generator, land-deed office, water
/// reservoir and the construction countdown. Views are made lazily when buildings ask for them,
/// so build this before the town loads its slots.
TovrenUIManager& BuildTownWorldViews(engine::Transform* parent);

/// Under `parent`: "TovrenMaterialHighlightHandler" with the town's framing ranges (framed sizes
/// 4..20 world units, zoom 45..60, offset 20..26) and automatic tinted highlight materials.
TovrenMaterialHighlightHandler& BuildTownMaterialHighlightHandler(engine::Transform* parent);

}  // namespace game
