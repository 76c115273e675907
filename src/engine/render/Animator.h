// Plays an AnimatorController: named states with clip lengths, parameters and transitions.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AnimatorController.h"

namespace engine {

/// What the animator is playing now.
struct AnimatorStateInfo {
  std::string name;
  /// Plays of the state so far: 0..1 during the first, above 1 afterwards (loops included).
  float normalizedTime = 0;
  /// Seconds of one play.
  float length = 0;
  bool loop = false;
  bool IsName(std::string_view stateName) const { return name == stateName; }
};

/// Each Update (scaled time, times `speed` and the state's speed) advances the current state,
/// then takes the first transition whose conditions hold ("Any" transitions first, then the
/// current state's, in file order); a transition uses up the triggers it tested. Transitions are
/// instant. The animator moves nothing unless a state keys properties of this transform.
/// Parameters not in the controller log once and read as 0 / false. Every call that changes
/// the animator is recorded (`RecentCalls`, the newest last) so tests can check what game code asked.
class Animator : public Component {
 public:
  static constexpr std::size_t kRecordedCalls = 64;

  /// Sets the controller and enters its default state with every parameter at its default.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  // ---- parameters
  void SetTrigger(std::string_view parameter);
  void ResetTrigger(std::string_view parameter);
  void SetBool(std::string_view parameter, bool value);
  bool GetBool(std::string_view parameter) const;
  void SetInteger(std::string_view parameter, int value);
  int GetInteger(std::string_view parameter) const;
  void SetFloat(std::string_view parameter, float value);
  float GetFloat(std::string_view parameter) const;
  /// Whether the trigger is set and not yet used by a transition.
  bool IsTriggerSet(std::string_view parameter) const;

  // ---- playback
  /// Jumps to `state` at `normalizedTime` (0 = its start). Unknown states log and are ignored.
  void Play(std::string_view state, float normalizedTime = 0.0f);
  /// Playback multiplier. Default 1.
  float speed() const { return speed_; }
  void SetSpeed(float speed);
  /// Advances by `seconds` and evaluates transitions, as Update does with the frame delta.
  void Advance(float seconds);

  // ---- queries
  /// Empty without a controller.
  const std::string& currentStateName() const;
  float normalizedTime() const;
  bool IsInState(std::string_view state) const { return currentStateName() == state; }
  AnimatorStateInfo GetCurrentAnimatorStateInfo() const;

  /// The latest calls ("SetTrigger(Open)", "SetBool(Walk, true)", "Play(Idle)"), oldest first.
  const std::deque<std::string>& RecentCalls() const { return calls_; }
  void ClearRecentCalls() { calls_.clear(); }

 protected:
  void Update() override;

 private:
  struct Value {
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float f = 0;
    int i = 0;
    bool b = false;
  };
  Value* FindValue(std::string_view parameter, std::string_view caller);
  const Value* FindValue(std::string_view parameter) const;
  void ReportMissing(std::string_view parameter, std::string_view caller) const;
  void Record(std::string call);
  void Enter(const AnimatorState& state, float normalizedTime);
  /// `values`: the value each of the transition's conditions tests, in order (null: no such parameter).
  bool ConditionsHold(const AnimatorTransition& t, const Value* const* values) const;
  bool TryTransitions();
  void ApplyCurves() const;

  std::shared_ptr<const AnimatorController> controller_;
  const AnimatorState* state_ = nullptr;  // points into controller_, which this keeps alive
  double stateTime_ = 0;                  // seconds into the current state
  float speed_ = 1.0f;
  std::map<std::string, Value, std::less<>> values_;
  // The value every condition of every transition tests, the controller's transitions one after
  // another, looked up once per controller rather than by name every frame (map entries stay put).
  std::vector<Value*> conditionValues_;
  // States and transition ends by name, as the index of the first state of that name (-1: none),
  // so that choosing a transition compares numbers rather than names.
  struct Route {
    bool any = false;
    int from = -1;
    int to = -1;
  };
  std::vector<int> stateNames_;
  std::vector<Route> routes_;
  std::deque<std::string> calls_;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
