// Tween timeline: delay, loops, completion and the callback order.
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenRegistry.h"

namespace engine {
namespace {

// Runs a tween along a timeline made of a delay followed by its loops. MoveTo turns a position
// into a loop and a progress for Render, or hands over to Finish at the end; Advance, Goto and
// Complete build on these two. State is updated before the matching callbacks run, and each move
// takes a new serial_ so that an older step can stop when a callback has moved the tween. Killing
// marks the tween and asks the registry for a flush.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

float SafeSeconds(float seconds, const char* what) {
  if (std::isfinite(seconds) && seconds >= 0) return seconds;
  Log::Warning(std::string("Tween: ") + what + " must be a finite number of seconds >= 0; using 0");
  return 0.0f;
}

}  // namespace

bool TweenTarget::Matches(const TweenTarget& other) const {
  if (!IsSet() || !other.IsSet()) return false;
  // If either side holds an object, only the objects are compared; equal addresses count just when
  // neither side has one.
  if (!object_.IsNone() || !other.object_.IsNone()) return object_ == other.object_;
  return address_ == other.address_;
}

void Tween::SetDelay(float seconds) { delay_ = SafeSeconds(seconds, "delay"); }

void Tween::SetDuration(float seconds) { duration_ = SafeSeconds(seconds, "duration"); }

void Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : std::max(loops, 1);
  loopType_ = type;
}

void Tween::SetEase(Ease ease, float overshoot) {
  ease_ = ease;
  overshoot_ = overshoot;
  // EasedProgress prefers a curve over the ease, so a leftover curve would hide the new setting.
  curve_ = nullptr;
}

void Tween::SetNested() {
  nested_ = true;
  TweenRegistry::Instance().RequestFlush();
}

double Tween::FullDuration() const {
  // An endless tween without duration has no loops to play through, so it ends as soon as its
  // delay is over.
  if (loops_ < 0) return duration_ > 0 ? kInfinity : delay_;
  return delay_ + static_cast<double>(duration_) * loops_;
}

double Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return duration_;
  return FullDuration() - delay_;
}

double Tween::Elapsed(bool includeLoops) const {
  const double t = std::max(0.0, position_ - delay_);
  if (includeLoops || duration_ <= 0) return t;
  // On completion completedLoops_ already counts the last loop: for three 1 s loops the
  // subtraction below would give 3 - 3 = 0 and not 1.
  if (complete_) return duration_;
  return t - static_cast<double>(duration_) * completedLoops_;
}

float Tween::EasedProgress(int loop, float progress) const {
  const float u = IsBackwardLoop(loop) ? 1.0f - progress : progress;
  return curve_ ? curve_(u) : EaseValue(ease_, u, overshoot_);
}

bool Tween::Fire(const TweenCallback& callback, std::uint32_t serial) {
  if (callback) {
    // A copy: the callback may replace itself or kill this tween while it runs.
    TweenCallback run = callback;
    // Exceptions are logged and go no further, so the rest of the step and its other callbacks
    // still run.
    try {
      run();
    } catch (const std::exception& e) {
      Log::Error(std::string("Tween: a callback threw: ") + e.what());
    } catch (...) {
      Log::Error("Tween: a callback threw a non-standard exception");
    }
  }
  return !Aborted(serial);
}

bool Tween::EnsureStarted(std::uint32_t serial, bool fire) {
  // Rewind leaves started_ and startFired_ set, so a restarted tween keeps its captured start
  // values and does not repeat onStart.
  if (!started_) {
    started_ = true;
    Startup();
  }
  // A silent move can start the tween without callbacks; the first move that fires makes up for
  // them here.
  if (fire && !startFired_) {
    startFired_ = true;
    if (!Fire(callbacks_.onStart, serial)) return false;
    if (!Fire(callbacks_.onPlay, serial)) return false;
  }
  return true;
}

