// The drill game's heads-up view: head switch buttons, leave, upgrade popup, gain toasts, rope glow.
#pragma once

#include <memory>

#include "engine/assets/AnimationCurve.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include "game/interface/views/BaseView.h"

namespace game {

class Excavator;
class MachineMovementController;
class ScaleWithCurve;
class Vacuum;

/// Registered with the mini-game scene's view manager. The button of the active head is not
/// interactable and shows "ButtonPressed"; the other one is and shows "ButtonUp".
class MiningView : public BaseView {
 public:
  /// Animator states of the switch buttons.
  static constexpr const char* kButtonPressed = "ButtonPressed";
  static constexpr const char* kButtonUp = "ButtonUp";
  /// Seconds before a toast goes back (it is destroyed when its template has no pool).
  static constexpr float kToastLifetime = 1.0f;
  /// Toasts made by CreatePool.
  static constexpr int kToastPoolSize = 20;

  engine::Handle<engine::ui::Button> excavatorButton;
  engine::Handle<engine::ui::Button> vacuumButton;
  engine::Handle<engine::ui::Button> backToSiteButton;
  /// Copied from the manager by Init.
  engine::Handle<Excavator> excavator;
  engine::Handle<Vacuum> vacuum;
  engine::Handle<MachineMovementController> machineMovementController;
  engine::Handle<engine::Animator> excavatorAnim;
  engine::Handle<engine::Animator> vacuumAnim;
  /// Where a toast appears and where it floats to.
  engine::Handle<engine::Transform> startPos;
  engine::Handle<engine::Transform> endPos;
  /// Toast position easing and fade over [0, 1]; the scale curve is offered and read by nothing.
  engine::AnimationCurve moveCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve alphaCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve scaleCurve = engine::AnimationCurve::Constant(0, 1, 1);
  /// Seconds of a toast's float.
  float toastDuration = 0.8f;
  /// The toast template; its root carries a ToastFX.
  std::shared_ptr<const engine::Template> canvasGroup;
  /// Handed to the HUD icon slider when the upgrade popup opens. Default true.
  bool isShow = true;
  /// Glow around the upgrade button while the rope is over-stretched.
  engine::Handle<engine::GameObject> _buttonGlowObj;
  engine::Handle<ScaleWithCurve> _buttonScaleFX;

  void Init() override;
  void OnClickExcavatorButton();
  void OnClickVacuumButton();
  /// Saves the strip, hides the HUD and leaves.
  void OnClickBackToSiteButton();
  void OnClickUpgradeButton();
  /// Saves the strip when there is one and leaves (the HUD is not hidden first).
  void OnExitClicked();
  /// A "+value" toast floating from startPos to endPos.
  void CreateToastMessage(int value);
  /// The rope is (no longer) over-stretched: glow and pulse the upgrade button.
  void OnMaxLength(bool isReachMax);
  /// Floats `group`'s object from startPos to endPos while fading it.
  void PlayToastAnimation(engine::ui::CanvasGroup& group);
  /// Pools 20 toasts; nothing calls it.
  void CreatePool();
  const engine::AnimationCurve& ScaleCurve() const { return scaleCurve; }

 protected:
  void Start() override;

 private:
  void SwitchTo(bool toExcavator);
  engine::Routine ToastRoutine(engine::Handle<engine::ui::CanvasGroup> group);
  engine::Routine RecycleToast(engine::Handle<engine::GameObject> toast);
};

}  // namespace game
