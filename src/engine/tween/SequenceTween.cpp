// Sequence timeline sweeps: children moved in start order, callbacks crossed, loops rewound.
#include "engine/tween/SequenceTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// Plays child tweens and callbacks as one timeline. The builders keep the items sorted by start
// time and stretch the duration until the sequence starts. Render and RenderEnd then turn a loop
// and its progress into a local time, RenderTo finishes the loops in between, and Sweep moves the
// children and fires the callbacks that were crossed. sweepLoop_, sweepPosition_ and atLoopStart_
// record where the playhead stopped, so the next sweep continues from there.
SequenceTween::SequenceTween() : Tween(true) { SetEase(Ease::Linear); }

void SequenceTween::Place(Item item) {
  auto at =
      std::upper_bound(items_.begin(), items_.end(), item.start, [](float s, const Item& i) { return s < i.start; });
  lastStart_ = item.start;
  // Start and length must be read before the item is moved into the list. The maximum keeps the
  // duration when an item fits inside: a 1 s child at 2 leaves a 5 s sequence at 5 s.
  SetDuration(std::max(loopDuration(), item.start + item.length));
  items_.insert(at, std::move(item));
}

bool SequenceTween::Insert(float atTime, Tween& child) {
  if (IsLocked()) return false;
  // Written as a negated comparison so that NaN is caught along with negative times.
  if (!(atTime >= 0) || !std::isfinite(atTime)) atTime = 0;
  // An endless child with a nonzero duration has an infinite FullDuration, which cannot serve as
  // an item length or extend the sequence.
  if (child.loops() < 0) {
    Log::Warning("Tweens: an endless tween cannot be placed in a sequence; it plays one loop");
    child.SetLoops(1, child.loopType());
  }
  child.SetNested();
  Place(Item{atTime, static_cast<float>(child.FullDuration()), &child, nullptr});
  return true;
}

bool SequenceTween::Append(Tween& child) { return Insert(loopDuration(), child); }

bool SequenceTween::Join(Tween& child) { return Insert(lastStart_, child); }

bool SequenceTween::AppendInterval(float seconds) {
  if (IsLocked()) return false;
  if (!(seconds >= 0) || !std::isfinite(seconds)) seconds = 0;
  // Join then lines up with the interval: after a 2 s child and a 1 s interval, Join places at 2
  // and Append at 3.
  lastStart_ = loopDuration();
  SetDuration(loopDuration() + seconds);
  return true;
}

bool SequenceTween::PrependInterval(float seconds) {
  if (IsLocked()) return false;
  if (!(seconds >= 0) || !std::isfinite(seconds)) seconds = 0;
  // Shifting all items by the same amount keeps the list sorted, so nothing has to be placed
  // again.
  for (Item& item : items_) item.start += seconds;
  lastStart_ += seconds;
  SetDuration(loopDuration() + seconds);
  return true;
}

bool SequenceTween::AppendCallback(TweenCallback callback) {
  return InsertCallback(loopDuration(), std::move(callback));
}

bool SequenceTween::InsertCallback(float atTime, TweenCallback callback) {
  if (IsLocked()) return false;
  if (!(atTime >= 0) || !std::isfinite(atTime)) atTime = 0;
  Place(Item{atTime, 0.0f, nullptr, std::move(callback)});
  return true;
}

void SequenceTween::CollectChildren(std::vector<Tween*>& out) const {
  for (const Item& item : items_)
    if (item.tween) out.push_back(item.tween);
}

void SequenceTween::Startup() {
  sweepLoop_ = 0;
  sweepPosition_ = 0;
  atLoopStart_ = true;
}

void SequenceTween::Render(int loop, float progress, bool fire) {
  // Linear time is taken as is, so children and callbacks placed at round times are hit exactly.
  float local = loopDuration() * EasedProgress(loop, progress);
  if (HasLinearEase()) {
    const float t = static_cast<float>(loopTime());
    local = IsForward(loop) ? t : loopDuration() - t;
  }
  RenderTo(loop, local, fire);
}

void SequenceTween::RenderEnd(int loops, bool fire) {
  // A Yoyo of 2 loops has last = 1, a backward loop, so it ends at local time 0.
  const int last = std::max(loops, 1) - 1;
  RenderTo(last, IsForward(last) ? loopDuration() : 0.0f, fire);
}

void SequenceTween::RenderRewind() {
  RewindChildren();
  sweepLoop_ = 0;
  sweepPosition_ = 0;
  atLoopStart_ = true;
}

void SequenceTween::RewindChildren() {
  // Latest first, so a property animated by several children ends on the earliest start value.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it)
    if (it->tween && it->tween->started()) it->tween->Rewind();
}

void SequenceTween::RenderTo(int loop, float local, bool fire) {
  // Callbacks and children may move or rewind this sequence, which raises the serial; the value
  // taken here lets the outdated run notice and stop.
  const std::uint32_t s = serial();
  // Moving back from loop 3 to loop 1 rewinds everything, then replays loop 0 and the start of
  // loop 1 without callbacks.
  if (loop < sweepLoop_) {
    RenderRewind();
    fire = false;
  }
  while (sweepLoop_ < loop) {
    const float end = IsForward(sweepLoop_) ? loopDuration() : 0.0f;
    if (!Sweep(sweepPosition_, end, fire, atLoopStart_)) return;
    ++sweepLoop_;
    if (loopType() == LoopType::Yoyo) {
      sweepPosition_ = end;
      // The sweep just finished already ran callbacks at the turning point, so the next loop must
      // not include its starting point again.
      atLoopStart_ = false;
    } else {
      RewindChildren();
      if (Aborted(s)) return;
      sweepPosition_ = 0;
      atLoopStart_ = true;
    }
  }
  Sweep(sweepPosition_, local, fire, atLoopStart_);
}

bool SequenceTween::Sweep(float from, float to, bool fire, bool inclusive) {
  const std::uint32_t s = serial();
  const bool forward = to >= from;
  const std::size_t n = items_.size();
  for (std::size_t k = 0; k < n; ++k) {
    // Backward sweeps visit the items in reverse, so children are undone in the opposite order to
    // that in which they were played.
    Item& item = items_[forward ? k : n - 1 - k];
    if (item.tween) {
      Tween& child = *item.tween;
      if (child.killed()) continue;
      if (!child.TargetAlive()) {
        child.MarkKilled(false);
        continue;
      }
      const float end = item.start + item.length;
      // The test is for overlap, so a child jumped over in one step is still moved. For a child at
      // 1 lasting 0.5, a sweep from 0 to 3 calls MoveTo(2), which clamps to the child's end.
      const bool touched = forward ? (item.start <= to && end >= from) : (item.start <= from && end >= to);
      if (!touched) continue;
      child.MoveTo(static_cast<double>(to) - item.start, fire);
    } else {
      // The starting point is normally excluded and the end included, so a callback at 1 runs once
      // across sweeps 0 to 1 and 1 to 2.
      const bool crossed = forward ? (item.start <= to && (item.start > from || (inclusive && item.start == from)))
                                   : (item.start >= to && item.start < from);
      if (!crossed) continue;
      // Recorded before the call: a callback that moves the sequence again continues from here.
      sweepPosition_ = item.start;
      atLoopStart_ = false;
      if (fire && !Fire(item.callback, s)) return false;
    }
    if (Aborted(s)) return false;
  }
  sweepPosition_ = to;
  if (forward) atLoopStart_ = false;  // callbacks at the loop's start have had their turn
  return true;
}

}  // namespace engine
