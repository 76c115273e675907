// Sliding popup transition: the panel moves in from an offset along a curve while it fades in.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"

#include "game/interface/views/BaseUiAnimation.h"
#include "game/interface/views/PopUpAnimationDataSO.h"

namespace game {

/// Runs on real (unscaled) time, so popups animate while the time scale is 0. Put it on the
/// view's own object (or a child that is active with it): its routines run on this component.
/// `ViewObject` is required; without it no transition starts and the view never completes.
/// The panel's resting place is its local position when this component is created.
class PopUpAnimation : public BaseUiAnimation {
 public:
  /// The panel that moves (required).
  engine::Handle<engine::GameObject> ViewObject;
  /// Local position of the panel at the start of the in and the end of the out transition,
  /// canvas units. Default (0, −930, 0).
  glm::vec3 startPos{0, -930, 0};
  /// Faded with the motion, when set: 1.3 × progress on the way in, 1 − progress on the way out.
  engine::Handle<engine::ui::CanvasGroup> cg;
  /// Curve and durations; the defaults when empty.
  std::shared_ptr<const PopUpAnimationDataSO> curveSO;

  void ShowAnimation(Callback action) override;
  void HideAnimation(Callback action) override;

  /// The panel's resting local position.
  glm::vec3 EndPos() const { return endPos_; }

 protected:
  void Awake() override;

 private:
  engine::Routine InRoutine();
  engine::Routine OutRoutine();
  std::shared_ptr<const PopUpAnimationDataSO> Data() const;

  glm::vec3 endPos_{0, 0, 0};
  engine::RoutineHandle routine_;
};

}  // namespace game
