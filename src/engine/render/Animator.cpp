// Animator state machine.
#include "engine/render/Animator.h"

#include <cmath>
#include <cstring>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

/// Enough to follow a chain of exit-time-free transitions in one frame without looping forever.
constexpr int kMaxTransitionsPerUpdate = 8;

// Returns a reference to a static string, so currentStateName can hand out a reference even when
// no state is playing.
const std::string& EmptyName() {
  static const std::string empty;
  return empty;
}

}  // namespace

// Everything derived from the old controller is dropped first, because state_ points into the
// controller and conditionValues_ points into values_. values_ must be filled before the
// transitions are resolved against it. The speed, the recorded calls and the set of reported names
// carry over. A null controller leaves the animator with no state.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  state_ = nullptr;
  stateTime_ = 0;
  values_.clear();
  conditionValues_.clear();
  stateNames_.clear();
  routes_.clear();
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters) {
    Value v;
    v.type = p.type;
    v.f = p.defaultFloat;
    v.i = p.defaultInt;
    v.b = p.defaultBool;
    // When two parameters share a name, the later one's type and defaults win.
    values_.insert_or_assign(p.name, v);
  }
  const auto& states = controller_->states;
  // Gives the index of the first state with that name, so states sharing a name all map to one
  // number, matching what FindState returns.
  const auto nameIndex = [&states](std::string_view name) {
    for (std::size_t i = 0; i < states.size(); ++i)
      if (states[i].name == name) return static_cast<int>(i);
    return -1;
  };
  for (const AnimatorState& st : states) stateNames_.push_back(nameIndex(st.name));
  for (const AnimatorTransition& t : controller_->transitions) {
    for (const AnimatorCondition& c : t.conditions) {
      // One slot per condition, laid end to end: transitions with 2, 0 and 1 conditions fill slots
      // 0-1, nothing, and slot 2. An unknown parameter still gets a null slot, which keeps the
      // later slots aligned and makes its condition fail.
      auto it = values_.find(c.parameter);
      conditionValues_.push_back(it == values_.end() ? nullptr : &it->second);
    }
    routes_.push_back(Route{t.FromAnyState(), nameIndex(t.from), nameIndex(t.to)});
  }
  // Enter also applies the state's curves, so the transform takes the default state's starting
  // pose here and not at the next Update.
  if (const AnimatorState* s = controller_->DefaultState()) Enter(*s, 0.0f);
}

void Animator::Record(std::string call) {
  calls_.push_back(std::move(call));
  while (calls_.size() > kRecordedCalls) calls_.pop_front();
}

// The key joins caller and parameter, so the same missing name is logged once for SetBool and once
// more for GetBool. The set of keys is mutable because the const getters report too.
void Animator::ReportMissing(std::string_view parameter, std::string_view caller) const {
  std::string key = std::string(caller) + ":" + std::string(parameter);
  if (!reported_.insert(key).second) return;
  Log::Warning("Animator '" + std::string(name()) + "': " + std::string(caller) + ": parameter '" +
               std::string(parameter) + "' does not exist");
}

Animator::Value* Animator::FindValue(std::string_view parameter, std::string_view caller) {
  auto it = values_.find(parameter);
  if (it == values_.end()) {
    ReportMissing(parameter, caller);
    return nullptr;
  }
  return &it->second;
}

const Animator::Value* Animator::FindValue(std::string_view parameter) const {
  auto it = values_.find(parameter);
  return it == values_.end() ? nullptr : &it->second;
}

// Recorded before the lookup, as in the other setters, so a call naming an unknown parameter still
// shows up in RecentCalls. The flag stays set across frames until a transition that tests it is
// taken or ResetTrigger clears it.
void Animator::SetTrigger(std::string_view parameter) {
  Record("SetTrigger(" + std::string(parameter) + ")");
  if (Value* v = FindValue(parameter, "SetTrigger")) v->b = true;
}

void Animator::ResetTrigger(std::string_view parameter) {
  Record("ResetTrigger(" + std::string(parameter) + ")");
  if (Value* v = FindValue(parameter, "ResetTrigger")) v->b = false;
}

// Unlike the getters, this does not log a missing parameter; a missing or non-trigger parameter
// just reads as false.
bool Animator::IsTriggerSet(std::string_view parameter) const {
  const Value* v = FindValue(parameter);
  return v && v->type == AnimatorParameterType::Trigger && v->b;
}

void Animator::SetBool(std::string_view parameter, bool value) {
  Record("SetBool(" + std::string(parameter) + ", " + (value ? "true" : "false") + ")");
  if (Value* v = FindValue(parameter, "SetBool")) v->b = value;
}

bool Animator::GetBool(std::string_view parameter) const {
  const Value* v = FindValue(parameter);
  if (!v) ReportMissing(parameter, "GetBool");
  return v && v->b;
}