void Tween::MoveTo(double position, bool fire) {
  if (killed_) return;
  const double full = FullDuration();
  if (!(position >= 0)) position = 0;
  if (position > full) position = full;
  // The started_ test lets the very first move through even when it goes to position 0, where
  // position_ already is.
  if (started_ && position == position_) return;
  const std::uint32_t serial = ++serial_;
  const bool wasComplete = complete_;
  const int previousLoops = completedLoops_;
  position_ = position;
  if (position < delay_) {
    complete_ = false;
    completedLoops_ = 0;
    if (started_) RenderRewind();  // moved back into the delay: show the start
    return;
  }
  if (!EnsureStarted(serial, fire)) return;
  if (position >= full) {
    Finish(serial, fire, wasComplete, previousLoops, loops_ > 0 ? loops_ : 1);
    return;
  }
  const double t = position - delay_;
  int loop = 0;
  float progress = 1.0f;
  loopTime_ = duration_;
  if (duration_ > 0) {
    const double whole = std::floor(t / duration_);
    // The cap keeps the cast within int range when an endless tween has run for a huge number of
    // loops.
    loop = static_cast<int>(std::min(whole, 2.0e9));
    if (loops_ > 0) loop = std::min(loop, loops_ - 1);
    // With delay 1, duration 2, 3 loops and position 4.5, t is 3.5, so loop is 1, loopTime_ is 1.5
    // and progress is 0.75.
    loopTime_ = std::clamp(t - static_cast<double>(duration_) * loop, 0.0, static_cast<double>(duration_));
    progress = static_cast<float>(loopTime_ / duration_);
  }
  complete_ = false;
  completedLoops_ = loop;
  Render(loop, progress, fire);
  if (Aborted(serial) || !fire) return;
  if (!Fire(callbacks_.onUpdate, serial)) return;
  // A large step can finish several loops, and each gets its own call; moving backwards gives
  // none.
  for (int i = previousLoops; i < loop; ++i)
    if (!Fire(callbacks_.onStepComplete, serial)) return;
}

void Tween::Finish(std::uint32_t serial, bool fire, bool wasComplete, int previousLoops, int endLoops) {
  completedLoops_ = endLoops;
  // Set before the callbacks run, so a Complete or Play called from one of them returns at once.
  complete_ = true;
  playing_ = false;
  RenderEnd(endLoops, fire);
  if (Aborted(serial) || !fire) return;
  if (!Fire(callbacks_.onUpdate, serial)) return;
  for (int i = previousLoops; i < endLoops; ++i)
    if (!Fire(callbacks_.onStepComplete, serial)) return;
  if (!wasComplete) Fire(callbacks_.onComplete, serial);
}

void Tween::AutoKillIfComplete() {
  // A nested tween is kept because its sequence may rewind it and play it again.
  if (complete_ && autoKill_ && !nested_) MarkKilled(true);
}

void Tween::Advance(double seconds) {
  if (!playing() || complete_) return;
  MoveTo(position_ + seconds, true);
  AutoKillIfComplete();
}

void Tween::Play() {
  if (killed_ || complete_ || playing_) return;
  playing_ = true;
  // Before the first start EnsureStarted is the one to fire onPlay, so firing here as well would
  // report it twice.
  if (startFired_) Fire(callbacks_.onPlay, serial_);
}

void Tween::Restart() {
  if (killed_) return;
  Rewind();
  playing_ = true;
}

void Tween::Rewind() {
  if (killed_) return;
  // Raising the serial makes a step that is still running, such as one whose callback called
  // Rewind, stop after that callback.
  ++serial_;
  if (started_) RenderRewind();
  position_ = 0;
  completedLoops_ = 0;
  complete_ = false;
}

void Tween::Complete() {
  // Already complete: nothing to do, and a Complete called from the finishing step's own
  // callbacks must not cut off the OnComplete still to come.
  if (killed_ || complete_) return;
  if (loops_ > 0 || duration_ <= 0) {
    MoveTo(FullDuration(), true);
  } else {
    // Endless: end after the loop that is playing now.
    const std::uint32_t serial = ++serial_;
    // With 4 loops completed, the tween finishes as if it had 5, so onStepComplete runs once for
    // the loop in progress.
    const int previousLoops = completedLoops_;
    position_ = std::max(position_, static_cast<double>(delay_));
    if (!EnsureStarted(serial, true)) return;
    Finish(serial, true, false, previousLoops, previousLoops + 1);
  }
  playing_ = false;
  AutoKillIfComplete();
}

void Tween::Goto(double seconds, bool andPlay) {
  if (killed_) return;
  MoveTo(delay_ + std::max(0.0, seconds), true);
  // A callback fired during MoveTo may have killed the tween, and playing_ must then stay false.
  if (killed_) return;
  playing_ = andPlay && !complete_;
  AutoKillIfComplete();
}

void Tween::MarkKilled(bool notify) {
  if (killed_) return;
  // Set before onKill runs, so killing the tween again from that callback has no effect.
  killed_ = true;
  playing_ = false;
  TweenRegistry::Instance().RequestFlush();
  if (notify) Fire(callbacks_.onKill, serial_);
}

}  // namespace engine
