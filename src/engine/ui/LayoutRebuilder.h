// Deferred and immediate layout passes over interface rectangles.
#pragma once

namespace engine::ui {

class RectTransform;

/// Layouts are rebuilt when marked dirty, all together before raycasts and drawing (see
/// ui::UpdateCanvases). A pass over a layout root runs: layout inputs of widths bottom-up,
/// widths top-down, inputs of heights bottom-up, heights top-down.
///
/// Marking during a pass: a mark inside a subtree being rebuilt is dropped (the pass reaches
/// it); any other mark is rebuilt in a further pass of the same update, at most kMaxPasses.
class LayoutRebuilder {
 public:
  static constexpr int kMaxPasses = 4;

  /// Queues the layout that `rect` belongs to: the topmost of its unbroken chain of parent
  /// layout groups, or `rect` itself when it has a layout controller; otherwise nothing.
  static void MarkLayoutForRebuild(RectTransform& rect);
  /// Runs a full pass over `layoutRoot` now.
  static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
  /// Rebuilds every queued layout (parents first, each subtree once).
  static void RebuildDirty();
  /// Whether layouts are queued.
  static bool HasPending();
  /// Forgets the queue (engine reset, tests).
  static void Reset();
};

}  // namespace engine::ui