void Animator::SetInteger(std::string_view parameter, int value) {
  Record("SetInteger(" + std::string(parameter) + ", " + std::to_string(value) + ")");
  // Both number fields are written, here and in SetFloat, so either getter sees the latest number.
  // SetFloat's integer copy is cut toward zero: 2.7 reads back as 2 through GetInteger, and -2.7
  // as -2.
  if (Value* v = FindValue(parameter, "SetInteger")) {
    v->i = value;
    v->f = static_cast<float>(value);
  }
}

int Animator::GetInteger(std::string_view parameter) const {
  const Value* v = FindValue(parameter);
  if (!v) ReportMissing(parameter, "GetInteger");
  return v ? v->i : 0;
}

void Animator::SetFloat(std::string_view parameter, float value) {
  Record("SetFloat(" + std::string(parameter) + ", " + ToString(value) + ")");
  if (Value* v = FindValue(parameter, "SetFloat")) {
    v->f = value;
    v->i = static_cast<int>(value);
  }
}

float Animator::GetFloat(std::string_view parameter) const {
  const Value* v = FindValue(parameter);
  if (!v) ReportMissing(parameter, "GetFloat");
  return v ? v->f : 0.0f;
}

void Animator::SetSpeed(float speed) {
  // A NaN would spread into stateTime_ and stay there. A negative speed is accepted: it runs the
  // state backwards until Advance stops it at 0.
  if (std::isnan(speed)) return;
  speed_ = speed;
}

// Jumps without testing conditions or using up triggers, and restarts the state even if it is
// already the current one. An unknown name leaves the current state playing, and warns once per
// name.
void Animator::Play(std::string_view stateName, float normalizedTime) {
  Record("Play(" + std::string(stateName) + ")");
  const AnimatorState* s = controller_ ? controller_->FindState(stateName) : nullptr;
  if (!s) {
    std::string key = "Play:" + std::string(stateName);
    if (reported_.insert(key).second)
      Log::Warning("Animator '" + std::string(name()) + "': Play: no state named '" + std::string(stateName) + "'");
    return;
  }
  Enter(*s, normalizedTime);
}

// Converts plays to seconds: 0.5 in a 2-second state starts at 1 second, and 2.5 starts at 5
// seconds, which ApplyCurves then wraps or holds. Negative times start at 0. The curves are
// applied at once, so the pose is right before the next Advance.
void Animator::Enter(const AnimatorState& state, float normalizedTime) {
  state_ = &state;
  stateTime_ = static_cast<double>(std::max(0.0f, normalizedTime)) * state.length;
  ApplyCurves();
}

const std::string& Animator::currentStateName() const { return state_ ? state_->name : EmptyName(); }

// Not wrapped for looping states: 3 seconds into a 2-second state gives 1.5. The division relies
// on a positive length, which AnimatorState::Read enforces.
float Animator::normalizedTime() const {
  if (!state_) return 0.0f;
  return static_cast<float>(stateTime_ / static_cast<double>(state_->length));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
  AnimatorStateInfo info;
  if (!state_) return info;
  info.name = state_->name;
  info.normalizedTime = normalizedTime();
  info.length = state_->length;
  info.loop = state_->loop;
  return info;
}

// Conditions are joined by AND, and `values` must hold one entry for each of them. Exit time is
// compared with the unwrapped play count, so with exitTime 1 a looping state qualifies at any
// moment after its first play, not just at the end of each loop.
bool Animator::ConditionsHold(const AnimatorTransition& t, const Value* const* values) const {
  if (t.conditions.empty() && !t.hasExitTime) return false;
  if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
  for (const AnimatorCondition& c : t.conditions) {
    const Value* v = *values++;
    if (!v) return false;
    const bool isFloat = v->type == AnimatorParameterType::Float;
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: holds = v->b; break;
      case AnimatorConditionMode::IfNot: holds = !v->b; break;
      case AnimatorConditionMode::Greater:
        holds = isFloat ? v->f > c.threshold : static_cast<float>(v->i) > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        holds = isFloat ? v->f < c.threshold : static_cast<float>(v->i) < c.threshold;
        break;
      // The threshold is a float in the data, so it is rounded to the nearest integer, halves away
      // from zero: 2.5 compares as 3.
      case AnimatorConditionMode::Equals: holds = v->i == static_cast<int>(std::lround(c.threshold)); break;
      case AnimatorConditionMode::NotEqual: holds = v->i != static_cast<int>(std::lround(c.threshold)); break;
    }
    if (!holds) return false;
  }
  return true;
}

