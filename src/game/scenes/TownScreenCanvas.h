// The town's screen canvas and its view registry, above the camera control and below the global canvas.
#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

namespace game {

class ManagerInstanceLoader;
class MainSceneUIManager;

/// The canvas (screen overlay, 1080×1920 reference) that the town's views are built under.
struct TownScreenCanvas {
  engine::Transform* root = nullptr;
  MainSceneUIManager* manager = nullptr;
};

/// Makes the canvas and an inactive "MainSceneUIManager" under `managerParent`, appended to `order`.
TownScreenCanvas BuildTownScreenCanvas(engine::Transform& managerParent,
                                       std::vector<engine::Handle<ManagerInstanceLoader>>& order);
/// Hands every view built under the canvas to its manager, to be mapped when the manager wakes.
void CollectTownViews(const TownScreenCanvas& canvas);

}  // namespace game
