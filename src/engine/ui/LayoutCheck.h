// A check of a laid-out interface for tests: what a player would find clipped, unreachable or hidden.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

namespace engine {
class Transform;
}

namespace engine::ui {

enum class LayoutIssueKind {
  TextDoesNotFit,  // a visible text needs more room than its rectangle at the size it is drawn
  OffScreen,       // an element the player can press reaches past the edge of the screen
  Covered,         // a tap on such an element lands on another element drawn above it
};

struct LayoutIssue {
  LayoutIssueKind kind;
  /// The element's path from its root canvas ("Canvas/Panel/Button").
  std::string path;
  /// What was found, for the test's message.
  std::string detail;
};

/// Checks everything under `root` (active, on a canvas) as laid out now: run it after the
/// canvases have been updated (a frame, or Canvas::ForceUpdateCanvases).
/// - Texts: every active, enabled, non-transparent text with content whose laid-out lines are
///   wider or taller than its rectangle, or which shows fewer lines than it wraps into.
/// - Elements the player can press: active components that take pointer clicks or presses (a
///   Selectable only while interactable) and are drawn (their visible part, after the masks
///   above them, is not empty; an element scrolled out of its list is skipped). Reported when the
///   visible part leaves the screen, and when a tap at its centre or at any of four points halfway
///   to its corners reaches another element, the way the event system picks what a tap hits
///   (elements outside `root`, drawn above it, count too), or lands on the glyphs of a text of
///   another element drawn after it (decoration that takes no taps, such as a pointing hand,
///   may lie over it; a text counts when it has letters or digits). An element that fills most of
///   the screen (a backdrop that closes its popup) is only checked against the screen edge.
/// Texts and elements under a canvas group with no alpha are not visible and are skipped.
std::vector<LayoutIssue> CheckLayout(const Transform& root);
/// Screen rectangles (pixels, the visible part) of the elements under `root` that the player can
/// press, as CheckLayout finds them; elements that fill most of the screen, and those a tap at
/// their centre does not reach (under an open popup's backdrop), are left out. For placing
/// something (a hint's chat) where it hides none of them. With `within` given, only the elements
/// that overlap one of its rectangles (screen pixels) are looked at, which is what a caller that
/// asks every frame wants.
std::vector<Rect> PressableScreenRects(const Transform& root, const std::vector<Rect>& within = {});
/// Every visible element under `root` that takes taps, as screen rectangles, big or covered ones
/// too, found without a raycast: cheap enough to tell from one frame to the next whether the
/// screens under something moved.
std::vector<Rect> VisiblePressableScreenRects(const Transform& root);
/// One line per issue ("covered: Canvas/Panel/Button: ..."), empty when there are none.
std::string DescribeLayoutIssues(const std::vector<LayoutIssue>& issues);

}  // namespace engine::ui
