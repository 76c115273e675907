// Group transition of a screen's elements.
#include "game/interface/effects/UIAnimationViewGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

// Erases from the list itself, so it must not be called while a loop over that list is running.
// The other methods call it before their loops.
void UIAnimationViewGroup::RemoveMissing() {
  std::erase_if(listUIAnimationViewData, [](const UIAnimationViewData& d) { return !d.uiAnimationView.IsAlive(); });
}

void UIAnimationViewGroup::ShowAnimation(Callback callback) {
  RemoveMissing();
  for (const UIAnimationViewData& d : listUIAnimationViewData)
    if (auto* view = d.uiAnimationView.Get()) view->PlayInAnimation(d.waitTime);
  _thisAction = std::move(callback);
  // The wait starts right after the elements do, and its length is computed here, so later changes
  // to an element's times do not move the callback. On an inactive object the callback is stored
  // but no wait starts.
  if (_thisAction && gameObject().activeInHierarchy()) StartRoutine(WaitAndCall(GetShowAnimationTime()));
}

void UIAnimationViewGroup::HideAnimation(Callback callback) {
  RemoveMissing();
  // The entries' wait times are not used when hiding, which is why GetHideAnimationTime leaves
  // them out as well.
  for (const UIAnimationViewData& d : listUIAnimationViewData)
    if (auto* view = d.uiAnimationView.Get()) view->PlayOutAnimation(0);
  _thisAction = std::move(callback);
  if (_thisAction && gameObject().activeInHierarchy()) StartRoutine(WaitAndCall(GetHideAnimationTime()));
}

float UIAnimationViewGroup::GetShowAnimationTime() {
  RemoveMissing();
  // Elements of 0.3 s with waits of 0 and 0.2 give 0.5 s. An empty list gives 0.
  float longest = 0;
  for (const UIAnimationViewData& d : listUIAnimationViewData)
    if (auto* view = d.uiAnimationView.Get(); view && view->CanPlayInAnimation)
      longest = std::max(longest, view->inAnimationTime + d.waitTime);
  return longest;
}

float UIAnimationViewGroup::GetHideAnimationTime() {
  RemoveMissing();
  float longest = 0;
  for (const UIAnimationViewData& d : listUIAnimationViewData)
    if (auto* view = d.uiAnimationView.Get(); view && view->CanPlayOutAnimation)
      longest = std::max(longest, view->outAnimationTime);
  return longest;
}

void UIAnimationViewGroup::ResetViewsToInAnimationData() {
  RemoveMissing();
  for (const UIAnimationViewData& d : listUIAnimationViewData)
    if (auto* view = d.uiAnimationView.Get()) view->ResetViewToInAnimationData();
}

void UIAnimationViewGroup::Temp() {
  RemoveMissing();
  for (const UIAnimationViewData& d : listUIAnimationViewData)
    if (auto* view = d.uiAnimationView.Get()) view->PlayInAnimation(d.waitTime);
}

// Only the static list is pruned before the append. Dead run-time entries are copied too and go at
// the next operation. The run-time list is not cleared, so a second call appends the same entries
// again.
void UIAnimationViewGroup::AddToStaticList() {
  RemoveMissing();
  if (runTimelistUIAnimationViewData.empty()) return;
  listUIAnimationViewData.insert(listUIAnimationViewData.end(), runTimelistUIAnimationViewData.begin(),
                                 runTimelistUIAnimationViewData.end());
}

// The callback is copied to a local before the call, so it may itself start a show or hide that
// replaces _thisAction without destroying the function being run.
engine::Routine UIAnimationViewGroup::WaitAndCall(float seconds) {
  co_await engine::RealSeconds{seconds};
  // The callback held now: a hide that followed this show replaced it.
  if (Callback action = _thisAction) action();
}

}  // namespace game
