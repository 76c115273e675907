// Tween slots, the update pass and the deferred frees.
#include "engine/tween/TweenRegistry.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// The state must not be zero, since the shifts and xors would then yield zero for ever; Seed keeps
// this rule by swapping 0 for kDefaultSeed.
float TweenRandom::Next01() {
  // xorshift64*: small, fast and identical everywhere (std distributions are not).
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  const std::uint64_t r = state_ * 0x2545F4914F6CDD1Dull;
  // The shift keeps the top 24 of 64 bits, which a float holds exactly. The largest result is
  // 16777215 / 16777216, so rounding cannot reach 1.
  return static_cast<float>(r >> 40) / static_cast<float>(1u << 24);
}

TweenRegistry& TweenRegistry::Instance() {
  static TweenRegistry* registry = new TweenRegistry();  // lives for the whole process
  return *registry;
}

TweenRegistry::Busy::Busy() { ++Instance().busy_; }

TweenRegistry::Busy::~Busy() {
  TweenRegistry& r = Instance();
  // The count drops first, so an inner guard (2 to 1) frees nothing and only the outermost one (1
  // to 0) flushes.
  if (--r.busy_ == 0 && r.flushRequested_) r.Flush();
}

TweenKey TweenRegistry::Add(std::unique_ptr<Tween> tween) {
  if (!tween) return {};
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  // A reused slot carries the generation that Release raised. If slot 3 was freed at generation 1,
  // the new key is {3, 2} and old handles with {3, 1} find nothing.
  const TweenKey key{index, slot.generation};
  tween->SetKey(key);
  // Read before the move below, which leaves `tween` null.
  const bool isSequence = tween->isSequence();
  slot.tween = std::move(tween);
  roots_.push_back(index);
  // Growing reserves the slot vector: no Slot reference may be held past this point.
  if (isSequence) {
    if (++aliveSequences_ > sequenceCapacity_) Grow(sequenceCapacity_, aliveSequences_, "sequences");
  } else {
    if (++aliveTweens_ > tweenCapacity_) Grow(tweenCapacity_, aliveTweens_, "tweens");
  }
  return key;
}

// `capacity` refers to one of the two capacity members, so the reserves below already see the new
// value. It doubles until it fits: 50 with 201 alive goes to 100, 200, then 400.
void TweenRegistry::Grow(int& capacity, int alive, const char* what) {
  while (capacity < alive) capacity = std::max(1, capacity * 2);
  slots_.reserve(static_cast<std::size_t>(tweenCapacity_) + sequenceCapacity_);
  roots_.reserve(static_cast<std::size_t>(tweenCapacity_) + sequenceCapacity_);
  Log::Info("Tweens: more " + std::string(what) + " alive than the capacity; capacity grown to " +
            std::to_string(capacity) + " " + what);
}

Tween* TweenRegistry::Find(TweenKey key) const {
  if (key.IsNone() || key.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[key.index];
  return slot.generation == key.generation ? slot.tween.get() : nullptr;
}

void TweenRegistry::Update(float scaledSeconds, float unscaledSeconds) {
  Busy busy;
  // The count is read once: tweens created during the pass are first advanced by the next one.
  const std::size_t count = roots_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The slot is looked up by index on each step because a callback may add tweens and reallocate
    // both vectors. Entries do not shift meanwhile, since the guard keeps Flush from compacting
    // roots_.
    Tween* t = slots_[roots_[i]].tween.get();
    if (!t || t->killed() || t->nested() || !t->playing()) continue;
    if (!t->TargetAlive()) {
      t->MarkKilled(false);  // no callback may reach a dead target
      continue;
    }
    t->Advance(t->ignoresTimeScale() ? unscaledSeconds : scaledSeconds);
  }
}

int TweenRegistry::Kill(const std::function<bool(const Tween&)>& match, bool complete) {
  Busy busy;
  // Keys first: callbacks run below may create or kill tweens; only those alive now are considered.
  std::vector<TweenKey> keys;
  // `match` runs while slots_ is being iterated, so it must not create tweens.
  for (const Slot& slot : slots_)
    if (slot.tween && !slot.tween->killed() && match(*slot.tween)) keys.push_back(slot.tween->key());
  int killed = 0;
  for (TweenKey key : keys) {
    Tween* t = Find(key);
    // A callback of an earlier match may have killed this one; it is then skipped and not counted.
    // If A's OnComplete kills B, the result is 1 for the two matches.
    if (!t || t->killed()) continue;
    if (complete && t->TargetAlive()) t->Complete();
    // The target is checked again because the completion callbacks may have destroyed it.
    t->MarkKilled(t->TargetAlive());
    ++killed;
  }
  return killed;
}

