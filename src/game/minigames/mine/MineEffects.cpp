// The mine's effect components.
#include "game/minigames/mine/MineEffects.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/AnimatorController.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

#include "game/foundation/managers/CoroutineRunner.h"
#include "game/foundation/util/Utility.h"
#include "game/minigames/mine/MineAreaManager.h"
#include "game/minigames/mine/MineBaseCell.h"

namespace game {
namespace {

/// Moves `target` (else `own`) in a straight line from `a` to `b` over `seconds` of game time,
/// arriving on the frame the time is up.
engine::Routine Glide(engine::Handle<engine::Transform> target, engine::Handle<engine::Transform> own, glm::vec3 a,
                      glm::vec3 b, float seconds) {
  // Time is added before the first move, so the first frame already leaves a. With seconds at 0.2
  // and frames of 0.05 s, progress runs 0.25, 0.5, 0.75, 1 and the glide takes four moves.
  float progress = 0.0f;
  // Zero or negative seconds become a tiny step, so the division below holds and the glide ends on
  // the first frame that has a time step.
  const float step = seconds > 0 ? seconds : 0.0001f;
  while (progress < 1.0f) {
    progress += engine::Time::deltaTime() / step;
    // Looked up again on each frame, because either transform may be destroyed while the glide
    // waits. The clamp below makes an overshooting last frame land exactly on b.
    if (engine::Transform* t = target.Get() ? target.Get() : own.Get())
      t->SetPosition(a + (b - a) * std::clamp(progress, 0.0f, 1.0f));
    // Leaves without one more frame of waiting, so the caller's next step runs in the frame of
    // arrival.
    if (progress >= 1.0f) break;
    co_await engine::NextFrame{};
  }
}

}  // namespace

// ---------------------------------------------------------------- one-shots

void MiningAnimatorAnimation::PlayMiningToolAnimation(MineAction endAction, MineAction endAnimationAction) {
  engine::Animator* animator = _animator.Get();
  // Only the playing depends on the controller. Both timers below are started either way, so an
  // effect without a controller still reports its landing.
  if (animator && animator->controller()) animator->Play(_animationName);
  CoroutineRunner& runner = CoroutineRunner::Instance();
  // Starting a new playing drops the previous token, so an end timer left over from an earlier
  // playing of this copy no longer fires.
  const engine::OwnerRef playing = playback_.Begin();
  // Not bound to the playing: the landing carries the game's result and must run even when the
  // effect is switched off early. The clip-end timer below only concerns this playing, so it is
  // bound and lapses with it.
  runner.Wait(_animationTime, std::move(endAction));
  runner.Wait(Utility::GetAnimatorClipLength(animator, _animationName), std::move(endAnimationAction), playing);
}

// Without a destroy state nothing is scheduled and endAnimationAction is dropped uncalled, so a
// caller can't count on it for such an effect.
void MiningAnimatorAnimation::PlayDestroyAnimation(MineAction endAnimationAction) {
  if (_destroyAnimationName.empty()) return;
  engine::Animator* animator = _animator.Get();
  if (animator && animator->controller()) animator->Play(_destroyAnimationName);
  CoroutineRunner::Instance().Wait(Utility::GetAnimatorClipLength(animator, _destroyAnimationName),
                                   std::move(endAnimationAction), playback_.Begin());
}

void MiningAnimatorAnimation::PlayIdleAnimation() {
  if (_idleAnimationName.empty()) return;
  engine::Animator* animator = _animator.Get();
  if (animator && animator->controller()) animator->Play(_idleAnimationName);
}

void MiningAnimatorAnimation::ShakeArea() { StartRoutine(DoShake()); }

engine::Routine MiningAnimatorAnimation::DoShake() {
  MineAreaManager* m = MineAreaManager::Instance();
  // Held as a handle because the area parent can disappear between frames; the loop and the final
  // reset both check it again.
  engine::Handle<engine::Transform> parent = m ? m->areaParent : engine::Handle<engine::Transform>();
  engine::Transform* t = parent.Get();
  if (!t) co_return;
  const glm::vec3 start = t->localPosition();
  float progress = 0.0f;
  // The rate 2.857143 is 1 / 0.35. The x offset stays at 0.065 throughout and only y follows the
  // curve: a curve value of 0.5 gives y 0.0325.
  while (progress <= 1.0f) {
    if (engine::Transform* p = parent.Get())
      p->SetLocalPosition(start + glm::vec3(0.065f, 0.065f * _shakeCurve.Evaluate(progress), 0));
    progress += engine::Time::deltaTime() * 2.857143f;
    co_await engine::NextFrame{};
  }
  // The loop ends with an offset still applied, so the parent is put back exactly where it stood
  // at the start.
  if (engine::Transform* p = parent.Get()) p->SetLocalPosition(start);
}

// ---------------------------------------------------------------- drill walk

MineBaseCell* MiningToolCoroutineAnimation::CellAt(int i) const {
  if (i < 0 || i >= static_cast<int>(cells.size())) return nullptr;
  return cells[static_cast<std::size_t>(i)].Get();
}

void MiningToolCoroutineAnimation::PlayMiningToolAnimation(const std::vector<MineBaseCell*>& list, MineAction end) {
  // The cap limits the walk only. The handle list keeps the whole input, so the highlight set here
  // and its reset in FinalContinuation cover the same cells.
  count = std::min(static_cast<int>(list.size()), 7);
  index = 0;
  cells.clear();
  for (MineBaseCell* c : list) cells.emplace_back(c);
  endAction = std::move(end);
  for (const auto& h : cells)
    if (MineBaseCell* c = h.Get()) c->SetMineTileHighLight(MineToolType::Drill);
  DoDrillAnimation();
}

// Starts one leg and returns; DoObjectAnimation calls back here on arrival until the last leg.
// Four cells give count 4 and the legs 0 to 1, 1 to 2 and 2 to 3, the last one final because index
// 2 reaches count - 2.
void MiningToolCoroutineAnimation::DoDrillAnimation() {
  // A single cell has no leg to travel, so it breaks at once and the end action runs before
  // PlayMiningToolAnimation returns.
  if (cells.size() == 1) {
    if (MineBaseCell* c = CellAt(0)) {
      c->PlayToolUseSound(MineToolType::Drill);
      c->PlayCellBreakAnimation(true);
      c->ResetMineTileHighLight();
    }
    // Moved out and cleared before the call, so the callback may start another walk, which sets
    // endAction again, without that new value being wiped afterwards.
    MineAction done = std::move(endAction);
    endAction = {};
    if (done) done();
    return;
  }
  if (MineBaseCell* c = CellAt(index)) c->PlayToolUseSound(MineToolType::Drill);
  // With two cells this holds at index 0, so the only leg is the final one. The cell the final leg
  // starts from is not broken here; FinalContinuation does that.
  if (index >= count - 2) {
    StartRoutine(DoObjectAnimation(index, index + 1, true));
    return;
  }
  if (MineBaseCell* c = CellAt(index)) {
    c->PlayCellBreakAnimation(false);
    c->SetCellGraphics();
  }
  // The index moves on before the routine starts, since the routine itself calls DoDrillAnimation
  // again and reads it.
  const int from = index;
  ++index;
  StartRoutine(DoObjectAnimation(from, from + 1, false));
}

engine::Routine MiningToolCoroutineAnimation::DoObjectAnimation(int from, int to, bool isFinal) {
  engine::Handle<MineBaseCell> start =
      from < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(from)] : engine::Handle<MineBaseCell>();
  engine::Handle<MineBaseCell> end =
      to < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(to)] : engine::Handle<MineBaseCell>();
  engine::Transform* tool = _objectToAnimate.Get();
  if (!tool) tool = &transform();
  // A start cell that is gone leaves the tool where it is, and a missing end cell makes the leg
  // stand still, so the chain still reaches its end action. An empty list takes this path too.
  const glm::vec3 a = start ? start->transform().position() : tool->position();
  const glm::vec3 b = end ? end->transform().position() : a;
  // Only the first leg places the tool and pauses; later legs begin where the previous one
  // arrived.
  if (from == 0) {
    tool->SetPosition(a);
    co_await engine::Seconds{0.6};
  }
  // Takes handles and not the raw tool pointer, which may dangle once frames have passed.
  co_await Glide(_objectToAnimate, engine::Handle<engine::Transform>(&transform()), a, b, _animationTime);
  if (MineBaseCell* c = end.Get()) c->PlayCellBreakAnimation(false);
  if (isFinal) {
    FinalContinuation();
  } else {
    if (MineBaseCell* c = end.Get()) c->SetCellGraphics();
    DoDrillAnimation();
  }
}

