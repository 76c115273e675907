// A small interface panel that floats over a point of the town and follows it on screen.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Camera;
}

namespace game {

/// Lives under the town's world-view canvas (a screen overlay drawn just above the camera
/// control). Its world anchor is a point of the town; every late update the panel is moved to
/// where the town camera sees that point, raised by `anchorOffset`, and scaled a little with the
/// camera's zoom. An active view is in use; an inactive one is free for the pool.
class BaseWorldView : public engine::Component {
 public:
  /// Root of the class chain that the view pool walks to match a template against a class.
  using WorldViewBase = BaseWorldView;

  /// Activates the view's object.
  virtual void ShowView();
  /// Deactivates the view's object, which hands it back to the pool.
  virtual void HideView();

  /// Sets the town point the view floats over and moves it there at once.
  void SetWorldPosition(glm::vec3 position);
  /// The town point the view floats over (world units).
  glm::vec3 WorldPosition() const { return worldPosition_; }
  /// Moves the panel to where the town camera sees its anchor now. Without a camera it stays.
  void FollowAnchor();

  /// Added to the anchor before projecting, world units: lifts the panel above the roof. Default 7 up.
  glm::vec3 anchorOffset{0.0f, 7.0f, 0.0f};
  /// Bands of the canvas (canvas units) kept clear at its top and bottom: the heads-up display's
  /// counters and its mission bar. A view whose building is on the screen is pushed inside the
  /// canvas and out of these bands, so it is never cut by the edge nor drawn over the display.
  float clearTop = 230.0f;
  float clearBottom = 220.0f;
  /// Orthographic size at which the panel has scale 1; nearer zooms enlarge it, farther ones shrink it.
  static constexpr float kReferenceZoom = 55.0f;
  /// Limits of that zoom scale, so the panel stays readable over the town's whole zoom range.
  static constexpr float kMinZoomScale = 0.8f;
  static constexpr float kMaxZoomScale = 1.2f;

  /// The zoom scale of a camera of orthographic size `orthographicSize`.
  static float ZoomScaleFor(float orthographicSize);

 protected:
  void LateUpdate() override { FollowAnchor(); }

 private:
  static engine::Camera* TownCamera();

  glm::vec3 worldPosition_{0.0f, 0.0f, 0.0f};
};

}  // namespace game
