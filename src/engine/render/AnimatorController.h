// Data asset of an animator: parameters, states with clip lengths, and the transitions between them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/assets/ReadContext.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
/// If: a trigger is set or a bool is true. IfNot: a bool is false. Greater/Less: a float or int
/// against the threshold. Equals/NotEqual: an int against the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// {"name": "Open", "type": "Trigger"|"Bool"|"Int"|"Float", "default": value (optional)}
struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;

  void Read(const nlohmann::json& j, ReadContext& ctx);
};

/// {"parameter": "Open", "mode": "If" (default), "threshold": 0 (optional)}
struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;

  void Read(const nlohmann::json& j, ReadContext& ctx);
};

/// {"from": "Idle" (or "Any"), "to": "Walk", "conditions": [...], "hasExitTime": false,
///  "exitTime": 1}. It fires when every condition holds and, with an exit time, once the
/// state's normalised time reached it. A transition needs a condition or an exit time.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  /// Normalised time of the source state (1 = the end of its first play).
  float exitTime = 1.0f;

  bool FromAnyState() const { return from == "Any" || from == "AnyState"; }
  void Read(const nlohmann::json& j, ReadContext& ctx);
};

/// {"property": "localPosition.y", "curve": {"keys": [...]}}: keyed over the state's seconds.
/// Properties: localPosition, localScale, localEulerAngles, each with ".x", ".y" or ".z".
struct AnimatorPropertyCurve {
  std::string property;
  AnimationCurve curve;

  void Read(const nlohmann::json& j, ReadContext& ctx);
};

/// {"name": "Idle", "clip": "Idle" (optional), "length": 1, "loop": false, "speed": 1,
///  "curves": [...] (optional)}
struct AnimatorState {
  std::string name;
  std::string clip;
  /// Seconds of the clip (positive).
  float length = 1.0f;
  bool loop = false;
  float speed = 1.0f;
  std::vector<AnimatorPropertyCurve> curves;

  void Read(const nlohmann::json& j, ReadContext& ctx);
};

/// {"name": "...", "defaultState": "Idle" (optional: the first state), "parameters": [...],
///  "states": [...] (at least one), "transitions": [...]}
class AnimatorController {
 public:
  std::string name;
  std::string defaultState;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  /// The state named `stateName`, or null.
  const AnimatorState* FindState(std::string_view stateName) const;
  const AnimatorParameter* FindParameter(std::string_view parameterName) const;
  /// The default state (the first state when none is named), or null when there are none.
  const AnimatorState* DefaultState() const;

  void Read(const nlohmann::json& j, ReadContext& ctx);
};

}  // namespace engine