// Takes at most one transition. Pass 0 looks only at Any transitions and pass 1 only at those
// leaving the current state, so an Any transition wins even when it is listed later. Within a
// pass, list order decides.
bool Animator::TryTransitions() {
  if (!controller_ || !state_) return false;
  const AnimatorTransition* chosen = nullptr;
  Value* const* chosenValues = nullptr;
  const auto& transitions = controller_->transitions;
  // The pointer difference is the state's index, which holds only because state_ points into this
  // controller's states vector.
  const int current = stateNames_[static_cast<std::size_t>(state_ - controller_->states.data())];
  for (int pass = 0; pass < 2 && !chosen; ++pass) {
    Value* const* values = conditionValues_.data();
    for (std::size_t k = 0; k < transitions.size(); ++k) {
      const AnimatorTransition& t = transitions[k];
      const Route& route = routes_[k];
      Value* const* own = values;
      // Must move on before any `continue`: a skipped transition still owns its slots, and the
      // ones after it would otherwise test the wrong parameters.
      values += t.conditions.size();
      const bool any = route.any;
      if (pass == 0 ? !any : (any || route.from != current)) continue;
      if (any && route.to == current) continue;  // an Any transition does not restart its own target
      if (ConditionsHold(t, own)) {
        chosen = &t;
        chosenValues = own;
        break;
      }
    }
  }
  if (!chosen) return false;
  // Resolved before the triggers are cleared, so a target that is not found uses up nothing.
  const AnimatorState* target = controller_->FindState(chosen->to);
  if (!target) return false;
  for (std::size_t i = 0; i < chosen->conditions.size(); ++i) {
    Value* v = chosenValues[i];
    // Only the chosen transition's triggers are cleared. Those tested by transitions that did not
    // fire stay set for a later try, and bools keep their value.
    if (v && v->type == AnimatorParameterType::Trigger) v->b = false;
  }
  Enter(*target, 0.0f);
  return true;
}

void Animator::Advance(float seconds) {
  if (!state_) return;
  if (seconds > 0) stateTime_ += static_cast<double>(seconds) * speed_ * state_->speed;
  if (stateTime_ < 0) stateTime_ = 0;
  // Each state entered starts at 0, with no time carried over from the one before, so a chain goes
  // on only through transitions that hold at once. After the limit, the rest waits for the next
  // Advance.
  for (int i = 0; i < kMaxTransitionsPerUpdate && TryTransitions(); ++i) {
  }
  ApplyCurves();
}

void Animator::Update() { Advance(Time::deltaTime()); }

void Animator::ApplyCurves() const {
  if (!state_ || state_->curves.empty()) return;
  const double length = state_->length;
  // At 5 s in a 2-second state, a looping state samples its curves at 1 s, and a non-looping one
  // holds the value at 2 s.
  const double t = state_->loop ? std::fmod(stateTime_, length) : std::min(stateTime_, length);
  Transform& tr = transform();
  glm::vec3 position = tr.localPosition(), scale = tr.localScale(), euler{0.0f};
  bool movePosition = false, moveScale = false, moveRotation = false;
  for (const AnimatorPropertyCurve& c : state_->curves) {
    const std::string_view p = c.property;
    const auto dot = p.rfind('.');
    // Accepts only a single character after the last dot: in "localPosition.y" the dot is at 13
    // and the size is 15. The character then gives the axis, 'y' - 'x' = 1. Other names are
    // skipped.
    if (dot == std::string_view::npos || dot + 2 != p.size()) continue;
    const int axis = p[dot + 1] - 'x';
    if (axis < 0 || axis > 2) continue;
    const float value = c.curve.Evaluate(static_cast<float>(t));
    const std::string_view what = p.substr(0, dot);
    if (what == "localPosition") {
      position[axis] = value;
      movePosition = true;
    } else if (what == "localScale") {
      scale[axis] = value;
      moveScale = true;
    } else if (what == "localEulerAngles") {
      // Read once, before the first rotation curve writes, so that axes without a curve keep their
      // current angle and later curves do not undo earlier ones.
      if (!moveRotation) euler = tr.localEulerAngles();  // only keyed rotations need the angles
      euler[axis] = value;
      moveRotation = true;
    }
  }
  // A state that holds a pose sets the same values every frame: on a plain transform, where a set
  // does nothing but mark the subtree's matrices stale, an unchanged value is left as it is.
  const bool plain = typeid(tr) == typeid(Transform);
  // Compares bits, not numbers: 0.0 and -0.0 count as different, while a NaN with the same bits
  // counts as unchanged.
  const auto same = [](const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
  if (movePosition && !(plain && same(position, tr.localPosition()))) tr.SetLocalPosition(position);
  if (moveScale && !(plain && same(scale, tr.localScale()))) tr.SetLocalScale(scale);
  if (moveRotation) tr.SetLocalEulerAngles(euler);
}

}  // namespace engine
