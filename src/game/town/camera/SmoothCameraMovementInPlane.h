// The town camera controller: drag with glide, pinch zoom, allowed-position polygons, animated focus.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics3d/LayerMask.h"

#include "game/town/camera/PlanePolygon.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

struct CameraMovementConfig;

/// Sits on the town camera (an orthographic camera; "zoom" is its orthographic size) and moves
/// `MainControlTransform`, the rig the camera hangs from, over the plane of its polygons.
///
/// Per frame, once a configuration is set: one-finger drag (only while interactable), the glide
/// after release, the pull back into the default polygon, then the pinch zoom and its smoothing.
/// The rig may leave the default polygon while a finger is down, but never the larger one.
/// Touch and focus rays hit only colliders on `camColliderMask`. Without a configuration the
/// camera keeps its start view and ignores touches.
class SmoothCameraMovementInPlane : public engine::Component {
 public:
  using Corners = std::vector<engine::Handle<engine::Transform>>;

  /// Layers of the colliders that touch and focus rays hit (set in the scene). Default none.
  int camColliderMask = engine::LayerMask::kNothing;
  /// The rig that is moved (set in the scene); when empty, this object's own transform.
  engine::Handle<engine::Transform> MainControlTransform;
  /// Double-tap window of HandleDoubleClick, seconds. Default 0.3.
  float doubleClickTime = 0.3f;

  // ---- set-up
  /// Stores the tuning (may be empty: the camera then only holds its start view), the corners of
  /// the default and the larger polygon, the start transform and zoom; puts the rig at the start
  /// position facing the start transform's forward, and the camera at the start zoom at once.
  void InitializeCameraMovement(std::shared_ptr<const CameraMovementConfig> cameraMovementConfig,
                                const Corners& planeTransforms, const Corners& maxPlaneTransforms,
                                engine::Handle<engine::Transform> initialPositionTransform, float initialZoomValue);

  // ---- commands
  /// Touch input is read only while interactable. Switching runs one extra cycle of the
  /// per-frame work: after switching on, before switching off, so the frame's touch is not lost.
  void SetInteractable(bool state);
  /// Focus on a world point: the rig goes, over `animationTime` seconds, to where the line of
  /// sight through `position` meets the camera colliders (kept in the default polygon), at
  /// `targetZoom`. No collider on that line: logs "Target Position Out of Bounds", no move.
  void TraslateToPositionWithZoom(glm::vec3 position, float targetZoom, float animationTime);
  /// Animated move and zoom (no polygon check); stops any drag, glide and earlier animation.
  void AnimateToPositionWithZoom(glm::vec3 position, float zoom, float animationTime);
  /// Back to the start view: at once, or over 0.5 s unless already within 0.5 units and 0.1 zoom.
  void ResetToDefaultPosition(bool isLerp);
  /// Start view at once; stops a running animated move.
  void ResetDefaultPositionImmediately();
  /// Double-tap zoom toggle: a single new touch within doubleClickTime of the last one, on a
  /// camera collider, zooms fully out when zoomed in and fully in otherwise, over 0.5 s.
  void HandleDoubleClick();

  // ---- queries
  /// The kept position of `targetPos` in a polygon (default: the larger one while a finger is
  /// down, else the default one), and whether it was inside.
  PolygonPosition FindNearestPositionOnPlane(glm::vec3 targetPos, const Corners* planeTransforms = nullptr) const;
  bool IsInsidePosition(glm::vec3 targetPos, const Corners* planeTransforms) const;
  /// The camera's zoom is below the middle of the zoom range (false without a configuration).
  bool IsZoomedIn() const;
  /// Base speed scaled between the two zoom multipliers by the current zoom.
  float GetDynamicMovementSpeed() const { return currentMovementSpeed_; }

  // ---- developer aids (no caller in the game)
  /// Writes to the developer log whether `target` stands inside the default polygon.
  void Tst_InsidePosition(const engine::Transform& target) const;
  /// Draws a red line, shown for kDebugLineSeconds, from `target` to its nearest allowed
  /// position on the default polygon; returns the line's object (gone after that time).
  engine::GameObject* Tst_GetInsidePosition(const engine::Transform& target) const;
  static constexpr float kDebugLineSeconds = 5.0f;

  bool IsInteractable() const { return isInteractable_; }
  const CameraMovementConfig* Config() const { return config_.get(); }
  engine::Transform& Rig() const;
  engine::Camera* MainCamera() const { return mainCamera_.Get(); }
  const Corners& DefaultPlaneTransforms() const { return defaultPlaneTransforms_; }
  const Corners& MaxPlaneTransforms() const { return maxPlaneTransforms_; }
  float InitialZoomLevel() const { return initialZoomLevel_; }
  /// Where the rig is asked to be.
  glm::vec3 TargetPosition() const { return targetPosition_; }
  /// Glide speed, world units per frame.
  float Velocity() const { return velocity_; }
  float CurrentZoom() const { return currentZoom_; }
  float TargetZoom() const { return targetZoom_; }
  bool IsTouching() const { return isTouching_; }
  bool IsZooming() const { return isZooming_; }

 protected:
  void Update() override;

 private:
  /// The per-frame work, in order; nothing without a configuration.
  void RunCycle();
  void HandleInput();
  void ApplyMovement();
  void EnsureCameraInBounds();
  void HandleZoom();
  void UpdateMovementSpeed();
  void ResetCameraMovement();
  void InitializeCameraPositionAndBounds();
  void HandleDoubleClick(glm::vec2 screenPosition);
  /// Collider point under a screen point; the rig's position (and false) on a miss.
  bool GetHitPoint(glm::vec3& pos, glm::vec2 screenPoint) const;
  /// Collider point along a ray from a world point; the rig's position (and false) on a miss.
  bool GetHitPoint(glm::vec3& pos, glm::vec3 point, glm::vec3 direction) const;
  /// Zoom as 0..1 of the range at rest (0 when the range is empty).
  float ZoomLevelOf(float zoom) const;
  static std::vector<glm::vec3> CornerPositions(const Corners& corners);

  std::shared_ptr<const CameraMovementConfig> config_;
  bool isInteractable_ = false;
  engine::Handle<engine::Transform> initialPosition_;
  float initialZoomLevel_ = 0;
  Corners defaultPlaneTransforms_;
  Corners maxPlaneTransforms_;
  engine::Handle<engine::Camera> mainCamera_;
  glm::vec3 targetPosition_{0, 0, 0};
  float velocity_ = 0;
  float currentZoom_ = 0;
  float targetZoom_ = 0;
  bool isZooming_ = false;
  float zoomVelocity_ = 0;
  bool isTouching_ = false;
  bool isScrollInput_ = false;
  glm::vec3 movementDirection_{0, 0, 0};
  glm::vec3 touchStartPosition_{0, 0, 0};
  float currentMovementSpeed_ = 0;
  glm::vec2 inputDelta_{0, 0};
  float lastClickTime_ = -1e9f;
  glm::vec3 storedZoomCenter_{0, 0, 0};
  glm::vec3 zoomStartPosition_{0, 0, 0};
};

}  // namespace game
