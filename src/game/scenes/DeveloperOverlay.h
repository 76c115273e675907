// The development profile's in-game log viewer and frame-rate display, on their own overlay canvas.
#pragma once

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

/// What BuildDeveloperOverlay made. Both roots start inactive; DevProfileHandler shows them.
struct DeveloperOverlay {
  /// The log viewer's root (full screen, no graphic of its own: taps pass except on its controls).
  engine::Handle<engine::GameObject> reporterObject;
  /// The frame-rate display's root (top right; never catches taps).
  engine::Handle<engine::GameObject> fpsDisplayObject;
  /// The text holding the last log lines, newest at the bottom.
  engine::Handle<engine::ui::Text> logText;
  /// The text holding "FPS 59.9".
  engine::Handle<engine::ui::Text> fpsText;
};

/// Sorting order of the developer canvas: above the global canvas (100) and every scene canvas.
inline constexpr int kDeveloperCanvasSortingOrder = 1000;
/// Seconds of unscaled time between two refreshes of the log text (when the log changed).
inline constexpr float kLogRefreshSeconds = 0.25f;
/// Seconds of unscaled time the frame rate is averaged over; the text changes once per period.
inline constexpr float kFpsSamplePeriodSeconds = 0.5f;
/// Newest log lines the viewer keeps in its text.
inline constexpr int kLogViewerMaxLines = 100;

/// A root "DeveloperCanvas" (screen overlay, sorting order kDeveloperCanvasSortingOrder, the
/// 1080×1920 scaler of the global canvas) in the scene being built; returns its transform.
engine::Transform& BuildDeveloperCanvas();

/// Under `canvas` (a screen-overlay canvas or a child filling one), both inactive:
/// - "DeveloperLogViewer": a "LOG" toggle at the top left and, below it, a dark panel that scrolls
///   (drag or wheel) through the newest kLogViewerMaxLines lines of engine::Log::RecentLines()
///   with an "X" that hides it; the toggle brings it back. The text refreshes at most every
///   kLogRefreshSeconds and only after a new line was logged, and not at all while hidden.
/// - "FpsDisplay": the frame rate averaged over kFpsSamplePeriodSeconds, green at 50 and more,
///   amber from 30, red below.
DeveloperOverlay BuildDeveloperOverlay(engine::Transform& canvas);

}  // namespace game
