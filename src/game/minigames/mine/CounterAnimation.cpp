// The floor odometer.
#include "game/minigames/mine/CounterAnimation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace game {

// Shows a number on a row of digit wheels, units first, by sliding each wheel's strip to a height
// looked up in posData. SetStaticData places the wheels at once, while Move queues a value and
// MoveAnimation rolls the wheels towards it one after another. One roll runs at a time: when it
// ends it takes its value off the queue and starts the next. _currentCounter holds the digits last
// set and decides how many steps a wheel turns.
void CounterSubAnimation::Init() {
  startPos = transform().localPosition();
  if (auto it = posData.find(0); it != posData.end()) startPos.y = it->second;
}

void CounterSubAnimation::SetStaticPosition(int value) {
  auto it = posData.find(value);
  if (it == posData.end()) return;
  glm::vec3 p = transform().localPosition();
  p.y = it->second;
  transform().SetLocalPosition(p);
}

void CounterSubAnimation::PlayAnimation(float moveOffset, int timeToMove) {
  count = timeToMove;
  const float last = posData.count(10) ? posData[10] : 0.0f;
  StartRoutine(PlayMoveAnimation(last, moveOffset, timeToMove));
}

// Puts index and strip back together, because PlayMoveAnimation picks its next height from index.
void CounterSubAnimation::ResetPosition() {
  index = 0;
  transform().SetLocalPosition(startPos);
}

engine::Routine CounterSubAnimation::PlayMoveAnimation(float, float moveOffset, int timeToMove) {
  for (int step = 0; step < timeToMove; ++step) {
    auto it = posData.find(index);
    if (it == posData.end()) break;
    StartRoutine(DoMoveAnimation(it->second + moveOffset));
    ++index;
    // A slide takes 0.65 s (1 / 1.5384616), so this slightly longer wait lets one step finish
    // before the next begins.
    co_await engine::Seconds{0.655};
  }
}

engine::Routine CounterSubAnimation::DoMoveAnimation(float targetHeight) {
  const glm::vec3 from = transform().localPosition();
  float progress = 0.0f;
  while (progress < 1.0f) {
    progress = std::min(1.0f, progress + engine::Time::deltaTime() * 1.5384616f);
    transform().SetLocalPosition({from.x, from.y + (targetHeight - from.y) * progress, from.z});
    if (progress >= 1.0f) break;
    co_await engine::NextFrame{};
  }
  transform().SetLocalPosition({from.x, targetHeight, from.z});
  if (index > 8) ResetPosition();
}

void CounterAnimation::Init() {
  _currentCounter.assign(_counts.size(), 0);
  _nextCounter.assign(_counts.size(), 0);
  for (const auto& h : _counts)
    if (CounterSubAnimation* w = h.Get()) w->Init();
  roll_ = {};
  moveValues.clear();
}

void CounterAnimation::SetStaticData(int value) {
  // Covers a call made before Init, when the digit lists are still empty.
  if (_currentCounter.size() != _counts.size()) {
    _currentCounter.assign(_counts.size(), 0);
    _nextCounter.assign(_counts.size(), 0);
  }
  for (std::size_t i = 0; i < _counts.size(); ++i) {
    // Peels digits from the right: 407 gives 7 to wheel 0, 0 to wheel 1 and 4 to wheel 2.
    const int digit = value % 10;
    _currentCounter[i] = digit;
    _nextCounter[i] = digit;
    if (CounterSubAnimation* w = _counts[i].Get()) w->SetStaticPosition(digit);
    value = (value - digit) / 10;
  }
}

void CounterAnimation::Move(int value) {
  engine::Log::Info("Move Value: " + std::to_string(value));
  // The value being rolled stays at the front of the queue until its roll ends, so asking for it
  // again meanwhile is ignored too.
  if (std::find(moveValues.begin(), moveValues.end(), value) != moveValues.end()) return;
  moveValues.push_back(value);
  moveValuestemp.push_back(value);
  if (!roll_.IsRunning()) CheckForMove();
}

void CounterAnimation::CheckForMove() {
  if (moveValues.empty()) return;
  // On an inactive object the queue is kept, and a later call starts the roll.
  if (!gameObject().activeInHierarchy()) return;
  roll_ = StartRoutine(MoveAnimation(moveValues.front()));
}

void CounterAnimation::PlayAnimation(int index, int count) {
  if (index < 0 || index >= static_cast<int>(_counts.size())) return;
  if (CounterSubAnimation* w = _counts[static_cast<std::size_t>(index)].Get()) w->PlayAnimation(_moveOffset, count);
}

engine::Routine CounterAnimation::MoveAnimation(int value) {
  if (_currentCounter.size() != _counts.size()) {
    _currentCounter.assign(_counts.size(), 0);
    _nextCounter.assign(_counts.size(), 0);
  }
  int remaining = value;
  for (std::size_t i = 0; i < _counts.size(); ++i) {
    const int next = remaining % 10;
    remaining = (remaining - next) / 10;
    _nextCounter[i] = next;
    co_await engine::NextFrame{};
    const int current = _currentCounter[i];
    if (next > current) {
      engine::Log::Info("Count: 0 " + std::to_string(next - current) + " i:= " + std::to_string(i));
      PlayAnimation(static_cast<int>(i), next - current);
      _currentCounter[i] = next;
      co_await engine::NextFrame{};
    } else if (next < current) {
      engine::Log::Info("Count: 1 " + std::to_string(next - current + 10) + " i:= " + std::to_string(i));
      // Wheels turn forwards only, so a smaller digit is reached through 9 and 0: from 7 to 2 is 2
      // - 7 + 10 = 5 steps.
      PlayAnimation(static_cast<int>(i), next - current + 10);
      _currentCounter[i] = next;
      // Waits until this wheel has reached 9 before the next one starts, as a carry would: from 7
      // that is (9 - 7) * 0.65 = 1.3 s.
      co_await engine::Seconds{(9 - current) * 0.65};
    }
  }
  if (!moveValues.empty()) moveValues.pop_front();
  // Cleared before CheckForMove, which stores the next roll's handle here; clearing it afterwards
  // would lose that handle.
  roll_ = {};
  CheckForMove();
}

}  // namespace game
