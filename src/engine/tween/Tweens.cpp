// Tween factories for transforms and values, and the global controls.
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/OffsetTween.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenRegistry.h"

namespace engine {
namespace {

/// Waits for its duration and animates nothing: the body of DelayedCall.
class IntervalTween final : public Tween {
 public:
  // The wait lives entirely in the duration. The base class counts it down, and the callback
  // stored by DelayedCall supplies the effect at the end.
  explicit IntervalTween(float seconds) : Tween(false) { SetDuration(seconds); }

 protected:
  // The three hooks stay empty because there is no start value to read and no value to write.
  void Startup() override {}
  void Render(int, float, bool) override {}
  void RenderEnd(int, bool) override {}
};

// The numbers index glm::vec3 components in AxisTween, so they must stay 0, 1 and 2 in x, y, z
// order.
enum class Axis { X = 0, Y = 1, Z = 2 };

// Builds a value tween whose getter and setter look the transform up again on each call. It is not
// registered yet: the caller may still configure it and must then pass it to Tweens::Add. The
// concrete type is returned so that Rotate and LocalRotate can reach SetShortestAngles.
template <class T>
std::unique_ptr<ValueTween<T>> TransformTween(Transform& transform, std::function<T(Transform&)> get,
                                              std::function<void(Transform&, T)> set, T end, float duration) {
  // Both functions capture this handle, not the reference, which would dangle once the transform
  // is destroyed. With the transform gone, the getter yields T{} and the setter writes nothing.
  Handle<Transform> h(transform);
  auto tween = std::make_unique<ValueTween<T>>(
      [h, get] {
        Transform* t = h.Get();
        return t ? get(*t) : T{};
      },
      [h, set](T v) {
        if (Transform* t = h.Get()) set(*t, v);
      },
      end, duration);
  // The target lets Kill and IsTweening find the tween by its transform, and ends the tween when
  // the transform dies.
  tween->SetTarget(TweenTarget::Of(&transform));
  return tween;
}

// Tweens one component in local or world space. The flag and index are captured by value because
// the functions run long after this call has returned.
std::unique_ptr<ValueTween<float>> AxisTween(Transform& transform, Axis axis, bool local, float end, float duration) {
  const int i = static_cast<int>(axis);
  return TransformTween<float>(
      transform, [i, local](Transform& t) { return local ? t.localPosition()[i] : t.position()[i]; },
      [i, local](Transform& t, float v) {
        // The whole vector is read afresh on each write and only one component replaced. A MoveX
        // to 5 on an object that another tween has meanwhile put at (1, 3, 0) writes (5, 3, 0) at
        // its end, so the y movement survives.
        glm::vec3 p = local ? t.localPosition() : t.position();
        p[i] = v;
        if (local) {
          t.SetLocalPosition(p);
        } else {
          t.SetPosition(p);
        }
      },
      end, duration);
}

}  // namespace

// Common last step of the factories here, except for shakes and sequences: gives the tween the
// default ease, hands its ownership to the registry and wraps the result in a handle. The pointer
// must not be null, as it is dereferenced at once.
TweenHandle Tweens::Add(std::unique_ptr<Tween> tween) {
  // The ease is set before the handle exists, so a SetEase chained by the caller comes later and
  // wins.
  if (!tween->isSequence()) tween->SetEase(TweenRegistry::Instance().defaultEase());
  return TweenHandle(TweenRegistry::Instance().Add(std::move(tween)));
}

// Position is read and written in world space, so the end point does not depend on the parent.
TweenHandle Tweens::Move(Transform& transform, glm::vec3 end, float duration) {
  return Add(TransformTween<glm::vec3>(
      transform, [](Transform& t) { return t.position(); }, [](Transform& t, glm::vec3 v) { t.SetPosition(v); }, end,
      duration));
}

// Same as Move but relative to the parent, so the object keeps following a parent that moves
// meanwhile.
TweenHandle Tweens::LocalMove(Transform& transform, glm::vec3 end, float duration) {
  return Add(TransformTween<glm::vec3>(
      transform, [](Transform& t) { return t.localPosition(); },
      [](Transform& t, glm::vec3 v) { t.SetLocalPosition(v); }, end, duration));
}

// The single-axis forms differ only in the axis and the space flag given to AxisTween. Two of them
// on different axes of one transform can run together.
TweenHandle Tweens::MoveX(Transform& transform, float end, float duration) {
  return Add(AxisTween(transform, Axis::X, false, end, duration));
}
TweenHandle Tweens::MoveY(Transform& transform, float end, float duration) {
  return Add(AxisTween(transform, Axis::Y, false, end, duration));
}
TweenHandle Tweens::MoveZ(Transform& transform, float end, float duration) {
  return Add(AxisTween(transform, Axis::Z, false, end, duration));
}
// True selects the local position for both the read and the write.
TweenHandle Tweens::LocalMoveX(Transform& transform, float end, float duration) {
  return Add(AxisTween(transform, Axis::X, true, end, duration));
}
TweenHandle Tweens::LocalMoveY(Transform& transform, float end, float duration) {
  return Add(AxisTween(transform, Axis::Y, true, end, duration));
}
TweenHandle Tweens::LocalMoveZ(Transform& transform, float end, float duration) {
  return Add(AxisTween(transform, Axis::Z, true, end, duration));
}

TweenHandle Tweens::Scale(Transform& transform, float end, float duration) {
  // Spreads the number over the three axes, so 2 becomes (2, 2, 2), and an unevenly scaled object
  // ends up even.
  return Scale(transform, glm::vec3(end), duration);
}

TweenHandle Tweens::Scale(Transform& transform, glm::vec3 end, float duration) {
  return Add(TransformTween<glm::vec3>(
      transform, [](Transform& t) { return t.localScale(); }, [](Transform& t, glm::vec3 v) { t.SetLocalScale(v); },
      end, duration));
}

// Interpolates the Euler angles per axis and rebuilds a quaternion on each write.
TweenHandle Tweens::Rotate(Transform& transform, glm::vec3 eulerEnd, float duration) {
  auto tween = TransformTween<glm::vec3>(
      transform, [](Transform& t) { return t.eulerAngles(); },
      [](Transform& t, glm::vec3 v) { t.SetRotation(math::Euler(v)); }, eulerEnd, duration);
  // Must be set before the tween starts, since the change is computed then. From 350 to 10 degrees
  // the plain difference is -340, which wraps to +20, so the object turns 20 degrees forward.
  tween->SetShortestAngles(true);
  return Add(std::move(tween));
}

TweenHandle Tweens::LocalRotate(Transform& transform, glm::vec3 eulerEnd, float duration) {
  auto tween = TransformTween<glm::vec3>(
      transform, [](Transform& t) { return t.localEulerAngles(); },
      [](Transform& t, glm::vec3 v) { t.SetLocalRotation(math::Euler(v)); }, eulerEnd, duration);
  // As in Rotate, each axis turns at most 180 degrees; LocalRotateBy is the one to use for full
  // turns.
  tween->SetShortestAngles(true);
  return Add(std::move(tween));
}

TweenHandle Tweens::LocalRotateBy(Transform& transform, glm::vec3 eulerBy, float duration) {
  // The tweened value is the turn so far (0 to eulerBy); the rotation it is applied to is read
  // when the tween starts, which is when the value's getter runs.
  auto start = std::make_shared<glm::quat>(1, 0, 0, 0);
  // The getter and setter share the start rotation through the shared pointer, which both keep
  // alive. The shortest way is left off, so a turn of 720 degrees stays two full turns.
  // Multiplying the turn on the right applies it about the object's own axes.
  return Add(TransformTween<glm::vec3>(
      transform,
      [start](Transform& t) {
        *start = t.localRotation();
        // The turn begins at zero whatever the current rotation, so the end value is simply
        // eulerBy.
        return glm::vec3(0.0f);
      },
      [start](Transform& t, glm::vec3 turn) { t.SetLocalRotation(*start * math::Euler(turn)); }, eulerBy, duration));
}

TweenHandle Tweens::PunchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato,
                                  float elasticity) {
  // The offset function is built now from the arguments, while the channel tells OffsetTween which
  // part of the transform to move. Add gives punches the default ease too.
  return Add(std::make_unique<OffsetTween>(transform, TransformChannel::Position,
                                           OffsetTween::Punch(punch, vibrato, elasticity), duration));
}