// Closes the walk: the last two cells are broken, the highlights removed and all cell graphics
// refreshed before the end action runs, so that callback sees the settled area. CellAt gives null
// for n - 2 when there are too few cells.
void MiningToolCoroutineAnimation::FinalContinuation() {
  const int n = static_cast<int>(cells.size());
  if (MineBaseCell* c = CellAt(n - 1)) c->PlayCellBreakAnimation(false);
  if (MineBaseCell* c = CellAt(n - 2)) c->PlayCellBreakAnimation(false);
  for (const auto& h : cells)
    if (MineBaseCell* c = h.Get()) c->ResetMineTileHighLight();
  if (MineAreaManager* m = MineAreaManager::Instance()) m->SetAllCellGraphics();
  MineAction done = std::move(endAction);
  endAction = {};
  if (done) done();
}

// ---------------------------------------------------------------- smoke

void MineToolSmokeAnimation::PlaySmokeAnimation(const std::vector<MineBaseCell*>& list, MineAction end) {
  count = std::min(static_cast<int>(list.size()), 6);
  index = 0;
  cells.clear();
  for (MineBaseCell* c : list) cells.emplace_back(c);
  endAction = std::move(end);
  // One cell means no path for the smoke, so the end action runs immediately, with no pause.
  if (cells.size() == 1) {
    MineAction done = std::move(endAction);
    endAction = {};
    if (done) done();
    return;
  }
  StartRoutine(Walk());
}

