// A screen's element animations as one show and hide transition of its view.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include "game/interface/effects/UIAnimationView.h"
#include "game/interface/views/BaseUiAnimation.h"

namespace game {

/// One element of a group and its wait before the in animation, seconds.
struct UIAnimationViewData {
  engine::Handle<UIAnimationView> uiAnimationView;
  float waitTime = 0;

  UIAnimationViewData() = default;
  UIAnimationViewData(engine::Handle<UIAnimationView> view, float wait) : uiAnimationView(view), waitTime(wait) {}
};

/// Shows every element after its own wait and calls back after the longest (in time + wait);
/// hides them all at once and calls back after the longest out time. All waits are real time.
/// Entries whose element is gone are dropped at every operation. Put it on the view's object (or
/// a child active with it): the completion waits run on this component.
class UIAnimationViewGroup : public BaseUiAnimation {
 public:
  /// The screen's elements, in play order.
  std::vector<UIAnimationViewData> listUIAnimationViewData;
  /// Further elements that AddToStaticList appends.
  std::vector<UIAnimationViewData> runTimelistUIAnimationViewData;
  /// The completion callback of the latest show or hide.
  Callback _thisAction;

  void ShowAnimation(Callback callback) override;
  /// Calls back only while this object is active.
  void HideAnimation(Callback callback) override;
  /// Seconds: the largest in time + wait over elements with their in animation on; 0 if none.
  float GetShowAnimationTime();
  /// Seconds: the largest out time over elements with their out animation on; 0 if none.
  float GetHideAnimationTime();
  void ResetViewsToInAnimationData();
  /// Plays every in animation with its wait, without a callback.
  void Temp();
  /// Appends the run-time entries to the list (no check for entries already there).
  void AddToStaticList();

 private:
  void RemoveMissing();
  engine::Routine WaitAndCall(float seconds);
};

}  // namespace game
