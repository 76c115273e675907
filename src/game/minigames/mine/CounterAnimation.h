// The floor odometer: a row of digit wheels, set directly or rolled step by step.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace game {

/// One digit wheel: a strip moved so that one digit shows through the window.
class CounterSubAnimation : public engine::Component {
 public:
  glm::vec3 startPos{0, 0, 0};
  /// Local height for each digit 0..9, and under 10 the strip's extra 0 after the 9.
  std::map<int, float> posData;
  int index = 0;
  int count = 0;

  void Init();
  void SetStaticPosition(int value);
  void PlayAnimation(float moveOffset, int timeToMove);
  void ResetPosition();

 private:
  engine::Routine PlayMoveAnimation(float lastHeight, float moveOffset, int timeToMove);
  engine::Routine DoMoveAnimation(float targetHeight);
};

/// The wheels, units first.
class CounterAnimation : public engine::Component {
 public:
  std::vector<engine::Handle<CounterSubAnimation>> _counts;
  float _moveOffset = 0.0f;
  std::vector<int> _currentCounter;
  std::vector<int> _nextCounter;
  std::deque<int> moveValues;
  std::deque<int> moveValuestemp;

  void Init();
  /// Every wheel at once: units first; digits beyond the last wheel are dropped.
  void SetStaticData(int value);
  /// Queues a roll to `value` (once while queued or rolling).
  void Move(int value);
  void CheckForMove();
  void PlayAnimation(int index, int count);
  bool IsRolling() const { return roll_.IsRunning(); }

 private:
  engine::Routine MoveAnimation(int value);
  engine::RoutineHandle roll_;
};

}  // namespace game