TweenHandle Tweens::PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  return Add(std::make_unique<OffsetTween>(transform, TransformChannel::Scale,
                                           OffsetTween::Punch(punch, vibrato, elasticity), duration));
}

TweenHandle Tweens::PunchRotation(Transform& transform, glm::vec3 punch, float duration, int vibrato,
                                  float elasticity) {
  return Add(std::make_unique<OffsetTween>(transform, TransformChannel::Rotation,
                                           OffsetTween::Punch(punch, vibrato, elasticity), duration));
}

namespace {

// Shared body of the six public shakes. Tweens::Add is private and this is a free function, so it
// repeats the default ease and the registration itself; a change to Add needs the same change
// here.
TweenHandle Shake(Transform& transform, TransformChannel channel, float duration, glm::vec3 strength, int vibrato,
                  float randomness, bool fadeOut) {
  // The random source is the registry's own, the one SetRandomSeed seeds, so shakes can be made
  // repeatable.
  auto offset =
      OffsetTween::Shake(strength, duration, vibrato, randomness, fadeOut, TweenRegistry::Instance().random());
  auto tween = std::make_unique<OffsetTween>(transform, channel, std::move(offset), duration);
  tween->SetEase(TweenRegistry::Instance().defaultEase());
  return TweenHandle(TweenRegistry::Instance().Add(std::move(tween)));
}

}  // namespace

