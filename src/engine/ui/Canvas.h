// Root of a tree of interface graphics: how it is placed on screen and where it sorts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class RectTransform;

enum class RenderMode {
  ScreenSpaceOverlay,  // over every camera, in screen pixels
  ScreenSpaceCamera,   // a plane planeDistance in front of worldCamera (an overlay without one)
  WorldSpace,          // placed by its transform; seen through worldCamera, else Camera::main()
};

/// Needs a RectTransform (create the object with `GameObject::Create<RectTransform>`). A root
/// canvas (no enabled canvas above it) drives its own rectangle for the screen modes: size is
/// the screen (or camera viewport) in canvas units, i.e. pixels / scaleFactor. A nested canvas
/// belongs to its root's drawing unless `overrideSorting` gives it its own place in the order.
/// Disabling a nested canvas hides what is under it.
///
/// Draw order: camera and world canvases, then overlay canvases; within each, by sorting layer
/// (engine::SortingLayers), then sortingOrder, then hierarchy order.
class Canvas : public Component {
 public:
  Canvas() = default;

  /// Default ScreenSpaceOverlay. Read from the root canvas.
  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  /// Camera of ScreenSpaceCamera and WorldSpace canvases. Default none.
  Camera* worldCamera() const;
  void SetWorldCamera(Camera* camera);
  /// World units in front of the camera for ScreenSpaceCamera. Default 100.
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float distance) { planeDistance_ = distance; }
  /// Order within the sorting layer; higher draws later (on top). Default 0.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  /// For nested canvases: sort on their own instead of with the root. Default false.
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool override) { overrideSorting_ = override; }
  /// One of engine::SortingLayers' names. Default "Default".
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  /// Draw position of the sorting layer (SortingLayers::OrderOf).
  int sortingLayerOrder() const;
  /// Screen pixels per canvas unit; set every frame by a CanvasScaler when present. Default 1.
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);
  /// Sprite pixels per unit that map to one canvas unit. Default 100.
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float ppu);

  /// No enabled canvas above this one.
  bool isRootCanvas() const;
  /// The root canvas of this one (itself when root).
  Canvas& rootCanvas();
  /// The root's mode as drawn: ScreenSpaceCamera without a camera counts as an overlay.
  RenderMode effectiveRenderMode() const;
  /// The camera that converts screen points for this canvas's content; null for overlays.
  Camera* eventCamera() const;
  RectTransform* rectTransform() const;

  /// Root canvases that are enabled on active objects. Valid for the call only.
  static std::vector<Canvas*> RootCanvases();
  /// Applies scalers, placement and pending layouts of every canvas now.
  static void ForceUpdateCanvases();
  /// Grows whenever a canvas is enabled or disabled; what graphics compare, with the engine's
  /// hierarchy version, to know that the canvas above them may have changed.
  static std::uint64_t enableEpoch();
  /// The first enabled canvas on `go` itself, or null.
  static Canvas* EnabledOn(const GameObject& go);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Sets the root rectangle for the screen and the scaler; ui::UpdateCanvases calls it.
  void UpdateRootPlacement();
  friend void UpdateCanvases();

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> camera_;
  float planeDistance_ = 100.0f;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  std::string sortingLayerName_ = "Default";
  float scaleFactor_ = 1.0f;
  float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace engine::ui
