// A view into the world: projection, viewport, clearing, layer culling and screen conversions.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Ray.h"

namespace engine {

/// What a camera clears before drawing. There is no sky: Skybox clears to the background colour.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

/// Looks along its transform's +z with +y up (left-handed: +x is screen right). Screen points
/// are pixels from the bottom-left of the screen; viewport points are 0..1 of the camera's
/// viewport; the z of either is the distance in world units in front of the camera.
/// Projection matrices map view space (+z forward) to OpenGL clip space (z -1..1).
class Camera : public Component {
 public:
  /// The first enabled camera on an active object labelled "MainCamera", or null.
  static Camera* main();
  /// Enabled cameras on active objects, in the order they were enabled. Valid for the call only.
  static std::vector<Camera*> allCameras();

  // ---- projection
  /// Default false (perspective).
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  /// Half the view height in world units (orthographic). Default 5.
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size);
  /// Vertical field of view in degrees (perspective), 0.01..179. Default 60.
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);
  /// World units in front of the camera. Defaults 0.3 and 1000.
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float distance);
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float distance);
  /// Width over height: from the pixel viewport unless set.
  float aspect() const;
  void SetAspect(float aspect);
  void ResetAspect() { aspectOverride_.reset(); }

  // ---- drawing
  /// Cameras draw in increasing depth (later ones on top). Default 0.
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  /// Default Skybox.
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  Color backgroundColor() const { return background_; }
  void SetBackgroundColor(Color color) { background_ = color; }
  /// Bit per object layer (0..31) this camera draws. Default all.
  int cullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  bool DrawsLayer(int layer) const;
  /// Normalised viewport (x, y from the bottom-left, width, height). Default (0, 0, 1, 1).
  glm::vec4 rect() const { return rect_; }
  void SetRect(glm::vec4 rect);
  /// Viewport in screen pixels (x, y, width, height), from engine::Screen.
  glm::ivec4 pixelRect() const;
  int pixelWidth() const { return pixelRect().z; }
  int pixelHeight() const { return pixelRect().w; }

  // ---- matrices
  /// World to view space (camera at the origin looking along +z); the transform's scale is ignored.
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 cameraToWorldMatrix() const;
  glm::mat4 projectionMatrix() const;

  // ---- conversions
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  /// `viewport.z` is the distance in front of the camera.
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  /// `screen.z` is the distance in front of the camera.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
  /// From the near plane through the screen point (pixels).
  Ray ScreenPointToRay(const glm::vec2& screen) const;
  Ray ViewportPointToRay(const glm::vec2& viewport) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Half extents of the view at distance `z` (orthographic views ignore z).
  glm::vec2 HalfExtentsAt(float z) const;

  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  float fieldOfView_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  std::optional<float> aspectOverride_;
  float depth_ = 0;
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color background_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
  int cullingMask_ = -1;
  glm::vec4 rect_{0, 0, 1, 1};
};

}  // namespace engine
