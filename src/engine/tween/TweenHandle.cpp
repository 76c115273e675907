// Handle calls: look the tween up, refuse misuse with one log line, forward under a Busy guard.
#include "engine/tween/TweenHandle.h"

#include <limits>
#include <memory>
#include <string>

#include "engine/assets/AnimationCurve.h"
#include "engine/core/Log.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenRegistry.h"

namespace engine {

// Find still returns a killed tween until the registry frees it, so the killed() test is what
// makes a handle go dead at the moment of the kill. The pointer must not be kept past the
// outermost Busy guard, whose end may free the tween.
Tween* TweenRef::Live() const {
  Tween* t = TweenRegistry::Instance().Find(key_);
  return t && !t->killed() ? t : nullptr;
}

// Nested tweens pass here, unlike in Controllable, so options such as the ease or the callbacks
// stay open to the children of a sequence.
Tween* TweenRef::LiveForChange(const char* what) const {
  Tween* t = Live();
  if (!t) Log::Warning(std::string("Tweens: ") + what + " on a tween that was killed or never made; ignored");
  return t;
}

Tween* TweenRef::Controllable(const char* what) const {
  Tween* t = Live();
  // A child's position is set by its sequence, so moving it separately would put the two out of
  // step. The log line is for this case alone; a killed tween gives a plain nullptr.
  if (t && t->nested()) {
    Log::Warning(std::string("Tweens: ") + what + " on a tween inside a sequence; control the sequence instead");
    return nullptr;
  }
  return t;
}

void TweenRef::Play() const {
  // The guard is taken before the lookup and outlives the call: Play can run OnPlay, and if that
  // callback kills this tween, the object must stay allocated until Play has returned. The other
  // guarded controls keep the same order.
  TweenRegistry::Busy busy;
  if (Tween* t = Controllable("Play")) t->Play();
}

void TweenRef::Pause() const {
  // Pause only clears a flag and runs no callback, so nothing can be killed during the call and no
  // guard is taken.
  if (Tween* t = Controllable("Pause")) t->Pause();
}

void TweenRef::Restart() const {
  TweenRegistry::Busy busy;
  if (Tween* t = Controllable("Restart")) t->Restart();
}

void TweenRef::Complete() const {
  TweenRegistry::Busy busy;
  if (Tween* t = Controllable("Complete")) t->Complete();
}

void TweenRef::Kill(bool complete) const {
  TweenRegistry::Busy busy;
  Tween* t = Controllable("Kill");
  if (!t) return;
  // Completing runs callbacks that may kill this tween, and auto-kill may mark it too; `t` stays
  // valid for the next line because the guard delays the free.
  if (complete) t->Complete();
  t->MarkKilled(true);
}

void TweenRef::Goto(float seconds, bool andPlay) const {
  TweenRegistry::Busy busy;
  if (Tween* t = Controllable("Goto")) t->Goto(seconds, andPlay);
}

bool TweenRef::IsActive() const { return Live() != nullptr; }

bool TweenRef::IsPlaying() const {
  const Tween* t = Live();
  // playing() tests only the paused and killed flags, so a finished tween that stays because
  // auto-kill is off needs the complete() test as well.
  return t && t->playing() && !t->complete();
}

bool TweenRef::IsComplete() const {
  // Find instead of Live lets a killed tween still report its completion until it is freed, for
  // example inside its own OnKill. Elapsed and CompletedLoops do the same, while Duration goes
  // through Live and drops to 0 at the kill.
  const Tween* t = TweenRegistry::Instance().Find(key_);
  return t && t->complete();
}

float TweenRef::Elapsed(bool includeLoops) const {
  const Tween* t = TweenRegistry::Instance().Find(key_);
  return t ? static_cast<float>(t->Elapsed(includeLoops)) : 0.0f;
}

float TweenRef::Duration(bool includeLoops) const {
  const Tween* t = Live();
  return t ? static_cast<float>(t->Duration(includeLoops)) : 0.0f;
}

int TweenRef::CompletedLoops() const {
  const Tween* t = TweenRegistry::Instance().Find(key_);
  return t ? t->CompletedLoops() : 0;
}

// ---------------------------------------------------------------- options

namespace {

/// The tween when its timeline may still change; logs `what` otherwise.
bool TimingOpen(const Tween& t, const char* what) {
  // Nested is tested before started, so a child that has already started logs the sequence
  // message, and a refusal writes one line, not two.
  if (t.nested()) {
    Log::Warning(std::string("Tweens: ") + what + " on a tween inside a sequence; set it before placing the tween");
    return false;
  }
  if (t.started()) {
    Log::Warning(std::string("Tweens: ") + what + " after the tween started; ignored");
    return false;
  }
  return true;
}

}  // namespace

template <class Self>
Self& TweenOptions<Self>::SetDelay(float seconds) {
  // LiveForChange has already logged a missing tween, and the `t &&` test then keeps TimingOpen
  // from dereferencing null. The handle is returned either way, so the rest of a chain still runs.
  if (Tween* t = LiveForChange("SetDelay"); t && TimingOpen(*t, "SetDelay")) t->SetDelay(seconds);
  return self();
}

template <class Self>
Self& TweenOptions<Self>::SetLoops(int loops, LoopType type) {
  if (Tween* t = LiveForChange("SetLoops"); t && TimingOpen(*t, "SetLoops")) t->SetLoops(loops, type);
  return self();
}

template <class Self>
Self& TweenOptions<Self>::SetEase(Ease ease) {
  // Ease changes skip TimingOpen, so they are accepted on a started or nested tween too. This form
  // passes kDefaultOvershoot, not the overshoot of an earlier call.
  if (Tween* t = LiveForChange("SetEase")) t->SetEase(ease);
  return self();
}

template <class Self>
Self& TweenOptions<Self>::SetEase(Ease ease, float overshoot) {
  if (Tween* t = LiveForChange("SetEase")) t->SetEase(ease, overshoot);
  return self();
}

template <class Self>
Self& TweenOptions<Self>::SetEase(TweenCurve curve) {
  if (Tween* t = LiveForChange("SetEase")) t->SetCurve(std::move(curve));
  return self();
}

template <class Self>
Self& TweenOptions<Self>::SetEase(const AnimationCurve& curve) {
  if (Tween* t = LiveForChange("SetEase")) {
    // The copy frees the tween from the caller's curve, which may change or be destroyed while the
    // tween runs. Copies of the std::function share this one curve instead of duplicating it.
    auto copy = std::make_shared<const AnimationCurve>(curve);
    t->SetCurve([copy](float time) { return copy->Evaluate(time); });
  }
  return self();
}

template <class Self>
Self& TweenOptions<Self>::SetUpdate(bool ignoreTimeScale) {
  if (Tween* t = LiveForChange("SetUpdate")) t->SetIgnoreTimeScale(ignoreTimeScale);
  return self();
}

template <class Self>
Self& TweenOptions<Self>::SetAutoKill(bool autoKill) {
  if (Tween* t = LiveForChange("SetAutoKill")) t->SetAutoKill(autoKill);
  return self();
}

template <class Self>
Self& TweenOptions<Self>::SetId(int id) {
  // The int and string forms fill the same variant, so the later call wins, and the number 7 never
  // equals the name "7".
  if (Tween* t = LiveForChange("SetId")) t->SetId(id);
  return self();
}

template <class Self>
Self& TweenOptions<Self>::SetId(std::string id) {
  if (Tween* t = LiveForChange("SetId")) t->SetId(std::move(id));
  return self();
}

template <class Self>
void TweenOptions<Self>::SetTargetOf(const TweenTarget& target) {
  if (Tween* t = LiveForChange("SetTarget")) t->SetTarget(target);
}

template <class Self>
Self& TweenOptions<Self>::SetRelative(bool relative) {
  Tween* t = LiveForChange("SetRelative");
  if (!t || !TimingOpen(*t, "SetRelative")) return self();
  if (!t->SupportsRelative()) {
    Log::Warning("Tweens: SetRelative has no meaning for this kind of tween; ignored");
    return self();
  }
  t->SetRelative(relative);
  return self();
}

template <class Self>
Self& TweenOptions<Self>::From(bool relative) {
  Tween* t = LiveForChange("From");
  if (!t || !TimingOpen(*t, "From")) return self();
  TweenRegistry::Busy busy;
  // TimingOpen has already refused a started tween, so false here means that the kind has no from
  // form. MakeFrom applies the start value at once, and the guard holds off frees while it runs.
  if (!t->MakeFrom(relative)) Log::Warning("Tweens: From has no meaning for this kind of tween; ignored");
  return self();
}

template <class Self>
Self& TweenOptions<Self>::SetCallback(TweenCallback TweenCallbacks::*slot, TweenCallback callback, const char* what) {
  // Assigning replaces the earlier callback: after two OnComplete calls only the second one runs.
  if (Tween* t = LiveForChange(what)) t->callbacks().*slot = std::move(callback);
  return self();
}

template <class Self>
Self& TweenOptions<Self>::OnStart(TweenCallback callback) {
  return SetCallback(&TweenCallbacks::onStart, std::move(callback), "OnStart");
}
template <class Self>
Self& TweenOptions<Self>::OnPlay(TweenCallback callback) {
  return SetCallback(&TweenCallbacks::onPlay, std::move(callback), "OnPlay");
}
template <class Self>
Self& TweenOptions<Self>::OnUpdate(TweenCallback callback) {
  return SetCallback(&TweenCallbacks::onUpdate, std::move(callback), "OnUpdate");
}
template <class Self>
Self& TweenOptions<Self>::OnStepComplete(TweenCallback callback) {
  return SetCallback(&TweenCallbacks::onStepComplete, std::move(callback), "OnStepComplete");
}
template <class Self>
Self& TweenOptions<Self>::OnComplete(TweenCallback callback) {
  return SetCallback(&TweenCallbacks::onComplete, std::move(callback), "OnComplete");
}
template <class Self>
Self& TweenOptions<Self>::OnKill(TweenCallback callback) {
  return SetCallback(&TweenCallbacks::onKill, std::move(callback), "OnKill");
}

// The option bodies are defined in this source file, so a handle type used as Self needs its own
// explicit instantiation here; without it, callers elsewhere fail to link.
template class TweenOptions<TweenHandle>;
template class TweenOptions<SequenceHandle>;

}  // namespace engine
