// The mine's effect components: tool and chest one-shots, the drill walk and its smoke, cell
// particles, the shaft's slide, floating plus numbers and the mine-cart decoration.
// Holds: EffectPlayback, MiningBaseAnimation, MiningAnimatorAnimation,
// MiningToolCoroutineAnimation, MineToolSmokeAnimation, MineCellParticleAnimation,
// MineInOutAnimation, PlusNumberEffect, MineAnimation.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/assets/Gradient.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Owner.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace game {

class MineBaseCell;

using MineAction = std::function<void()>;

/// One playing of a pooled effect. The recycle timers of that playing are bound to it, and it
/// ends when the copy goes back to the pool (is switched off), so a timer that comes late (after
/// a reset recycled everything) never touches the idle copy nor the copy's next playing.
class EffectPlayback {
 public:
  /// Starts a new playing (ending the last) and returns the owner to bind its timers to.
  engine::OwnerRef Begin() {
    token_ = std::make_shared<char>(0);
    return Owner();
  }
  void End() { token_.reset(); }
  /// The current playing's owner; it reads gone when no playing runs.
  engine::OwnerRef Owner() const { return engine::OwnerRef::FromToken(std::weak_ptr<const void>(token_)); }

 private:
  std::shared_ptr<char> token_;
};

/// Base of a tool or chest effect; every hook is empty here.
class MiningBaseAnimation : public engine::Component {
 public:
  virtual void PlayIdleAnimation() {}
  virtual void PlayDestroyAnimation(MineAction /*endAnimationAction*/) {}
  virtual void PlayMiningToolAnimation(const std::vector<MineBaseCell*>& /*cells*/, MineAction /*endAction*/) {}
  virtual void PlayMiningToolAnimation(MineAction /*endAction*/, MineAction /*endAnimationAction*/) {}
};

/// A one-shot effect played by its animator: `endAction` runs `_animationTime` seconds after the
/// start (the moment the effect lands), `endAnimationAction` after the state's clip length.
class MiningAnimatorAnimation : public MiningBaseAnimation {
 public:
  engine::Handle<engine::Animator> _animator;
  std::string _animationName = "Play";
  std::string _idleAnimationName;
  std::string _destroyAnimationName;
  /// Seconds from the start to the landing.
  float _animationTime = 0.3f;
  engine::AnimationCurve _shakeCurve = engine::AnimationCurve::Linear(0, 0, 1, 0);

  void PlayMiningToolAnimation(MineAction endAction, MineAction endAnimationAction) override;
  void PlayDestroyAnimation(MineAction endAnimationAction) override;
  void PlayIdleAnimation() override;
  /// Shakes the shaft's area parent for 0.35 s.
  void ShakeArea();

 protected:
  void OnDisable() override { playback_.End(); }

 private:
  engine::Routine DoShake();
  EffectPlayback playback_;
};

/// The drill travelling down its cells (at most 7), breaking them one after another.
class MiningToolCoroutineAnimation : public MiningBaseAnimation {
 public:
  engine::Handle<engine::Transform> _objectToAnimate;
  /// Seconds per cell step.
  float _animationTime = 0.2f;
  float _animationDelay = 0.0f;  // not used
  std::vector<engine::Handle<MineBaseCell>> cells;
  int count = 0;
  int index = 0;
  MineAction endAction;
  bool isFirst = false;  // not used

  void PlayMiningToolAnimation(const std::vector<MineBaseCell*>& cells, MineAction endAction) override;

 private:
  void DoDrillAnimation();
  engine::Routine DoObjectAnimation(int from, int to, bool isFinal);
  void FinalContinuation();
  MineBaseCell* CellAt(int i) const;
};

/// Smoke following the drill (at most 6 cells), no cell effects.
class MineToolSmokeAnimation : public engine::Component {
 public:
  engine::Handle<engine::Transform> _objectToAnimate;
  float _animationTime = 0.15f;
  float _animationDelay = 0.0f;  // not used
  std::vector<engine::Handle<MineBaseCell>> cells;
  int count = 0;
  int index = 0;
  MineAction endAction;
  bool isFirst = false;  // not used

  void PlaySmokeAnimation(const std::vector<MineBaseCell*>& cells, MineAction endAction);

 private:
  engine::Routine Walk();
};

/// Dirt or stone pieces of a breaking cell.
class MineCellParticleAnimation : public engine::Component {
 public:
  engine::Handle<engine::ParticleSystem> _particleSystem;
  engine::Handle<engine::Transform> _colliderPoint;

  /// Lands the pieces half a unit below `colliderPosition` and plays them.
  void StartAnimation(glm::vec3 colliderPosition);
  /// The owner of the playing started last, for its recycle timer.
  engine::OwnerRef PlaybackOwner() const { return playback_.Owner(); }

 protected:
  void OnDisable() override { playback_.End(); }

 private:
  EffectPlayback playback_;
};

/// The shaft's slide in on entry and out on exit.
class MineInOutAnimation : public engine::Component {
 public:
  engine::Handle<engine::Transform> _objectToAnimate;
  float _animationTime = 0.6f;
  engine::AnimationCurve _inAnimationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve _outAnimationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  glm::vec3 _startPos{0, -20, 0};
  glm::vec3 _endPos{0, 0, 0};

  void StartInAnimation(MineAction endAnimationAction);
  void StartOutAnimation(MineAction endAnimationAction);

 private:
  engine::Routine DoAnimation(bool isInAnimaiton, MineAction endAnimationAction);
  engine::RoutineHandle routine_;
};

/// "+" and an amount rising and fading over the shaft.
class PlusNumberEffect : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> plusText;
  engine::AnimationCurve scaleCurveX = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve scaleCurveY = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve moveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);  // not read
  float duration = 1.0f;                                                          // not read
  float elasticity = 1.0f;                                                        // not read
  int vibrato = 5;                                                                // not read

  void SetText(int text);
  /// Rise 2 units in 1 s, fade out and grow to 1.5 in 0.85 s.
  void PlayAnimation(int text);
};

/// The looping mine-cart decoration.
class MineAnimation : public engine::Component {
 public:
  engine::Handle<engine::Transform> trolly;
  glm::vec3 startPos{-4, 0, 0};
  glm::vec3 endPos{4, 0, 0};
  float duration = 4.0f;
  float interval = 2.0f;
  engine::AnimationCurve moveCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve rotateCurve = engine::AnimationCurve::Linear(0, 0, 1, 0);
  engine::Handle<engine::SpriteRenderer> sprite;
  engine::Gradient gradient;
  engine::Handle<engine::ParticleSystem> particlePiece;

  void PlayAnimation();

 protected:
  void OnEnable() override { PlayAnimation(); }

 private:
  engine::Routine Run();
  engine::Routine Fade();
  engine::Routine Tilt();
};

}  // namespace game
