// Base of every tween and sequence: clock, delay, loops, ease, callbacks and the animated target.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/tween/Ease.h"

namespace engine {

/// How a tween with more than one loop plays its later loops.
enum class LoopType {
  Restart,      // each loop starts again from the start value
  Yoyo,         // odd loops play backwards, so the value swings between start and end
  Incremental,  // each loop continues from where the last one ended by the same change
};

using TweenCallback = std::function<void()>;
/// Maps normalised time 0..1 to progress (usually 0..1, may overshoot).
using TweenCurve = std::function<float(float)>;
/// A tween's id for KillById: none, a number or a name.
using TweenId = std::variant<std::monostate, int, std::string>;

/// Slot and generation of a tween in the registry; a freed tween's key never resolves again.
struct TweenKey {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a tween
  friend bool operator==(const TweenKey&, const TweenKey&) = default;
  bool IsNone() const { return generation == 0; }
};

/// What a tween animates. Engine objects are matched by id (an address can be reused) and
/// their death is seen; Trackable objects' death is seen too; any other pointer is matched by address.
class TweenTarget {
 public:
  template <class T>
  static TweenTarget Of(const T* target) {
    TweenTarget t;
    if (!target) return t;
    t.owner_ = OwnerRef::Of(target);
    t.address_ = static_cast<const void*>(target);
    if constexpr (std::is_base_of_v<Object, T>) t.object_ = target->id();
    return t;
  }

  bool IsSet() const { return address_ != nullptr; }
  /// False once a tracked target (engine object or Trackable) is gone; untracked targets are always alive.
  bool IsAlive() const { return owner_.IsAlive(); }
  bool Matches(const TweenTarget& other) const;

 private:
  OwnerRef owner_;
  ObjectId object_;
  const void* address_ = nullptr;  // for matching only; never dereferenced
};

/// Callbacks of one tween. Each runs inside the update pass (or the control call that caused it).
struct TweenCallbacks {
  TweenCallback onStart;         // first time the tween starts, after its delay
  TweenCallback onPlay;          // right after onStart, and each time it resumes from a pause
  TweenCallback onUpdate;        // after every value change
  TweenCallback onStepComplete;  // each time a loop ends (also the last one)
  TweenCallback onComplete;      // when the last loop ends
  TweenCallback onKill;          // when the tween is killed (not when its target died)
};

/// A running animation owned by the registry; game code reaches it through a TweenHandle.
/// Positions are seconds on the tween's own timeline, delay included, loops included.
class Tween {
 public:
  explicit Tween(bool isSequence) : isSequence_(isSequence) {}
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // ---- settings (the handle refuses the timing ones once the tween started or was nested)
  void SetDelay(float seconds);
  /// `loops` -1 (or below) loops forever; 0 counts as 1.
  void SetLoops(int loops, LoopType type);
  void SetEase(Ease ease, float overshoot = kDefaultOvershoot);
  /// Replaces the ease by a curve; an empty function goes back to the ease.
  void SetCurve(TweenCurve curve) { curve_ = std::move(curve); }
  void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
  void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
  void SetId(TweenId id) { id_ = std::move(id); }
  void SetTarget(const TweenTarget& target) { target_ = target; }
  void SetRelative(bool relative) { relative_ = relative; }
  /// Whether SetRelative means anything for this kind.
  virtual bool SupportsRelative() const { return false; }
  /// Turns the tween into a from-tween: the given value becomes the start (applied at once),
  /// the current value the end. False when this kind has no from form or already started.
  virtual bool MakeFrom(bool /*relative*/) { return false; }
  TweenCallbacks& callbacks() { return callbacks_; }
  void SetKey(TweenKey key) { key_ = key; }
  /// Marks the tween as a child of a sequence: only the sequence moves it from now on.
  void SetNested();

