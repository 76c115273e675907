// Safe references to tweens: builder options, playback control and queries by key.
#pragma once

#include <string>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class AnimationCurve;

/// A weak reference to a tween: copying it is cheap and every call is safe after the tween was
/// killed or freed (controls do nothing, queries report an inactive tween). A tween placed in a
/// sequence is driven by the sequence: its controls are refused with a log line.
class TweenRef {
 public:
  TweenRef() = default;
  explicit TweenRef(TweenKey key) : key_(key) {}

  // ---- control
  /// Resumes a paused tween (OnPlay runs if it had started).
  void Play() const;
  void Pause() const;
  /// Back to the start values, the delay counted again, and playing.
  void Restart() const;
  /// Jumps to the end value and runs OnComplete (then OnKill when auto-killed).
  void Complete() const;
  /// Kills the tween (OnKill runs); with `complete` it first jumps to the end and runs OnComplete.
  void Kill(bool complete = false) const;
  /// Moves to `seconds` after the delay, loops included; keeps playing only with `andPlay`.
  /// Reaching the end completes the tween (and auto-kills it).
  void Goto(float seconds, bool andPlay = false) const;

  // ---- queries
  /// Not killed (a completed tween with auto-kill off is still active).
  bool IsActive() const;
  /// Active, not paused and not complete; a running delay counts as playing.
  bool IsPlaying() const;
  bool IsComplete() const;
  /// Seconds played after the delay: all loops, or the current loop only.
  float Elapsed(bool includeLoops = true) const;
  /// Seconds of all loops (infinity when endless) or of one loop; 0 when not active.
  float Duration(bool includeLoops = true) const;
  /// Loops finished so far.
  int CompletedLoops() const;
  TweenKey key() const { return key_; }

  friend bool operator==(const TweenRef& a, const TweenRef& b) { return a.key_ == b.key_; }

 protected:
  /// The tween when it is not killed, else nullptr.
  Tween* Live() const;
  /// Live(), with a log line naming `what` when the tween is gone.
  Tween* LiveForChange(const char* what) const;
  /// A live root tween, with a log line when it is gone or inside a sequence.
  Tween* Controllable(const char* what) const;

 private:
  TweenKey key_;
};

/// Builder options shared by tweens and sequences; each returns the handle for chaining.
/// Timing options (delay, loops, relative, from) only take effect before the first update.
template <class Self>
class TweenOptions : public TweenRef {
 public:
  using TweenRef::TweenRef;

  /// Seconds to wait before starting (on the tween's own clock). Default 0.
  Self& SetDelay(float seconds);
  /// `loops` times (-1 forever) of the given type. Default 1, Restart.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// Default: Tweens::DefaultEase() (OutQuad) for tweens, Linear for sequences.
  Self& SetEase(Ease ease);
  /// `overshoot` sets how far the Back eases swing (default kDefaultOvershoot).
  Self& SetEase(Ease ease, float overshoot);
  /// A custom ease: maps normalised time 0..1 to progress.
  Self& SetEase(TweenCurve curve);
  /// A custom ease from a curve keyed over time 0..1 (the curve is copied).
  Self& SetEase(const AnimationCurve& curve);
  /// With true the tween runs on unscaled time (it plays while the time scale is 0). Default false.
  Self& SetUpdate(bool ignoreTimeScale);
  /// With false a completed tween stays (for Restart or Goto) until killed. Default true.
  Self& SetAutoKill(bool autoKill = true);
  Self& SetId(int id);
  Self& SetId(std::string id);
  /// What the tween animates, for Tweens::Kill/IsTweening. An engine object or Trackable target
  /// also ends the tween silently when it dies; transform tweens set their transform already.
  template <class T>
  Self& SetTarget(const T* target) {
    SetTargetOf(TweenTarget::Of(target));
    return self();
  }
  /// The end value becomes an offset from the start value. Default false.
  Self& SetRelative(bool relative = true);
  /// Plays from the given end value to the current value; the given value is applied at once.
  /// With `relative` the start is the current value plus the given one.
  Self& From(bool relative = false);

  Self& OnStart(TweenCallback callback);
  Self& OnPlay(TweenCallback callback);
  Self& OnUpdate(TweenCallback callback);
  Self& OnStepComplete(TweenCallback callback);
  Self& OnComplete(TweenCallback callback);
  Self& OnKill(TweenCallback callback);

 protected:
  Self& self() { return static_cast<Self&>(*this); }

 private:
  void SetTargetOf(const TweenTarget& target);
  Self& SetCallback(TweenCallback TweenCallbacks::*slot, TweenCallback callback, const char* what);
};

/// Handle of a tween (move, scale, value, punch, delayed call...).
class TweenHandle final : public TweenOptions<TweenHandle> {
 public:
  using TweenOptions::TweenOptions;
};

}  // namespace engine
