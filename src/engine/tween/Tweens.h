// Entry point of the tween library: makes tweens and sequences, runs them each frame, kills them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Transform;

/// Tweens animate a value from its current state to an end value over seconds of game time.
///
/// Making one: `Tweens::Move(transform, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete(...)`.
/// A new tween plays at once: the first update pass that starts after its creation advances it
/// by that frame's delta. Start values are read when the delay ends (From-tweens read theirs at
/// once). A completed tween sits exactly on its end value (for Yoyo loops: where the last loop
/// ends), whatever the ease; punches and shakes end exactly on their start value.
///
/// Targets: transform tweens keep a `Handle<Transform>` and their transform as target; a tween
/// whose target (an engine object, or a Trackable given to SetTarget) died is killed silently on
/// its next update, without callbacks. Getter/setter tweens reach nothing by themselves: give
/// them a target when the functions capture an object. Kill and IsTweening match the exact
/// target object (a transform tween is found by its Transform, not by its GameObject).
///
/// Mutation during an update pass (callbacks may create, kill or complete any tween, themselves
/// included): a tween created during the pass is first advanced by the next pass; a killed tween
/// is skipped for the rest of the pass and freed after it; Complete, Goto and Restart take
/// effect inside the call, running their callbacks there. A tween that a callback moved or
/// killed runs none of the callbacks left from the interrupted step.
///
/// Sequences and fade/colour kinds: sprite, image, text and canvas-group tweens are meant to be
/// `To<Color>` / `To<float>` with the component as target; add named helpers beside these.
class Tweens {
 public:
  // ---- transform tweens (the transform is the target)
  /// World position to `end`.
  static TweenHandle Move(Transform& transform, glm::vec3 end, float duration);
  static TweenHandle LocalMove(Transform& transform, glm::vec3 end, float duration);
  /// One world axis; the other axes stay free for other tweens.
  static TweenHandle MoveX(Transform& transform, float end, float duration);
  static TweenHandle MoveY(Transform& transform, float end, float duration);
  static TweenHandle MoveZ(Transform& transform, float end, float duration);
  static TweenHandle LocalMoveX(Transform& transform, float end, float duration);
  static TweenHandle LocalMoveY(Transform& transform, float end, float duration);
  static TweenHandle LocalMoveZ(Transform& transform, float end, float duration);
  /// Local scale to `end` on every axis, or to a vector.
  static TweenHandle Scale(Transform& transform, float end, float duration);
  static TweenHandle Scale(Transform& transform, glm::vec3 end, float duration);
  /// World rotation to Euler angles `eulerEnd` (degrees), each axis the short way round;
  /// with SetRelative `eulerEnd` is added as is (360 turns once).
  static TweenHandle Rotate(Transform& transform, glm::vec3 eulerEnd, float duration);
  static TweenHandle LocalRotate(Transform& transform, glm::vec3 eulerEnd, float duration);
  /// Turns the local rotation by `eulerBy` degrees about its own axes (full turns included).
  static TweenHandle LocalRotateBy(Transform& transform, glm::vec3 eulerBy, float duration);
  /// Local position/scale/rotation (Euler degrees) punched along `punch` and back, see OffsetTween.
  static TweenHandle PunchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                                   float elasticity = 1.0f);
  static TweenHandle PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                                float elasticity = 1.0f);
  static TweenHandle PunchRotation(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                                   float elasticity = 1.0f);
  /// Local position/rotation/scale shaken within `strength` (per axis for the vector form),
  /// `vibrato` jolts per second, `randomness` 0..180 degrees of direction change, fading out.
  /// Random numbers come from Tweens::SetRandomSeed.
  static TweenHandle ShakePosition(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                                   float randomness = 90.0f, bool fadeOut = true);
  static TweenHandle ShakePosition(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                                   float randomness = 90.0f, bool fadeOut = true);
  static TweenHandle ShakeRotation(Transform& transform, float duration, float strength = 90.0f, int vibrato = 10,
                                   float randomness = 90.0f, bool fadeOut = true);
  static TweenHandle ShakeRotation(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                                   float randomness = 90.0f, bool fadeOut = true);
  static TweenHandle ShakeScale(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                                float randomness = 90.0f, bool fadeOut = true);
  static TweenHandle ShakeScale(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                                float randomness = 90.0f, bool fadeOut = true);
  /// World position to `end` in `numJumps` hops of `jumpPower` height (world units, along +y).
  static TweenHandle Jump(Transform& transform, glm::vec3 end, float jumpPower, int numJumps, float duration);

  // ---- any value
  /// Tweens what `getter` reads to `end`, writing through `setter`. T is deduced from `end`:
  /// float, int (rounded), glm::vec2, glm::vec3, glm::vec4, engine::Color.
  template <class T>
  static TweenHandle To(std::type_identity_t<std::function<T()>> getter,
                        std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
    return Add(std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
  }
  /// An empty sequence to build with Append/Join/Insert.
  static SequenceHandle Sequence();
  /// Runs `callback` after `seconds` (scaled time unless `ignoreTimeScale`).
  static TweenHandle DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale = false);

  // ---- frame
  /// One update pass with this frame's deltas; the main loop calls it in FramePhase::AfterUpdate.
  static void Update();
  /// One update pass with explicit deltas (seconds), for tools and benchmarks.
  static void Update(float scaledSeconds, float unscaledSeconds);
  /// Kills every tween without callbacks; capacity back to the configured one, random seed reapplied.
  static void Reset();

  // ---- global control
  /// Kills every tween (and sequence child) whose target is `target`; with `complete` they
  /// first jump to their end values and run OnComplete. Returns how many were killed.
  template <class T>
  static int Kill(const T* target, bool complete = false) {
    return KillTarget(TweenTarget::Of(target), complete);
  }
  static int KillById(int id, bool complete = false);
  static int KillById(std::string_view id, bool complete = false);
  static int KillAll(bool complete = false);
  /// Whether a live tween has `target` as target.
  template <class T>
  static bool IsTweening(const T* target) {
    return IsTweeningTarget(TweenTarget::Of(target));
  }
  /// Root tweens and sequences that are playing (including those in their delay).
  static int TotalPlaying();

  // ---- settings
  /// Expected number of live tweens and sequences (defaults 200 and 50). More may live: the
  /// capacity then doubles, with one log line naming the new capacity.
  static void SetCapacity(int tweens, int sequences);
  static int TweenCapacity();
  static int SequenceCapacity();
  /// Seed of the shake randomness (kept across Reset).
  static void SetRandomSeed(std::uint64_t seed);
  /// Ease given to new tweens (not sequences). Default OutQuad.
  static void SetDefaultEase(Ease ease);
  static Ease DefaultEase();

 private:
  static TweenHandle Add(std::unique_ptr<Tween> tween);
  static int KillTarget(const TweenTarget& target, bool complete);
  static bool IsTweeningTarget(const TweenTarget& target);
};

}  // namespace engine
