// Sequence: a timeline of child tweens, intervals and callbacks that plays as one tween.
#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

/// Children are placed on the sequence's timeline while it is being built (before its first
/// update) and only the sequence moves them afterwards. Each loop of a Restart (or Incremental)
/// sequence rewinds the children to their start values; a Yoyo sequence plays its odd loops
/// backwards. Callbacks placed on the timeline run whenever the playhead crosses them, in
/// either direction; a callback at a loop's start runs when the loop begins. Children whose
/// target died are dropped silently. Going back to an earlier loop (Goto) is silent.
class SequenceTween final : public Tween {
 public:
  SequenceTween();

  /// Building; false (nothing changes) once the sequence started.
  bool Append(Tween& child);
  bool Join(Tween& child);
  bool Insert(float atTime, Tween& child);
  bool AppendInterval(float seconds);
  bool PrependInterval(float seconds);
  bool AppendCallback(TweenCallback callback);
  bool InsertCallback(float atTime, TweenCallback callback);
  /// Whether the timeline can still change.
  bool IsLocked() const { return started(); }

  void CollectChildren(std::vector<Tween*>& out) const override;

 protected:
  void Startup() override;
  void Render(int loop, float progress, bool fire) override;
  void RenderEnd(int loops, bool fire) override;
  void RenderRewind() override;

 private:
  struct Item {
    float start = 0;
    float length = 0;
    Tween* tween = nullptr;  // owned by the registry, freed together with this sequence
    TweenCallback callback;
  };

  void Place(Item item);
  void RenderTo(int loop, float local, bool fire);
  bool Sweep(float from, float to, bool fire, bool inclusive);
  void RewindChildren();
  bool IsForward(int loop) const { return !IsBackwardLoop(loop); }

  std::vector<Item> items_;  // by start time; equal starts keep their insertion order
  float lastStart_ = 0;      // where Join places the next child
  int sweepLoop_ = 0;
  float sweepPosition_ = 0;
  bool atLoopStart_ = true;  // the next forward sweep also runs callbacks at its starting point
};

}  // namespace engine
