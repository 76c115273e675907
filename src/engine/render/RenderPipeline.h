// Builds each frame's draw list from the cameras and renderers, and hands it to the graphics device.
#pragma once

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {

class Camera;

/// A frame: one RenderPass per enabled camera, by increasing depth (stable for equal depths),
/// then whatever the pass providers add (interface canvases), in their order.
///
/// A camera's pass holds, in order: opaque meshes (by render queue, then enable order), the
/// sprite masks' stencil writes, then every blended draw (sprites, lines, trails, particles,
/// transparent meshes) sorted by sorting layer, sorting order, distance (farther first) and
/// enable order. Renderers under a SortingGroup sort as one unit at the group's layer, order
/// and position, and among themselves inside it. Renderers whose object layer the camera's
/// culling mask leaves out are skipped.
class RenderPipeline {
 public:
  using PassProvider = std::function<void(DrawList&)>;

  /// Adds the FramePhase::Render hook that builds the frame, keeps it and hands it to the
  /// device; Runtime::Start calls it for runs that draw. Calling twice keeps one hook.
  static void Install();
  static void Uninstall();
  /// The device frames go to; none (headless) by default.
  static void SetDevice(std::shared_ptr<GraphicsDevice> device);
  static std::shared_ptr<GraphicsDevice> Device();

  /// Appends passes after the cameras' (lower `order` first, then in the order added).
  /// Returns an id for RemovePassProvider.
  static int AddPassProvider(PassProvider provider, int order = 0);
  static void RemovePassProvider(int id);

  /// Light of lit meshes: direction it shines along (world space) and ambient colour.
  static void SetLight(glm::vec3 direction, Color ambient);

  /// Adds work the Render hook runs every frame before the frame is built, and also on frames it
  /// does not build (interface layout, which taps and game code read). Returns an id.
  static int AddFramePreparer(std::function<void()> preparer);
  static void RemoveFramePreparer(int id);
  /// Without a device no one draws the frame, so the Render hook only runs the preparers unless
  /// asked to keep building frames (tests that inspect LastFrame, benchmarks of the full frame).
  /// Default false; Reset clears it.
  static void KeepFramesWithoutDevice(bool keep);

  /// Builds the frame as the Render hook does, without keeping or drawing it.
  static DrawList BuildFrame();
  /// One camera's pass.
  static RenderPass BuildCameraPass(const Camera& camera);
  /// Runs the preparers, then builds the frame, keeps it as LastFrame and hands it to the device
  /// (the Render hook); with no device and no KeepFramesWithoutDevice only the preparers run.
  static void RenderFrame();
  /// The frame most recently built by RenderFrame (empty before the first).
  static const DrawList& LastFrame();

  /// Hook, device, providers, light and last frame back to their start (tests).
  static void Reset();

 private:
  /// BuildFrame and BuildCameraPass into existing lists, reusing their room.
  static void BuildFrameInto(DrawList& frame);
  static void BuildCameraPassInto(const Camera& camera, RenderPass& pass);
};

}  // namespace engine
