// Real-time move and sprite fade.
#include "game/interface/effects/MoveSpriteWithFade.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace game {

namespace {
// Moves an object between two points and plays a gradient on a sprite, as two independent routines
// timed by unscaled time stamps. Awake switches off a part whose references are missing and makes
// timeToComplete positive, since both routines divide by it. Play stops what is running, checks
// the references again and starts the parts that are on. Each routine clears its own handle before
// it ends by itself.
double Now() { return engine::Time::unscaledTimeAsDouble(); }
}  // namespace

std::string MoveSpriteWithFade::Prefix() const { return "MoveSpriteWithFade on " + std::string(gameObject().name()); }

void MoveSpriteWithFade::Awake() {
  // Play and MoveRoutine use only this cached transform, so an objectToMove assigned after Awake
  // is not picked up.
  if (engine::GameObject* go = objectToMove.Get()) _cachedObjectTransform = &go->transform();
  if (isFade && !sprite.IsAlive()) {
    engine::Log::Info(Prefix() + ": 'Sprite' is not assigned, but 'Is Fade' is enabled. Disabling fade.");
    isFade = false;
  }
  if (isMove && (!_cachedObjectTransform.IsAlive() || !startPoint.IsAlive() || !endPoint.IsAlive())) {
    engine::Log::Info(Prefix() +
                      ": One or more transform references ('Object To Move', 'Start Point', 'End Point') are not "
                      "assigned, but 'Is Move' is enabled. Disabling movement.");
    isMove = false;
  }
  if (timeToComplete <= 0) {
    engine::Log::Warning(Prefix() + ": 'Time To Complete' was zero or negative. Setting to 1 second.");
    timeToComplete = 1.0f;
  }
}

void MoveSpriteWithFade::OnEnable() {
  if (startOnEnable) Play();
}

void MoveSpriteWithFade::OnDisable() { StopAnimations(); }

void MoveSpriteWithFade::StopAnimations() {
  StopRoutine(moveRoutine_);
  moveRoutine_ = {};
  StopRoutine(colorRoutine_);
  colorRoutine_ = {};
}

void MoveSpriteWithFade::Play() {
  // Without this, a second Play would leave two routines writing the same position or colour.
  StopAnimations();
  if (isMove) {
    if (_cachedObjectTransform.IsAlive() && startPoint.IsAlive() && endPoint.IsAlive())
      moveRoutine_ = StartRoutine(MoveRoutine());
    else
      engine::Log::Info(Prefix() +
                        ": Cannot start movement. Check 'Object To Move', 'Start Point', and 'End Point' "
                        "assignments.");
  }
  if (isFade) {
    if (sprite.IsAlive()) colorRoutine_ = StartRoutine(ColorRoutine());
    else engine::Log::Info(Prefix() + ": Cannot start fade. Check 'Sprite' assignment.");
  }
}

engine::Routine MoveSpriteWithFade::MoveRoutine() {
  // A point that is gone leaves its variable as it was: zero on the first read, the previous run's
  // place on later ones.
  auto ends = [this](glm::vec3& s, glm::vec3& e) {
    if (auto* a = startPoint.Get()) s = a->position();
    if (auto* b = endPoint.Get()) e = b->position();
  };
  glm::vec3 s{0}, e{0};
  ends(s, e);
  double start = Now();
  for (;;) {
    // Starting from 0 with a positive timeToComplete, the inner loop is entered at least once per
    // run, so a looping move yields a frame in each run.
    double elapsed = 0;
    while (elapsed < timeToComplete) {
      elapsed = Now() - start;
      engine::Transform* moving = _cachedObjectTransform.Get();
      if (!moving) {
        engine::Log::Warning(Prefix() + ": Object To Move became null during movement.");
        moveRoutine_ = {};
        co_return;
      }
      // With timeToComplete 2, 0.5 s elapsed gives 0.25; a late frame at 2.3 s gives 1.15, which
      // is clamped to 1.
      const float t = std::clamp(static_cast<float>(elapsed / timeToComplete), 0.0f, 1.0f);
      moving->SetPosition(s + (e - s) * moveCurve.Evaluate(t));
      co_await engine::NextFrame{};
    }
    if (engine::Transform* moving = _cachedObjectTransform.Get())
      moving->SetPosition(s + (e - s) * moveCurve.Evaluate(1));
    if (!isLoop) {
      moveRoutine_ = {};
      co_return;
    }
    // The points may have moved; the next run begins in this same frame.
    ends(s, e);
    start = Now();
  }
}

engine::Routine MoveSpriteWithFade::ColorRoutine() {
  double start = Now();
  double elapsed = 0;
  for (;;) {
    // elapsed still holds the previous frame's value here, so a run ends one frame after its last
    // colour was set. When looping, only the start stamp is renewed and the same pass goes on to
    // colour the new run.
    if (elapsed >= timeToComplete) {
      if (auto* renderer = sprite.Get()) renderer->SetColor(colorOverAnimation.Evaluate(1));
      if (!isLoop) {
        colorRoutine_ = {};
        co_return;
      }
      start = Now();
    }
    // After a restart this brings elapsed back to about 0, so the end test above does not fire
    // again on the next frame.
    elapsed = Now() - start;
    auto* renderer = sprite.Get();
    if (!renderer) {
      engine::Log::Warning(Prefix() + ": Sprite became null during fade.");
      colorRoutine_ = {};
      co_return;
    }
    renderer->SetColor(
        colorOverAnimation.Evaluate(std::clamp(static_cast<float>(elapsed / timeToComplete), 0.0f, 1.0f)));
    co_await engine::NextFrame{};
  }
}

}  // namespace game
