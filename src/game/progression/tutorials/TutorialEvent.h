// A list of calls wired to a step in the scene (what an editor-bound event holds).
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace game {

/// Calls run in list order; an empty list does nothing. Wire calls that capture handles, not raw
/// pointers: the list outlives nothing but may run after its targets are gone. A call that adds
/// to the list during `Invoke` runs from the next `Invoke` on.
class TutorialEvent {
 public:
  using Call = std::function<void()>;
  /// Appends a call.
  void Add(Call call) {
    if (call) calls_.push_back(std::move(call));
  }
  /// Runs every call present when the invoke began.
  void Invoke() const {
    const std::vector<Call> calls = calls_;
    for (const Call& call : calls) call();
  }
  bool empty() const { return calls_.empty(); }
  void Clear() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
};

}  // namespace game