engine::Routine MineToolSmokeAnimation::Walk() {
  for (;;) {
    // Decided before the glide and acted on after it, so the final leg is still travelled. Four
    // cells make legs at index 0, 1 and 2. With the default step that is about 0.6 + 3 x 0.15 +
    // 1.5 = 2.55 s until the end action.
    const bool last = index >= count - 2;
    engine::Handle<MineBaseCell> from =
        cells[static_cast<std::size_t>(std::min<int>(index, static_cast<int>(cells.size()) - 1))];
    engine::Handle<MineBaseCell> to =
        cells[static_cast<std::size_t>(std::min<int>(index + 1, static_cast<int>(cells.size()) - 1))];
    engine::Transform* smoke = _objectToAnimate.Get() ? _objectToAnimate.Get() : &transform();
    const glm::vec3 a = from ? from->transform().position() : smoke->position();
    const glm::vec3 b = to ? to->transform().position() : a;
    if (index == 0) {
      smoke->SetPosition(a);
      co_await engine::Seconds{0.6};
    }
    co_await Glide(_objectToAnimate, engine::Handle<engine::Transform>(&transform()), a, b, _animationTime);
    if (last) break;
    ++index;
  }
  // The smoke lingers at the last cell before the end action is told.
  co_await engine::Seconds{1.5};
  MineAction done = std::move(endAction);
  endAction = {};
  if (done) done();
}

// ---------------------------------------------------------------- particles

void MineCellParticleAnimation::StartAnimation(glm::vec3 colliderPosition) {
  // Must come before the caller reads PlaybackOwner, or the recycle timer would be bound to the
  // previous playing or to none.
  playback_.Begin();
  if (engine::Transform* point = _colliderPoint.Get()) point->SetPosition(colliderPosition - glm::vec3(0, 0.5f, 0));
  if (engine::ParticleSystem* ps = _particleSystem.Get()) {
    ps->gameObject().SetActive(true);
    ps->Play();
  }
}

// ---------------------------------------------------------------- slide

void MineInOutAnimation::StartInAnimation(MineAction endAnimationAction) {
  // Two running slides would both write the position. The stopped slide's end action is never
  // called, and the new slide starts from its own end point, not from where the old one stood.
  if (routine_.IsRunning()) routine_.Stop();
  routine_ = StartRoutine(DoAnimation(true, std::move(endAnimationAction)));
}

void MineInOutAnimation::StartOutAnimation(MineAction endAnimationAction) {
  if (routine_.IsRunning()) routine_.Stop();
  routine_ = StartRoutine(DoAnimation(false, std::move(endAnimationAction)));
}

