// Animator controller reading and lookup.
#include "engine/render/AnimatorController.h"

#include "engine/assets/JsonRead.h"

namespace engine {

// A missing type is reported and the member keeps its value, Trigger in a fresh parameter, so
// reading goes on and can report further problems.
void AnimatorParameter::Read(const nlohmann::json& j, ReadContext& ctx) {
  ReadRequired(j, "name", name, ctx);
  if (const nlohmann::json* type = j.is_object() && j.contains("type") ? &j["type"] : nullptr) {
    auto scope = ctx.Field("type");
    ReadEnumByName(*type, this->type, ctx,
                   {{"Float", AnimatorParameterType::Float},
                    {"Int", AnimatorParameterType::Int},
                    {"Bool", AnimatorParameterType::Bool},
                    {"Trigger", AnimatorParameterType::Trigger}});
  } else {
    ctx.MissingField("type");
  }
  // Runs after the type is known, since the type decides which member "default" fills: for an Int,
  // "default": 3 sets defaultInt and leaves the other two alone. A trigger's default is not read,
  // so it starts unset.
  switch (this->type) {
    case AnimatorParameterType::Float: ReadOptional(j, "default", defaultFloat, ctx); break;
    case AnimatorParameterType::Int: ReadOptional(j, "default", defaultInt, ctx); break;
    case AnimatorParameterType::Bool: ReadOptional(j, "default", defaultBool, ctx); break;
    case AnimatorParameterType::Trigger: break;
  }
}

// A missing mode is no error and leaves If, the usual test for a trigger.
void AnimatorCondition::Read(const nlohmann::json& j, ReadContext& ctx) {
  ReadRequired(j, "parameter", parameter, ctx);
  if (j.is_object() && j.contains("mode")) {
    auto scope = ctx.Field("mode");
    ReadEnumByName(j["mode"], mode, ctx,
                   {{"If", AnimatorConditionMode::If},
                    {"IfNot", AnimatorConditionMode::IfNot},
                    {"Greater", AnimatorConditionMode::Greater},
                    {"Less", AnimatorConditionMode::Less},
                    {"Equals", AnimatorConditionMode::Equals},
                    {"NotEqual", AnimatorConditionMode::NotEqual}});
  }
  ReadOptional(j, "threshold", threshold, ctx);
}

void AnimatorTransition::Read(const nlohmann::json& j, ReadContext& ctx) {
  ReadRequired(j, "from", from, ctx);
  ReadRequired(j, "to", to, ctx);
  ReadOptional(j, "conditions", conditions, ctx);
  ReadOptional(j, "hasExitTime", hasExitTime, ctx);
  ReadOptional(j, "exitTime", exitTime, ctx);
  // Such a transition could never fire, because ConditionsHold rejects it. It is reported only
  // while the context has no error, so that a failed read of the conditions does not bring a
  // second message.
  if (conditions.empty() && !hasExitTime && ctx.Ok())
    ctx.FieldError("transition " + from + " -> " + to + " has neither conditions nor an exit time");
}

void AnimatorPropertyCurve::Read(const nlohmann::json& j, ReadContext& ctx) {
  ReadRequired(j, "property", property, ctx);
  ReadRequired(j, "curve", curve, ctx);
  static const char* const kKnown[] = {"localPosition.x",    "localPosition.y",    "localPosition.z",
                                       "localScale.x",       "localScale.y",       "localScale.z",
                                       "localEulerAngles.x", "localEulerAngles.y", "localEulerAngles.z"};
  // These names have to match what Animator::ApplyCurves parses. A property added here alone would
  // load without error and move nothing.
  for (const char* known : kKnown)
    if (property == known) return;
  if (!property.empty()) ctx.FieldError("unknown animated property '" + property + "'");
}

void AnimatorState::Read(const nlohmann::json& j, ReadContext& ctx) {
  ReadRequired(j, "name", name, ctx);
  ReadOptional(j, "clip", clip, ctx);
  ReadOptional(j, "length", length, ctx);
  ReadOptional(j, "loop", loop, ctx);
  ReadOptional(j, "speed", speed, ctx);
  ReadOptional(j, "curves", curves, ctx);
  // Written as a negation so that NaN is caught as well as zero and negatives. The 1-second
  // fallback keeps the length usable as a divisor in Animator::normalizedTime and in the loop wrap
  // of ApplyCurves.
  if (!(length > 0)) {
    auto scope = ctx.Field("length");
    ctx.FieldError("state length must be positive seconds");
    length = 1.0f;
  }
}

// All lists are read before any names are checked, because transitions refer to states and
// parameters by name. Problems are reported to the context and reading carries on, so one load can
// show several.
void AnimatorController::Read(const nlohmann::json& j, ReadContext& ctx) {
  ReadOptional(j, "name", name, ctx);
  ReadOptional(j, "defaultState", defaultState, ctx);
  ReadOptional(j, "parameters", parameters, ctx);
  ReadRequired(j, "states", states, ctx);
  ReadOptional(j, "transitions", transitions, ctx);
  // Only for a list that is present but empty; a missing "states" key is left to ReadRequired.
  if (states.empty() && j.is_object() && j.contains("states")) ctx.FieldError("an animator needs at least one state");
  if (!defaultState.empty() && !FindState(defaultState)) {
    auto scope = ctx.Field("defaultState");
    ctx.FieldError("no state named '" + defaultState + "'");
  }
  // Checks both ends and each condition's parameter. "Any" and "AnyState" name no state and are
  // exempt as a source, though not as a target. Empty names are passed over here.
  for (std::size_t i = 0; i < transitions.size(); ++i) {
    const AnimatorTransition& t = transitions[i];
    auto field = ctx.Field("transitions");
    auto index = ctx.Index(i);
    if (!t.FromAnyState() && !t.from.empty() && !FindState(t.from)) ctx.FieldError("no state named '" + t.from + "'");
    if (!t.to.empty() && !FindState(t.to)) ctx.FieldError("no state named '" + t.to + "'");
    for (const AnimatorCondition& c : t.conditions)
      if (!c.parameter.empty() && !FindParameter(c.parameter))
        ctx.FieldError("no parameter named '" + c.parameter + "'");
  }
}

// The first match wins when names repeat. The pointer goes into the states vector, and Animator
// keeps it between frames, so the vector must not change while an animator uses this controller.
const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
  for (const auto& s : states)
    if (s.name == stateName) return &s;
  return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameterName) const {
  for (const auto& p : parameters)
    if (p.name == parameterName) return &p;
  return nullptr;
}

// A default name that matches no state falls back to the first state, so the result is null only
// when there are no states at all.
const AnimatorState* AnimatorController::DefaultState() const {
  if (!defaultState.empty())
    if (const AnimatorState* s = FindState(defaultState)) return s;
  return states.empty() ? nullptr : &states.front();
}

}  // namespace engine
