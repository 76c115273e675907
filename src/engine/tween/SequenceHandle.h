// Handle of a sequence: the tween options plus the timeline builders.
#pragma once

#include "engine/tween/TweenHandle.h"

namespace engine {

class SequenceTween;

/// Builders place children on the timeline; they are refused (one log line) once the sequence
/// had its first update, for a child that already started, is in a sequence or was killed.
/// A placed child belongs to the sequence: its own delay and loops count, its controls are refused.
class SequenceHandle final : public TweenOptions<SequenceHandle> {
 public:
  using TweenOptions::TweenOptions;

  /// Places `tween` at the end of the timeline.
  SequenceHandle& Append(const TweenRef& tween);
  /// Places `tween` at the start of the last placed child, interval or callback.
  SequenceHandle& Join(const TweenRef& tween);
  /// Places `tween` at `atTime` seconds from the sequence's start.
  SequenceHandle& Insert(float atTime, const TweenRef& tween);
  /// Adds `seconds` of nothing at the end.
  SequenceHandle& AppendInterval(float seconds);
  /// Adds `seconds` of nothing at the start, moving everything placed later.
  SequenceHandle& PrependInterval(float seconds);
  /// Runs `callback` when the playhead reaches the current end.
  SequenceHandle& AppendCallback(TweenCallback callback);
  /// Runs `callback` when the playhead reaches `atTime`.
  SequenceHandle& InsertCallback(float atTime, TweenCallback callback);

 private:
  SequenceTween* Building(const char* what) const;
  Tween* Child(const TweenRef& tween, const char* what) const;
};

}  // namespace engine