// The single strength is copied to all three axes before forwarding; the vector form below allows
// a zero to be given for an axis.
TweenHandle Tweens::ShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut) {
  return Shake(transform, TransformChannel::Position, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}
TweenHandle Tweens::ShakePosition(Transform& transform, float duration, glm::vec3 strength, int vibrato,
                                  float randomness, bool fadeOut) {
  return Shake(transform, TransformChannel::Position, duration, strength, vibrato, randomness, fadeOut);
}
// For rotation the strength is in degrees, hence the larger default in the header.
TweenHandle Tweens::ShakeRotation(Transform& transform, float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut) {
  return Shake(transform, TransformChannel::Rotation, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}
TweenHandle Tweens::ShakeRotation(Transform& transform, float duration, glm::vec3 strength, int vibrato,
                                  float randomness, bool fadeOut) {
  return Shake(transform, TransformChannel::Rotation, duration, strength, vibrato, randomness, fadeOut);
}
TweenHandle Tweens::ShakeScale(Transform& transform, float duration, float strength, int vibrato, float randomness,
                               bool fadeOut) {
  return Shake(transform, TransformChannel::Scale, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}
TweenHandle Tweens::ShakeScale(Transform& transform, float duration, glm::vec3 strength, int vibrato, float randomness,
                               bool fadeOut) {
  return Shake(transform, TransformChannel::Scale, duration, strength, vibrato, randomness, fadeOut);
}

// Ends at a world position, like Move. JumpTween does the hops itself, so no getter or setter is
// needed.
TweenHandle Tweens::Jump(Transform& transform, glm::vec3 end, float jumpPower, int numJumps, float duration) {
  return Add(std::make_unique<JumpTween>(transform, end, jumpPower, numJumps, duration));
}

// Registers directly instead of through Add because the caller needs a SequenceHandle to build
// with; Add would leave a sequence's ease alone anyway.
SequenceHandle Tweens::Sequence() {
  return SequenceHandle(TweenRegistry::Instance().Add(std::make_unique<SequenceTween>()));
}

// The delay is an ordinary tween, so the returned handle can cancel it. No target is set here: a
// callback that captures an object needs one set on the handle, or it may outlive that object.
TweenHandle Tweens::DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale) {
  auto tween = std::make_unique<IntervalTween>(seconds);
  tween->SetIgnoreTimeScale(ignoreTimeScale);
  // Being the completion callback, it also runs early when the tween is killed with complete set.
  tween->callbacks().onComplete = std::move(callback);
  return Add(std::move(tween));
}

// Both deltas are passed on because tweens that ignore the time scale run beside tweens that
// follow it in the same pass.
void Tweens::Update() { Update(Time::deltaTime(), Time::unscaledDeltaTime()); }

void Tweens::Update(float scaledSeconds, float unscaledSeconds) {
  TweenRegistry::Instance().Update(scaledSeconds, unscaledSeconds);
}

void Tweens::Reset() { TweenRegistry::Instance().Reset(); }

int Tweens::KillTarget(const TweenTarget& target, bool complete) {
  // An unset target stands for no object, so it ends here with nothing killed and never reaches
  // the matching.
  if (!target.IsSet()) return 0;
  return TweenRegistry::Instance().Kill([&target](const Tween& t) { return t.target().Matches(target); }, complete);
}

// Uses the same match as KillTarget, so a true result means that a kill by this target would find
// something.
bool Tweens::IsTweeningTarget(const TweenTarget& target) {
  if (!target.IsSet()) return false;
  return TweenRegistry::Instance().Any([&target](const Tween& t) { return t.target().Matches(target); });
}

int Tweens::KillById(int id, bool complete) {
  return TweenRegistry::Instance().Kill(
      [id](const Tween& t) {
        // The id may hold another type, in which case this is null and the tween is passed over.
        // The number 7 and the text "7" are therefore different ids.
        const int* v = std::get_if<int>(&t.id());
        return v && *v == id;
      },
      complete);
}

int Tweens::KillById(std::string_view id, bool complete) {
  // The predicate captures only a view, so the caller's text must stay valid until Kill returns.
  return TweenRegistry::Instance().Kill(
      [id](const Tween& t) {
        const std::string* v = std::get_if<std::string>(&t.id());
        return v && *v == id;
      },
      complete);
}

int Tweens::KillAll(bool complete) {
  // Roots only: children go with their sequences.
  return TweenRegistry::Instance().Kill([](const Tween& t) { return !t.nested(); }, complete);
}

int Tweens::TotalPlaying() { return TweenRegistry::Instance().TotalPlaying(); }

void Tweens::SetCapacity(int tweens, int sequences) { TweenRegistry::Instance().SetCapacity(tweens, sequences); }
int Tweens::TweenCapacity() { return TweenRegistry::Instance().tweenCapacity(); }
int Tweens::SequenceCapacity() { return TweenRegistry::Instance().sequenceCapacity(); }
void Tweens::SetRandomSeed(std::uint64_t seed) { TweenRegistry::Instance().SetRandomSeed(seed); }
// Add copies the ease into each tween at creation, so this affects later tweens and leaves
// existing ones as they are.
void Tweens::SetDefaultEase(Ease ease) { TweenRegistry::Instance().SetDefaultEase(ease); }
Ease Tweens::DefaultEase() { return TweenRegistry::Instance().defaultEase(); }

}  // namespace engine
