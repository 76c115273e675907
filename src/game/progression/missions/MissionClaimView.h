// The claim popup: queues completed missions and lets the player claim them one after another.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/event/ListenerList.h"

#include "game/interface/views/BaseView.h"
#include "game/progression/missions/BaseMissionSO.h"
#include "game/progression/missions/MissionUIItem.h"

namespace game {

/// Missions reach the queue only through MissionManager's OnMissionCompleted, in completion order
/// and never twice. The popup shows itself only when asked (CanViewMission); each claim pays, saves,
/// flies one coin or gem icon (when the scene has a VFXView) and moves on to the next queued
/// mission; the popup hides after the last and runs the stored completion action at every hide.
class MissionClaimView : public BaseView {
 public:
  using Action = std::function<void()>;

  /// The framework's set-up, then subscribes to the manager's completions when it exists. The
  /// registry calls it on registration and the manager again on its start-up.
  void Init() override;
  /// Hides, then runs the stored completion action once; a request while the popup is already
  /// closing does neither.
  void Hide() override;

  /// Queues `mission` unless it is already queued.
  void OnMissionCompleted(const std::shared_ptr<BaseMissionSO>& mission);
  /// Whether a mission waits to be claimed.
  bool HasCompletedMissions() const { return !_completedMissions.empty(); }
  /// The first queued mission, taken off the queue; nullptr when empty.
  std::shared_ptr<BaseMissionSO> GetNextCompletedMission();
  /// Stores `actionToCallOnAutoOpenComplete` (replacing any earlier; none does not replace an
  /// action that has not run yet) and, when a mission waits, shows the popup with it (after its
  /// slide-out when it is closing). While the popup is open on a mission, that mission
  /// stays on screen; the queue is worked off by the claims.
  void CanViewMission(Action actionToCallOnAutoOpenComplete);
  /// Shows the popup with `mission`.
  void Show(std::shared_ptr<BaseMissionSO> mission);
  /// The claim button: pays the current mission, flies its icon, shows the next or hides. Ignored
  /// while the popup slides in or out.
  void OnButtonClick_Claim();

  /// Adds a handler run after each claim made in the popup, unless listed.
  template <class T>
  bool RegisterOnMissionClaim(T* object, void (T::*method)()) {
    return _onMissionClaim.Add(object, method);
  }
  template <class T>
  bool RemoveOnMissionClaim(T* object, void (T::*method)()) {
    return _onMissionClaim.Remove(object, method);
  }

  const std::shared_ptr<BaseMissionSO>& CurrentMission() const { return _currentMission; }
  std::size_t QueuedCount() const { return _completedMissions.size(); }

  /// The row that shows the mission being claimed.
  engine::Handle<MissionUIItem> missionUIItem;

 protected:
  void OnDestroy() override;
  void OnViewHideDone() override;

 private:
  using BaseView::Show;

  std::shared_ptr<BaseMissionSO> _currentMission;
  std::deque<std::shared_ptr<BaseMissionSO>> _completedMissions;
  Action _actionToCallOnAutoOpenComplete;
  /// The stored action has not run since it was given.
  bool _actionPending = false;
  /// Asked for while sliding out: show the next mission once hidden.
  bool _showWhenHidden = false;
  engine::ListenerList<> _onMissionClaim;
};

}  // namespace game
