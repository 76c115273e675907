// Owner of every tween: slots with generations, the per-frame update pass and deferred frees.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Seedable random numbers for shakes; the same seed gives the same shakes on every platform.
class TweenRandom {
 public:
  explicit TweenRandom(std::uint64_t seed = kDefaultSeed) { Seed(seed); }
  void Seed(std::uint64_t seed) { state_ = seed ? seed : kDefaultSeed; }
  /// Uniform in [0, 1).
  float Next01();
  /// Uniform in [low, high).
  float Range(float low, float high) { return low + (high - low) * Next01(); }

  static constexpr std::uint64_t kDefaultSeed = 0x9E3779B97F4A7C15ull;

 private:
  std::uint64_t state_ = kDefaultSeed;
};

/// The tween store behind `Tweens` and the handles. Internal to the tween library.
///
/// Memory rule: a tween object is freed only when no tween code is on the stack (the `Busy`
/// depth is zero), so a callback may kill anything, itself included, without leaving a dangling
/// pointer in a caller. Children of a sequence are freed together with the sequence.
class TweenRegistry {
 public:
  static TweenRegistry& Instance();

  /// Marks tween code on the stack for its lifetime; the outermost one frees what was killed.
  class Busy {
   public:
    Busy();
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
  };

  /// Takes a new tween; it is first advanced by the next update pass that starts after this call.
  TweenKey Add(std::unique_ptr<Tween> tween);
  /// The tween of `key`, killed or not, or nullptr once freed.
  Tween* Find(TweenKey key) const;

  /// One update pass: advances every playing root tween by its clock's delta.
  void Update(float scaledSeconds, float unscaledSeconds);
  /// Kills every tween (roots and sequence children) that `match` accepts, completing it first
  /// when asked. Returns how many were killed.
  int Kill(const std::function<bool(const Tween&)>& match, bool complete);
  /// Whether a live tween (root or child) matches.
  bool Any(const std::function<bool(const Tween&)>& match) const;
  /// Root tweens that are playing (a delay still running counts).
  int TotalPlaying() const;
  /// Kills everything without callbacks, restores the configured capacity and the random seed.
  void Reset();
  /// Called when a tween is killed or nested, so the next flush compacts the root list.
  void RequestFlush() { flushRequested_ = true; }

  void SetCapacity(int tweens, int sequences);
  int tweenCapacity() const { return tweenCapacity_; }
  int sequenceCapacity() const { return sequenceCapacity_; }
  /// Tweens and sequences allocated (killed ones count until they are freed).
  int aliveTweens() const { return aliveTweens_; }
  int aliveSequences() const { return aliveSequences_; }

  TweenRandom& random() { return random_; }
  void SetRandomSeed(std::uint64_t seed);
  Ease defaultEase() const { return defaultEase_; }
  void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

 private:
  struct Slot {
    std::unique_ptr<Tween> tween;
    std::uint32_t generation = 1;
  };

  TweenRegistry() = default;
  void Flush();
  void Release(Tween& tween, std::vector<std::unique_ptr<Tween>>& out);
  void Grow(int& capacity, int alive, const char* what);

  static constexpr int kDefaultTweenCapacity = 200;
  static constexpr int kDefaultSequenceCapacity = 50;

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::uint32_t> roots_;  // slots of root tweens, in creation order
  TweenRandom random_;
  std::uint64_t seed_ = TweenRandom::kDefaultSeed;
  int busy_ = 0;
  int configuredTweens_ = kDefaultTweenCapacity;
  int configuredSequences_ = kDefaultSequenceCapacity;
  int tweenCapacity_ = kDefaultTweenCapacity;
  int sequenceCapacity_ = kDefaultSequenceCapacity;
  int aliveTweens_ = 0;
  int aliveSequences_ = 0;
  Ease defaultEase_ = Ease::OutQuad;
  bool flushRequested_ = false;
};

}  // namespace engine
