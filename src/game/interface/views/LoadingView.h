// Full-screen loading screen with a fill bar, a "LOADING (n%)" text and the build version.
#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

#include "game/foundation/util/RectFillBar.h"
#include "game/interface/views/BaseView.h"

namespace game {

/// The scene flow shows one, drives its bar and hides it. The bar shows at least 2 %. A hide
/// takes effect 0.1 s of game time later (on the scene-independent routine host, so it survives
/// the swap that asked for it); a show in between cancels that pending hide, so a view shown
/// again at once stays on screen.
class LoadingView : public BaseView {
 public:
  /// The build version line (set in the scene).
  engine::Handle<engine::ui::Text> versionNumber;
  engine::Handle<RectFillBar> fillImage;
  /// "LOADING ({0}%)" (set in the scene).
  engine::Handle<engine::ui::Text> textLoadingProgress;

  /// Resets the bar to its minimum and the version text; shows the view (never forced) when it
  /// is not active. An active view is not shown again.
  void Show(Action action = {}, bool isForceShow = false) override;
  /// When active: the base hide runs 0.1 s later. An inactive view ignores the request.
  void Hide() override;
  /// Fills the bar to clamp(amount, 0.02, 1), over `animtionTime` seconds when `animationPlay`,
  /// replacing a running fill; the text follows every intermediate value.
  void SetLoadingBar(float amount, bool animationPlay, float animtionTime);
  /// "LOADING ({0}%)" with amount × 100 truncated to a whole number.
  void SetLoading(float amount);
  /// The bar's current logical fill, 0..1 (0 without a bar).
  float GetFillProgress() const;
  /// The fill the last SetLoadingBar asked for (after the clamp), which the bar may still be
  /// animating toward; the marks of a scene swap read here.
  float RequestedFill() const { return requestedFill_; }
  /// Whether a delayed hide is waiting.
  bool IsHidePending() const { return pendingHide_.IsRunning(); }
  /// Kept for scene bindings; do nothing.
  void SetText() {}
  void OnLoadingScreenButtonClick() {}

  static constexpr float kMinimumFill = 0.02f;
  /// Seconds of game time between Hide and the base hide.
  static constexpr float kHideDelay = 0.1f;

 protected:
  void OnDestroy() override;

 private:
  engine::RoutineHandle pendingHide_;
  float requestedFill_ = kMinimumFill;
};

}  // namespace game