engine::Routine MineInOutAnimation::DoAnimation(bool isIn, MineAction endAnimationAction) {
  // The two directions swap the end points and each has its own curve. With the default points, a
  // curve value of 0.5 puts y at -10.
  const glm::vec3 from = isIn ? _startPos : _endPos;
  const glm::vec3 to = isIn ? _endPos : _startPos;
  const engine::AnimationCurve& curve = isIn ? _inAnimationCurve : _outAnimationCurve;
  float progress = 0.0f;
  for (;;) {
    progress += engine::Time::deltaTime() / std::max(_animationTime, 0.0001f);
    if (engine::Transform* t = _objectToAnimate.Get())
      t->SetLocalPosition(from + (to - from) * curve.Evaluate(std::min(progress, 1.0f)));
    // The end action runs in the same frame as the last move. The resting place is the curve's
    // value at 1, so a curve that doesn't end at 1 stops short of or beyond the target.
    if (progress >= 1.0f) {
      if (endAnimationAction) endAnimationAction();
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

// ---------------------------------------------------------------- plus number

void PlusNumberEffect::SetText(int text) {
  if (engine::ui::Text* t = plusText.Get()) t->SetText("+" + std::to_string(text));
}

void PlusNumberEffect::PlayAnimation(int text) {
  engine::ui::Text* t = plusText.Get();
  // Only the alpha is reset below: a reused copy ends its last playing faded to 0 and scaled up,
  // so alpha and scale must be restored before the new tweens start.
  engine::Color color = t ? t->color() : engine::Color::White();
  SetText(text);
  transform().SetLocalScale(glm::vec3(1.0f));
  if (t) {
    color.a = 1.0f;
    t->SetColor(color);
    engine::UiTweens::Fade(*t, 0.0f, 0.85f).SetEase(engine::Ease::InQuint);
  }
  // The rise is relative to the present position, so the effect has to be placed before this call:
  // from y 3 it climbs to y 5.
  engine::Tweens::Move(transform(), transform().position() + glm::vec3(0, 2, 0), 1.0f).SetEase(engine::Ease::OutCubic);
  // Width and height grow by their own curves.
  engine::Handle<engine::Transform> self(&transform());
  // Each setter reads the current scale and replaces one component only, so the x and y tweens
  // running side by side don't overwrite each other.
  auto axis = [self](int i) {
    return [self, i](float v) {
      if (engine::Transform* t = self.Get()) {
        glm::vec3 s = t->localScale();
        s[i] = v;
        t->SetLocalScale(s);
      }
    };
  };
  engine::Tweens::To<float>([self] { return self.Get() ? self->localScale().x : 1.0f; }, axis(0), 1.5f, 0.85f)
      .SetTarget(&transform())
      .SetEase(scaleCurveX);
  engine::Tweens::To<float>([self] { return self.Get() ? self->localScale().y : 1.0f; }, axis(1), 1.5f, 0.85f)
      .SetTarget(&transform())
      .SetEase(scaleCurveY);
}

// ---------------------------------------------------------------- mine cart

void MineAnimation::PlayAnimation() {
  // OnEnable comes through here, so each time the cart is switched on the loop starts afresh from
  // startPos.
  if (gameObject().activeInHierarchy()) StartRoutine(Run());
}

engine::Routine MineAnimation::Run() {
  for (;;) {
    // Runs beside the travel. Its fixed 6 s equals the default cycle of 4 s travel plus 2 s
    // interval; a shorter cycle would start the next fade while this one still sets the colour.
    StartRoutine(Fade());
    float progress = 0.0f;
    while (progress < 1.0f) {
      progress += engine::Time::deltaTime() / std::max(duration, 0.0001f);
      if (engine::Transform* t = trolly.Get())
        t->SetLocalPosition(startPos + (endPos - startPos) * moveCurve.Evaluate(std::min(progress, 1.0f)));
      co_await engine::NextFrame{};
    }
    // Started only on arrival and lasting one second, so it fits within the default interval; an
    // interval under a second lets the cart leave while still tilting.
    StartRoutine(Tilt());
    co_await engine::Seconds{interval};
  }
}

engine::Routine MineAnimation::Fade() {
  float progress = 0.0f;
  while (progress < 1.0f) {
    progress += engine::Time::deltaTime() / 6.0f;
    if (engine::SpriteRenderer* s = sprite.Get()) s->SetColor(gradient.Evaluate(std::min(progress, 1.0f)));
    co_await engine::NextFrame{};
  }
}

// The angle is 20 degrees times the curve, about the x axis: a curve value of 0.5 tilts the cart
// by 10 degrees.
engine::Routine MineAnimation::Tilt() {
  if (engine::ParticleSystem* p = particlePiece.Get()) p->Play();
  float progress = 0.0f;
  while (progress < 1.0f) {
    progress += engine::Time::deltaTime();
    if (engine::Transform* t = trolly.Get())
      t->SetLocalEulerAngles(glm::vec3(20.0f * rotateCurve.Evaluate(std::min(progress, 1.0f)), 0, 0));
    co_await engine::NextFrame{};
  }
}

}  // namespace game
