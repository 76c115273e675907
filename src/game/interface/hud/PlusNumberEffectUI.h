// The "+N" effect of a capacity rise: fades in and rises, then jumps onto the counter's number.
#pragma once

#include <glm/vec3.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleBurst.h"

namespace game {

/// On the root of the plus-number template. One run: "+N" and the icon fade in over 0.85 s while
/// the effect rises by `moveDistance` over 1 s and stretches along its scale curves; after 1 s they
/// fade out while the effect jumps onto the target over `duration`; on landing the target pulses
/// and the sparkle plays there. Everything runs on scaled game time. The object stays (invisible)
/// after its run.
class PlusNumberEffectUI : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> plusText;
  engine::Handle<engine::ui::Image> inventoryImage;
  /// Ease of the x and y stretch toward 1.5 over 0.85 s. Default linear.
  engine::AnimationCurve scaleCurveX = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve scaleCurveY = engine::AnimationCurve::Linear(0, 0, 1, 1);
  /// Ease of the jump onto the target. Default linear.
  engine::AnimationCurve moveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  /// Seconds of the fade-out and the jump. Default 1.
  float duration = 1;
  /// Kept for scene data; no operation reads it.
  float elasticity = 1;
  /// Kept for scene data; no operation reads it.
  int vibrato = 5;
  /// World units the effect rises in its first second. Default 2.
  float moveDistance = 2;
  /// Added to the target's world position for the starting place.
  glm::vec3 moveOffset{0, 0, 0};
  /// Sparkle played where the effect lands; required. A burst the canvas draws: the effect lives
  /// on the heads-up display, which the cameras' particle systems do not reach.
  engine::Handle<engine::ui::UiParticleBurst> feedBackPS;

  /// Plays one run showing `value` toward `psPos` (`image` is not used).
  void PlayFX(int value, engine::ui::Image* image, engine::Transform& psPos);
  /// "+" followed by `value`.
  void SetText(int value);
  /// To the world position of `startPos` plus `moveOffset`.
  void SetPosition(engine::Transform& startPos);
  /// Text, place, fade-in, rise and stretch.
  void PlayAnimation(int value, engine::Transform& psPos);
  void FadeInTextAndImage();
  void FadeOutTextAndImage();
  /// Fade-out and jump onto `psPos`; on landing it pulses `psPos` and plays the sparkle there.
  void MoveObject(engine::Transform& psPos);
  /// Moves the sparkle to `pos`.
  void SetPS(engine::Transform& pos);
  /// Plays the sparkle when set.
  void playFeedBackFx();

 private:
  engine::Routine FxRoutine(int value, engine::Handle<engine::Transform> psPos);
  void FadeTo(float from, float to, float seconds);

  engine::RoutineHandle fxRoutine_;
};

}  // namespace game
