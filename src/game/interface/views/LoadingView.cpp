// Loading screen.
#include "game/interface/views/LoadingView.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Format.h"

#include "game/foundation/managers/CoroutineRunner.h"
#include "game/foundation/services/Constant.h"

namespace game {

void LoadingView::Show(Action action, bool /*isForceShow*/) {
  // A show right after a hide keeps the view: the delayed hide must not close it.
  if (pendingHide_.IsRunning()) CoroutineRunner::Instance().CoroutineStop(pendingHide_);
  // With the handle empty, IsHidePending reports false and the next Hide can schedule a fresh
  // wait.
  pendingHide_ = {};
  SetLoadingBar(0, false, 0.5f);
  // On a view that is already active, `action` is dropped without being run.
  if (!IsActive()) BaseView::Show(std::move(action), false);
  if (auto* version = versionNumber.Get()) version->SetText(Constant::BuildVersionCodeString());
}

void LoadingView::Hide() {
  if (!IsActive()) return;
  // A repeated Hide during the wait keeps the first deadline instead of extending it.
  if (!pendingHide_.IsRunning()) {
    engine::Handle<LoadingView> self(this);
    pendingHide_ = CoroutineRunner::Instance().Wait(
        kHideDelay,
        [self] {
          // The qualified call reaches the base hide; a plain Hide() would come back to this
          // override. The handle covers a view destroyed during the wait.
          if (LoadingView* v = self.Get()) v->BaseView::Hide();
        },
        engine::OwnerRef::Of(this));
  }
  viewRoutine.Stop();
  viewRoutine = {};
}

void LoadingView::SetLoadingBar(float amount, bool animationPlay, float animtionTime) {
  // A request of 0 is stored as 0.02 and one of 1.4 as 1, so RequestedFill stays within 0.02 to 1.
  const float value = std::clamp(amount, kMinimumFill, 1.0f);
  requestedFill_ = value;
  RectFillBar* bar = fillImage.Get();
  engine::Handle<LoadingView> self(this);
  auto setter = [self](float x) {
    if (LoadingView* v = self.Get()) v->SetLoading(x);
  };
  if (!bar) {
    // Without a bar there is nothing to animate, so the text jumps straight to the final value.
    setter(value);
    return;
  }
  bar->Fill(value, animationPlay ? animtionTime : 0.0f, true, setter);
}

void LoadingView::SetLoading(float amount) {
  // Truncation keeps 100% for a full bar: 0.999 still reads 99%.
  if (auto* text = textLoadingProgress.Get())
    text->SetText(engine::Format("LOADING ({0}%)", static_cast<int>(std::trunc(amount * 100.0f))));
}

float LoadingView::GetFillProgress() const {
  const RectFillBar* bar = fillImage.Get();
  return bar ? bar->FillAmount : 0.0f;
}

void LoadingView::OnDestroy() {
  pendingHide_.Stop();
  BaseView::OnDestroy();
}

}  // namespace game