  // ---- commands
  /// Moves a playing root tween by `seconds` of its clock; completes and auto-kills at the end.
  void Advance(double seconds);
  /// Moves to `position` (delay included, clamped to the timeline), running callbacks when `fire`.
  void MoveTo(double position, bool fire);
  void Play();
  void Pause() { playing_ = false; }
  /// Back to the start (values included, delay again) and playing.
  void Restart();
  /// Jumps to the end value, runs OnUpdate, OnStepComplete and OnComplete; an endless tween
  /// ends after its current loop.
  void Complete();
  /// Moves to `seconds` after the delay (loops included); plays afterwards only with `andPlay`.
  void Goto(double seconds, bool andPlay);
  /// Silently back to the start values, as a sequence does to its children on a new loop.
  void Rewind();
  /// Marks the tween killed; OnKill runs when `notify`. The registry frees it later.
  void MarkKilled(bool notify);

  // ---- queries
  TweenKey key() const { return key_; }
  bool isSequence() const { return isSequence_; }
  bool killed() const { return killed_; }
  bool nested() const { return nested_; }
  bool started() const { return started_; }
  bool playing() const { return playing_ && !killed_; }
  bool complete() const { return complete_; }
  bool ignoresTimeScale() const { return ignoreTimeScale_; }
  bool relative() const { return relative_; }
  const TweenId& id() const { return id_; }
  const TweenTarget& target() const { return target_; }
  /// False when the target died: the tween must then be killed silently.
  virtual bool TargetAlive() const { return target_.IsAlive(); }
  float delay() const { return delay_; }
  /// Seconds of one loop.
  float loopDuration() const { return duration_; }
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  /// Seconds played after the delay: all loops, or only the current one.
  double Elapsed(bool includeLoops) const;
  /// Seconds of all loops (infinity when endless) or of one loop; the delay is not counted.
  double Duration(bool includeLoops) const;
  /// Delay plus all loops: the end of the timeline (infinity when endless).
  double FullDuration() const;
  int CompletedLoops() const { return completedLoops_; }
  /// Children of a sequence (none for a plain tween).
  virtual void CollectChildren(std::vector<Tween*>& /*out*/) const {}

 protected:
  /// Captures start values; runs once, when the tween first reaches the end of its delay.
  virtual void Startup() = 0;
  /// Shows loop `loop` at raw progress 0..1 of that loop (the ease is not applied yet).
  virtual void Render(int loop, float progress, bool fire) = 0;
  /// Shows the exact end of the timeline after `loops` loops.
  virtual void RenderEnd(int loops, bool fire) = 0;
  /// Silently shows the start values (sequences also rewind their children).
  virtual void RenderRewind() { Render(0, 0.0f, false); }
  void SetDuration(float seconds);
  /// Eased progress for raw `progress` of loop `loop`, mirrored on the backward loops of a yoyo.
  float EasedProgress(int loop, float progress) const;
  bool IsBackwardLoop(int loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }
  /// Seconds into the loop being rendered (exact, unlike progress times the duration).
  double loopTime() const { return loopTime_; }
  bool HasLinearEase() const { return !curve_ && ease_ == Ease::Linear; }
  /// Runs `callback`; false when the tween was killed or moved again inside it (stop there).
  bool Fire(const TweenCallback& callback, std::uint32_t serial);
  /// Counter of moves: a callback that moves or kills the tween makes the outer move stop.
  std::uint32_t serial() const { return serial_; }
  bool Aborted(std::uint32_t serial) const { return killed_ || serial != serial_; }

 private:
  void Finish(std::uint32_t serial, bool fire, bool wasComplete, int previousLoops, int endLoops);
  bool EnsureStarted(std::uint32_t serial, bool fire);
  void AutoKillIfComplete();

  TweenKey key_;
  TweenCallbacks callbacks_;
  TweenCurve curve_;
  TweenId id_;
  TweenTarget target_;
  double position_ = 0;  // seconds on the timeline, delay included
  double loopTime_ = 0;  // seconds into the current loop, for Render
  float delay_ = 0;
  float duration_ = 0;
  float overshoot_ = kDefaultOvershoot;
  int loops_ = 1;
  int completedLoops_ = 0;
  std::uint32_t serial_ = 0;
  Ease ease_ = Ease::OutQuad;
  LoopType loopType_ = LoopType::Restart;
  bool isSequence_ = false;
  bool ignoreTimeScale_ = false;
  bool autoKill_ = true;
  bool relative_ = false;
  bool nested_ = false;
  bool started_ = false;
  bool startFired_ = false;
  bool playing_ = true;
  bool complete_ = false;
  bool killed_ = false;
};

}  // namespace engine
