// Clips descendants to the object's rectangle without needing a graphic.
#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

/// Children outside the rectangle are not drawn (a scissor) and take no raycasts.
class RectMask2D : public Component {};

}  // namespace engine::ui
