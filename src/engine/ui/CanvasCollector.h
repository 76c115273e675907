// The frame's interface in drawing order: canvases sorted, graphics with their group state and clip.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Graphic;

/// One graphic as the canvas draws it. Pointers are valid for the call that collected them.
struct CollectedGraphic {
  Graphic* graphic = nullptr;
  /// Product of the canvas groups' alpha above it.
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  /// False for a mask's own graphic when the mask hides it: it still takes raycasts.
  bool visible = true;
  /// Screen-pixel rectangle of the masks above it, if any.
  std::optional<Rect> clip;
  /// Drawing order across every canvas.
  int drawOrder = 0;
};

/// The graphics of a root canvas (or of a nested canvas that sorts on its own), in order.
struct CanvasBatch {
  Canvas* canvas = nullptr;
  Canvas* root = nullptr;
  RenderMode mode = RenderMode::ScreenSpaceOverlay;
  Camera* camera = nullptr;  // null for overlays
  int sortingLayer = 0;
  int sortingOrder = 0;
  std::vector<int> hierarchyPath;  // sibling indices from the scene root, for ties
  std::vector<CollectedGraphic> graphics;
};

class CanvasCollector {
 public:
  /// Every enabled canvas's graphics on active objects, batches in drawing order. World-space
  /// canvases without any camera are left out (nothing sees them).
  static std::vector<CanvasBatch> Collect();
  /// Screen-pixel bounds of a rectangle as seen through `camera` (null: overlay).
  static Rect ScreenBounds(const class RectTransform& rect, const Camera* camera);
};

}  // namespace engine::ui