bool TweenRegistry::Any(const std::function<bool(const Tween&)>& match) const {
  for (const Slot& slot : slots_)
    if (slot.tween && !slot.tween->killed() && match(*slot.tween)) return true;
  return false;
}

int TweenRegistry::TotalPlaying() const {
  int n = 0;
  for (std::uint32_t index : roots_) {
    const Tween* t = slots_[index].tween.get();
    // A tween nested since the last flush is still listed in roots_, hence the nested() test.
    if (t && !t->nested() && t->playing()) ++n;
  }
  return n;
}

void TweenRegistry::Release(Tween& tween, std::vector<std::unique_ptr<Tween>>& out) {
  std::vector<Tween*> children;
  tween.CollectChildren(children);
  // Children go first, while the sequence can still list them. Objects are moved to `out`, not
  // destroyed, so no captured destructor runs while the slots and roots are half updated.
  for (Tween* child : children) Release(*child, out);
  Slot& slot = slots_[tween.key().index];
  if (tween.isSequence()) {
    --aliveSequences_;
  } else {
    --aliveTweens_;
  }
  // Raising the generation cuts off old keys at once. On wrap-around it skips 0, which IsNone
  // reserves for "no tween".
  if (++slot.generation == 0) slot.generation = 1;
  freeSlots_.push_back(tween.key().index);
  out.push_back(std::move(slot.tween));
}

void TweenRegistry::Flush() {
  // Destroying a tween destroys its callbacks, whose captures may run tween code: stay busy.
  ++busy_;
  while (flushRequested_) {
    flushRequested_ = false;
    std::vector<std::unique_ptr<Tween>> doomed;
    std::size_t w = 0;
    for (std::size_t r = 0; r < roots_.size(); ++r) {
      Tween* t = slots_[roots_[r]].tween.get();
      if (!t) continue;
      // This test must precede killed(): a killed child freed on its own would leave its sequence
      // with a dangling pointer.
      if (t->nested()) continue;  // now owned by its sequence
      if (t->killed()) {
        Release(*t, doomed);
        continue;
      }
      roots_[w++] = roots_[r];
    }
    roots_.resize(w);
    // Destruction waits until roots_ is consistent, because captures may add or kill tweens here.
    // A kill requests another flush, which the loop then handles.
    doomed.clear();
  }
  --busy_;
}

void TweenRegistry::Reset() {
  {
    // The inner scope ends the guard before the capacities are restored, so the killed tweens are
    // already freed by then unless an outer guard is active.
    Busy busy;
    for (Slot& slot : slots_)
      if (slot.tween) slot.tween->MarkKilled(false);
  }
  tweenCapacity_ = configuredTweens_;
  sequenceCapacity_ = configuredSequences_;
  random_.Seed(seed_);
}

void TweenRegistry::SetCapacity(int tweens, int sequences) {
  // The configured values are kept apart from the working ones, so Reset can undo growth: 200
  // grown to 400 returns to 200.
  configuredTweens_ = tweenCapacity_ = std::max(1, tweens);
  configuredSequences_ = sequenceCapacity_ = std::max(1, sequences);
  slots_.reserve(static_cast<std::size_t>(tweenCapacity_) + sequenceCapacity_);
  roots_.reserve(static_cast<std::size_t>(tweenCapacity_) + sequenceCapacity_);
  if (aliveTweens_ > tweenCapacity_) Grow(tweenCapacity_, aliveTweens_, "tweens");
  if (aliveSequences_ > sequenceCapacity_) Grow(sequenceCapacity_, aliveSequences_, "sequences");
}

void TweenRegistry::SetRandomSeed(std::uint64_t seed) {
  // The seed is stored so that Reset can replay the same random sequence.
  seed_ = seed;
  random_.Seed(seed);
}

}  // namespace engine
