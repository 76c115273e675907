// The plus-number effect's run as tweens on scaled game time.
#include "game/interface/hud/PlusNumberEffectUI.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace game {
namespace {

// Runs the "+N" effect as one routine in two stages around a wait. PlayFX starts the routine,
// PlayAnimation sets the text and place and starts the fade-in, rise and stretch, and after the
// hold MoveObject starts the fade-out and the jump. The landing callback then pulses the target
// and plays the sparkle. The target is kept as a handle throughout and looked up again at each
// stage, because it can be destroyed while the effect runs.
constexpr float kFadeInSeconds = 0.85f;
constexpr float kRiseSeconds = 1.0f;
constexpr float kStretch = 1.5f;
// Counted from the start of the rise, not from its end. A hold shorter than kRiseSeconds would let
// the rise and the jump move the same transform at once.
constexpr float kHoldSeconds = 1.0f;
constexpr float kLandingPunch = 0.25f;
constexpr float kLandingPunchSeconds = 0.5f;

void SetAlpha(engine::ui::Graphic* graphic, float alpha) {
  if (graphic) graphic->SetColor(graphic->color().WithAlpha(alpha));
}

}  // namespace

void PlusNumberEffectUI::PlayFX(int value, engine::ui::Image*, engine::Transform& psPos) {
  if (fxRoutine_) StopRoutine(fxRoutine_);
  fxRoutine_ = StartRoutine(FxRoutine(value, engine::Handle<engine::Transform>(&psPos)));
}

engine::Routine PlusNumberEffectUI::FxRoutine(int value, engine::Handle<engine::Transform> psPos) {
  if (engine::Transform* target = psPos.Get()) PlayAnimation(value, *target);
  co_await engine::Seconds{kHoldSeconds};
  // A target lost during the hold cancels the jump and the fade-out that goes with it.
  if (engine::Transform* target = psPos.Get()) MoveObject(*target);
}

void PlusNumberEffectUI::SetText(int value) {
  if (auto* text = plusText.Get()) text->SetText("+" + std::to_string(value));
}

void PlusNumberEffectUI::SetPosition(engine::Transform& startPos) {
  transform().SetPosition(startPos.position() + moveOffset);
}

void PlusNumberEffectUI::PlayAnimation(int value, engine::Transform& psPos) {
  SetText(value);
  // Comes before the rise, whose end height is computed from the position set here: at y = 3 with
  // a moveDistance of 2 the effect rises to 5.
  SetPosition(psPos);
  FadeInTextAndImage();
  engine::Transform& self = transform();
  engine::Tweens::MoveY(self, self.position().y + moveDistance, kRiseSeconds).SetEase(engine::Ease::OutCubic);
  engine::Handle<engine::Transform> handle(&self);
  // Two tweens drive one scale vector, each with its own curve. Each therefore reads the current
  // scale and replaces only its own axis, so neither undoes the other.
  auto scaleAxis = [handle](int axis) {
    return [handle, axis](float v) {
      if (engine::Transform* t = handle.Get()) {
        glm::vec3 s = t->localScale();
        s[axis] = v;
        t->SetLocalScale(s);
      }
    };
  };
  auto readAxis = [handle](int axis) {
    return [handle, axis] { return handle.Get() ? handle.Get()->localScale()[axis] : 1.0f; };
  };
  engine::Tweens::To<float>(readAxis(0), scaleAxis(0), kStretch, kFadeInSeconds).SetTarget(&self).SetEase(scaleCurveX);
  engine::Tweens::To<float>(readAxis(1), scaleAxis(1), kStretch, kFadeInSeconds).SetTarget(&self).SetEase(scaleCurveY);
}

void PlusNumberEffectUI::FadeTo(float from, float to, float seconds) {
  for (engine::ui::Graphic* graphic :
       {static_cast<engine::ui::Graphic*>(plusText.Get()), static_cast<engine::ui::Graphic*>(inventoryImage.Get())}) {
    if (!graphic) continue;
    // The start alpha is applied at once, so the fade runs from it whatever alpha an earlier run
    // left.
    SetAlpha(graphic, from);
    engine::UiTweens::Fade(*graphic, to, seconds).SetEase(engine::Ease::InQuint);
  }
}

void PlusNumberEffectUI::FadeInTextAndImage() { FadeTo(0, 1, kFadeInSeconds); }

void PlusNumberEffectUI::FadeOutTextAndImage() { FadeTo(1, 0, duration); }

void PlusNumberEffectUI::MoveObject(engine::Transform& psPos) {
  FadeOutTextAndImage();
  engine::Handle<engine::Transform> target(&psPos);
  engine::Handle<PlusNumberEffectUI> self(this);
  // The jump aims at the target's position as it is now; the sparkle is placed where the target
  // stands on landing.
  engine::Tweens::Jump(transform(), psPos.position(), 1.0f, 1, duration).SetEase(moveCurve).OnComplete([target, self] {
    engine::Transform* t = target.Get();
    if (!t) return;
    engine::Tweens::PunchScale(*t, glm::vec3(kLandingPunch), kLandingPunchSeconds, 10, 1.0f).OnComplete([target] {
      // Puts the target back to exactly scale one, so that is taken to be its resting scale.
      if (engine::Transform* landed = target.Get()) landed->SetLocalScale(glm::vec3(1));
    });
    if (PlusNumberEffectUI* effect = self.Get()) {
      effect->SetPS(*t);
      effect->playFeedBackFx();
    }
  });
}

void PlusNumberEffectUI::SetPS(engine::Transform& pos) {
  if (auto* ps = feedBackPS.Get()) ps->transform().SetPosition(pos.position());
}

void PlusNumberEffectUI::playFeedBackFx() {
  if (auto* ps = feedBackPS.Get()) ps->Play();
}

}  // namespace game
