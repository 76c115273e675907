// Fly-to-counter effect: starts, the burst, the curved flights, landings and the target pulse.
#include "game/interface/effects/CurrencyAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

#include "game/foundation/managers/CameraCache.h"
#include "game/foundation/managers/ObjectPool.h"
#include "game/foundation/util/Random.h"

namespace game {

namespace {
// Splits an amount over one to seven icons, moves them in routines between a start anchor and a
// target, and reports each icon's share when it lands. The public starts set up the anchor, sprite
// or target and then meet in Animate, which gathers one Launch. A forward launch passes through
// AnimateThroughLoop and AnimateTemp to one AnimateLerp per icon; a reverse launch reaches
// AnimateLerp without the burst. Target, control points and curves are component fields read while
// icons fly, so changing them also affects earlier launches still under way.
constexpr int kMaxIcons = 7;
constexpr float kIconShowStep = 0.08f;    // seconds between two icons appearing
constexpr float kBurstRate = 2.857143f;   // the burst lasts 0.35 s
constexpr float kRandomStartRate = 4.0f;  // the drift lasts 0.25 s

float Dt() { return engine::Time::deltaTime(); }
}  // namespace

// The vectors run in parallel: index i means the same icon in all three. An icon that could not be
// made keeps its slot as an empty handle, so shares and burst points stay aligned. It is held by
// shared pointer because the routines go on after Animate has returned.
struct CurrencyAnimation::Launch {
  std::vector<engine::Handle<AnimateObject>> icons;
  std::vector<glm::vec3> burst;
  std::vector<int> shares;
  std::string key;
};

void CurrencyAnimation::Awake() {
  // With both control points equal, the middle leg of the path has no length and the curve bends
  // towards a single point.
  if (!midPos2.IsAlive()) midPos2 = midPos;
  // Listeners registered before the effect woke are dropped, as the editor list would be.
  onObjectAnimationComeplete.Clear();
  animatedObjectList.clear();
  // The outer pointer is a holder shared with the template's build function below. Changing the
  // sprite inside it reaches that function without a new template, so the pool is given the same
  // iconTemplate_ throughout.
  imageItems_ = std::make_shared<std::shared_ptr<const engine::Sprite>>();
  if (objectToAnimate) {
    // The spawned template is the editor one, plus the sprite that a sprite start set: only
    // copies made after that start show it, pooled copies keep theirs.
    auto base = objectToAnimate;
    auto sprite = imageItems_;
    iconTemplate_ = std::make_shared<const engine::Template>(
        engine::Template{base->name, [base, sprite](engine::Transform* parent) -> engine::GameObject& {
                           engine::GameObject& go = base->build(parent);
                           if (*sprite)
                             if (auto* icon = go.GetComponent<AnimateObject>())
                               if (auto* image = icon->Image()) image->SetSprite(*sprite);
                           return go;
                         }});
    if (ObjectPool* pool = ObjectPool::Instance()) pool->CreatePool(iconTemplate_, 0);
  }
}

// Keeps an unchanged base for SetScaleWithCamera, so calling that repeatedly does not shrink
// startSize further each time.
void CurrencyAnimation::Start() { tempScale = startSize; }

void CurrencyAnimation::OnDestroy() {
  // The pool outlives the scene; without this every scene load would leave a set of idle icons.
  // Icons in flight are this object's children and go with it.
  if (iconTemplate_)
    if (ObjectPool* pool = ObjectPool::Instance()) pool->DestroyPooled(iconTemplate_);
}

// ---- starts

void CurrencyAnimation::StartAnimation(glm::vec3 startWorldPos, int amount) {
  // The anchor has to be placed first, because Animate reads its position at once for the spawn
  // and burst points.
  PlaceAnchorOverWorldPosition(startWorldPos);
  Animate(amount, false, "UI", 0, {});
}

void CurrencyAnimation::StartAnimation(glm::vec3 startWorldPos, int amount,
                                       std::shared_ptr<const engine::Sprite> rewardSprite, bool isReverseAnimation) {
  PlaceAnchorOverWorldPosition(startWorldPos);
  // Must come before Animate, whose spawns may run the build function that reads this sprite.
  SetTemplateSprite(std::move(rewardSprite));
  Animate(amount, isReverseAnimation, "UI", 0, {});
}

void CurrencyAnimation::StartAnimation(glm::vec3 startWorldPos, int amount, engine::Transform& endPosition,
                                       bool isRandom) {
  PlaceAnchorOverWorldPosition(startWorldPos);
  // The new target remains for later starts, and flights already under way turn towards it, since
  // EndPosition is read on every step.
  endPos = &endPosition;
  useRandomStartPosition = isRandom;
  Animate(amount, false, "UI", 0, {});
}

void CurrencyAnimation::StartAnimation(const std::string& key, glm::vec3 startWorldPos, int amount,
                                       engine::Transform& endPosition) {
  PlaceAnchorOverWorldPosition(startWorldPos);
  endPos = &endPosition;
  Animate(amount, false, "UI", 0, key);
}

void CurrencyAnimation::UIStartAnimation(glm::vec3 anchorPosition, int objects, bool isReverseAnimation,
                                         const std::string& layer, int sortingOrder) {
  // Without an anchor the given position is dropped and the icons start from this component's own
  // position, through AnchorPosition.
  if (auto* anchor = StartRect.Get()) anchor->SetPosition(anchorPosition);
  Animate(objects, isReverseAnimation, layer, sortingOrder, {});
}

void CurrencyAnimation::UIStartAnimation(glm::vec3 anchorPosition, int objects,
                                         std::shared_ptr<const engine::Sprite> rewardSprite, bool isReverseAnimation,
                                         const std::string& layer, int sortingOrder) {
  if (auto* anchor = StartRect.Get()) anchor->SetPosition(anchorPosition);
  SetTemplateSprite(std::move(rewardSprite));
  Animate(objects, isReverseAnimation, layer, sortingOrder, {});
}

void CurrencyAnimation::UIStartAnimation(glm::vec3 anchorPosition, glm::vec3 endPosition, int objects,
                                         bool isReverseAnimation, const std::string& layer, int sortingOrder) {
  if (auto* anchor = StartRect.Get()) anchor->SetPosition(anchorPosition);
  // This moves the target object itself, which stays there afterwards.
  if (auto* target = endPos.Get()) target->SetPosition(endPosition);
  Animate(objects, isReverseAnimation, layer, sortingOrder, {});
}

// Turns the world position into a fraction of the screen and pins both anchor corners to it with
// no offset. A viewport point of (0.25, 0.5) puts StartRect a quarter of the way across its parent
// and halfway along its height.
void CurrencyAnimation::PlaceAnchorOverWorldPosition(glm::vec3 worldPos) {
  engine::ui::RectTransform* anchor = StartRect.Get();
  engine::Camera* camera = nullptr;
  if (CameraCache::TryFetchCamera(CameraCacheType::GLOBAL_UI_CAMERA, camera) && camera) {
    viewportPoint = camera->WorldToViewportPoint(worldPos);
  } else if (anchor) {
    // An overlay canvas is drawn without a camera and its world space is screen pixels, so the
    // position is already on the screen: callers whose start lies in a camera's world map it onto
    // the canvas first (RectTransformUtility::WorldToCanvasWorldPoint). Other canvases keep the
    // last point.
    auto* canvas = anchor->gameObject().GetComponentInParent<engine::ui::Canvas>(true);
    auto* parent = dynamic_cast<engine::ui::RectTransform*>(anchor->parent());
    glm::vec2 normalized;
    if (canvas && canvas->effectiveRenderMode() == engine::ui::RenderMode::ScreenSpaceOverlay && parent &&
        engine::ui::RectTransformUtility::WorldToNormalizedRectPoint(nullptr, worldPos, *parent, normalized))
      viewportPoint = glm::vec3(normalized, 0.0f);
  }
  if (!anchor) return;
  anchor->SetAnchoredPosition({0, 0});
  anchor->SetAnchors({viewportPoint.x, viewportPoint.y}, {viewportPoint.x, viewportPoint.y});
  anchor->EnsurePlaced();
}

// Does nothing until Awake has made the holder. A null sprite removes the override, so icons built
// later show the template's own sprite.
void CurrencyAnimation::SetTemplateSprite(std::shared_ptr<const engine::Sprite> sprite) {
  if (imageItems_) *imageItems_ = std::move(sprite);
}

glm::vec3 CurrencyAnimation::AnchorPosition() const {
  engine::ui::RectTransform* anchor = StartRect.Get();
  if (!anchor) return transform().position();
  anchor->EnsurePlaced();
  return anchor->position();
}

float CurrencyAnimation::OffsetUnit() const {
  const engine::ui::Canvas* canvas = gameObject().GetComponentInParent<engine::ui::Canvas>(true);
  if (!canvas) return 1.0f;
  // The nearest canvas may be nested, so render mode and scale are taken from the root. The cast
  // only serves the call to rootCanvas.
  const engine::ui::Canvas& root = const_cast<engine::ui::Canvas*>(canvas)->rootCanvas();
  if (root.effectiveRenderMode() != engine::ui::RenderMode::ScreenSpaceOverlay) return 1.0f;
  // With 100 reference pixels per unit and a scale factor of 1.5 the unit is 150, so a burst
  // offset of -0.5 becomes 75 pixels.
  return root.referencePixelsPerUnit() * root.scaleFactor();
}

glm::vec3 CurrencyAnimation::EndPosition() const {
  engine::Transform* target = endPos.Get();
  return target ? target->position() : transform().position();
}

// ---- the core

std::vector<int> CurrencyAnimation::AssignCurrencyToSpawnedObjects(int value, int count) {
  if (count <= 0) return {};
  const int share = value / count;  // C++ division truncates toward zero
  spawnedCurrencyObjectValue = share;
  std::vector<int> shares(static_cast<std::size_t>(count), share);
  // The last share takes the remainder, so the shares add up to exactly value: 10 over 7 icons
  // gives six shares of 1 and a last share of 4.
  shares.back() = value - (count - 1) * share;
  return shares;
}

// Returns null when there is no template, when nothing was spawned or when the copy lacks an
// AnimateObject. Animate accepts null and still launches that slot.
AnimateObject* CurrencyAnimation::SpawnIcon(glm::vec3 worldPos) {
  if (!iconTemplate_) return nullptr;
  engine::GameObject* go = nullptr;
  if (ObjectPool* pool = ObjectPool::Instance()) {
    go = pool->Spawn(iconTemplate_, &transform());
  } else {
    go = engine::Instantiate(*iconTemplate_, &transform());
  }
  if (!go) return nullptr;
  go->transform().SetPosition(worldPos);
  auto* icon = go->GetComponent<AnimateObject>();
  if (!icon) {
    engine::Log::Warning("CurrencyAnimation on " + std::string(gameObject().name()) +
                         ": the icon template has no AnimateObject");
    // Launches track icons by their AnimateObject, so a copy without one could never be recycled
    // later and is destroyed here.
    engine::Object::Destroy(*go);
  }
  return icon;
}

void CurrencyAnimation::RecycleIcon(AnimateObject& icon) {
  if (ObjectPool* pool = ObjectPool::Instance()) {
    pool->Recycle(icon.gameObject());
  } else {
    engine::Object::Destroy(icon.gameObject());
  }
}

void CurrencyAnimation::Animate(int tempAmount, bool isReverseAnimatation, const std::string& layer, int sortingOrder,
                                const std::string& key) {
  if (auto* ps = startPosPS.Get()) {
    ps->Stop();
    ps->Play();
  }
  // The clamp limits icons, not points: 100 flies as six icons of 14 and one of 16. An amount of
  // zero or less still launches one icon, which carries all of it.
  const int n = std::clamp(tempAmount, 1, kMaxIcons);
  const std::vector<int> shares = AssignCurrencyToSpawnedObjects(tempAmount, n);
  auto launch = std::make_shared<Launch>();
  launch->key = key;
  launch->shares = shares;
  const glm::vec3 anchor = AnchorPosition();
  const float unit = OffsetUnit();
  if (!iconTemplate_)
    engine::Log::Warning("CurrencyAnimation on " + std::string(gameObject().name()) +
                         ": no icon template; the landings are reported without icons");
  for (int i = 0; i < n; ++i) {
    AnimateObject* icon = SpawnIcon(anchor);
    if (icon) {
      icon->SetSortingOrder(layer, sortingOrder);
      // Icons stay hidden until AnimateThroughLoop shows them one after another.
      icon->gameObject().SetActive(false);
      // At landing AnimateLerp asks the icon for its points and uses the launch's copy of the
      // share only when the icon is gone.
      icon->SetDetails(shares[static_cast<std::size_t>(i)]);
    }
    glm::vec3 offset{0};
    if (isLeftDirection) {
      // In units, before scaling by OffsetUnit, x lies between -0.5 and 0 and y between 0 and 0.5.
      offset.x = Random::Range(0.0f, -0.5f);
      offset.y = Random::Range(0.0f, 0.5f);
    } else {
      // Here x lies between -1 and 0.5 and y between -1 and 0, a wider spread than in the other
      // branch.
      offset.x = Random::Range(0.5f, -1.0f);
      offset.y = -Random::Range(0.0f, 1.0f);
    }
    launch->icons.emplace_back(icon);
    launch->burst.push_back(anchor + offset * unit);
  }
  if (!isReverseAnimatation) {
    StartRoutine(AnimateThroughLoop(std::move(launch)));
  } else {
    StartRoutine(AnimateThroughLoopReverse(std::move(launch), anchor));
  }
}

engine::Routine CurrencyAnimation::AnimateThroughLoop(std::shared_ptr<Launch> launch) {
  if (delay > 0) co_await engine::Seconds{delay};
  // The whole launch is listed at once, after the delay, so IsAnimationInProgress already holds
  // during the burst.
  for (const auto& icon : launch->icons) animatedObjectList.push_back(icon);
  for (std::size_t i = 0; i < launch->icons.size(); ++i) {
    if (AnimateObject* icon = launch->icons[i].Get()) {
      // The anchor is read again because it may have moved since the spawn; the burst points stay
      // where Animate computed them.
      icon->transform().SetPosition(AnchorPosition());
      icon->gameObject().SetActive(true);
      StartRoutine(PunchPositionLerp(launch->icons[i], launch->burst[i]));
    }
    // The step is waited out for a missing icon too, which keeps the rhythm of the others. Seven
    // icons take about 0.56 s before AnimateTemp starts.
    co_await engine::Seconds{kIconShowStep};
  }
  StartRoutine(AnimateTemp(std::move(launch)));
}

engine::Routine CurrencyAnimation::PunchPositionLerp(engine::Handle<AnimateObject> icon, glm::vec3 burstPoint) {
  const glm::vec3 from = AnchorPosition();
  float p = 0;
  for (;;) {
    // At 0.02 s per frame each step adds about 0.057, so the burst takes 18 steps. The last one
    // may pass 1 and goes to the curve unclamped.
    p += Dt() * kBurstRate;
    // Looked up again every frame, since the icon can be destroyed while the routine waits.
    AnimateObject* live = icon.Get();
    if (!live) co_return;
    live->transform().SetPosition(from + (burstPoint - from) * easeOutCurve.Evaluate(p));
    co_await engine::NextFrame{};
    if (p >= 1) co_return;
  }
}

engine::Routine CurrencyAnimation::AnimateTemp(std::shared_ptr<Launch> launch) {
  const std::size_t n = launch->icons.size();
  // Cleared before the first flight starts, because AnimateLerp reads the flag at its beginning.
  if (n == 1) useRandomStartPosition = false;
  for (std::size_t i = 0; i < n; ++i) {
    // The last flag follows launch order. Flight time depends on each icon's distance, so an
    // earlier icon may still land after the flagged one.
    StartRoutine(AnimateLerp(launch->icons[i], launch->shares[i], launch->burst[i], i + 1 == n, false, launch->key));
    if (interval > 0) co_await engine::Seconds{interval};
  }
}

engine::Routine CurrencyAnimation::AnimateThroughLoopReverse(std::shared_ptr<Launch> launch, glm::vec3 start) {
  for (const auto& icon : launch->icons) animatedObjectList.push_back(icon);
  const std::size_t n = launch->icons.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The start passed on is the anchor: with reverse set, AnimateLerp runs the curve from the
    // target back to it.
    StartRoutine(AnimateLerp(launch->icons[i], launch->shares[i], start, i + 1 == n, true, launch->key));
    if (interval > 0) co_await engine::Seconds{interval};
  }
}

// Carries one icon through the optional drift, the curved flight and the landing report. Handle
// and key are taken by value because the routine can outlast the Launch they came from. A missing
// icon still waits out every phase, so its share arrives on schedule.
engine::Routine CurrencyAnimation::AnimateLerp(engine::Handle<AnimateObject> icon, int share, glm::vec3 start,
                                               bool isLast, bool reverse, std::string key) {
  glm::vec3 s = start;
  if (useRandomStartPosition) {
    // A point inside the unit circle: the angle first, then the radius (area-uniform).
    const float angle = Random::Range(0.0f, 6.2831853f);
    // The square root evens out the density: a random value of 0.25 gives radius 0.5, matching the
    // quarter of the circle's area that lies within half its radius.
    const float radius = std::sqrt(Random::Value());
    const glm::vec3 r = s + glm::vec3(std::cos(angle) * radius, std::sin(angle) * radius, 0.0f) *
                                randomStartPositionRadius * OffsetUnit();
    float q = 0;
    do {
      q += Dt() * kRandomStartRate;
      if (AnimateObject* live = icon.Get())
        live->transform().SetPosition(s + (r - s) * std::clamp(easeOutCurve.Evaluate(q), 0.0f, 1.0f));
      co_await engine::NextFrame{};
    } while (q < 1);
    co_await engine::Seconds{pauseTimeAfterRandomStart};
    s = r;
  }

  // An unset or destroyed control point counts as the target, so the curve can still be computed.
  auto point = [this](const engine::Handle<engine::Transform>& h) {
    engine::Transform* t = h.Get();
    return t ? t->position() : EndPosition();
  };
  {
    const glm::vec3 e = EndPosition(), m1 = point(midPos), m2 = point(midPos2);
    // The first term is the straight distance to the target, not to the first control point.
    const float length = glm::length(s - e) + glm::length(m1 - m2) + glm::length(m2 - e);
    // Fixed at take-off: legs of 1000, 400 and 600 at speed 1000 give 2 s, even if the target
    // moves later. A speed of zero or less gives 0, which lands on the first step.
    const float duration = speed > 0 ? length / speed : 0.0f;
    AnimateObject* live = icon.Get();
    const glm::vec3 fromScale = live ? live->transform().localScale() : glm::vec3(1);
    float t = 0;
    do {
      // A zero duration (a path of no length) lands on the first step.
      t = duration > 0 ? t + Dt() / duration : 1.0f;
      // Reverse only mirrors the progress, so position and scale both run backwards. As t is not
      // clamped, the last step may go slightly above 1, or below 0 in reverse.
      const float u = reverse ? 1 - t : t;
      const float v = moveCurve.Evaluate(u);
      // The control points are read every step, so a moving target is followed.
      const glm::vec3 m1n = point(midPos), m2n = point(midPos2), en = EndPosition();
      // Repeated linear blends (de Casteljau's method) give a point on the cubic Bezier curve
      // through s, m1n, m2n and en; at v = 0.5 their weights are 1/8, 3/8, 3/8 and 1/8. All
      // flights share these fields, so no wait may come between here and SetPosition.
      p1 = s + (m1n - s) * v;
      p2 = m1n + (m2n - m1n) * v;
      p3 = m2n + (en - m2n) * v;
      t1 = p1 + (p2 - p1) * v;
      t2 = p2 + (p3 - p2) * v;
      if ((live = icon.Get())) {
        live->transform().SetPosition(t1 + (t2 - t1) * v);
        live->transform().SetLocalScale(fromScale + (endSize - fromScale) * scaleCurve.Evaluate(u));
      }
      co_await engine::NextFrame{};
    } while (t < 1);
  }

  if (useOnPlaceAnimation && isLast) StartRoutine(AnimateOnPlaceScale());
  // One entry per flight: icons that could not be made are all empty handles, so only one goes.
  if (auto it = std::find(animatedObjectList.begin(), animatedObjectList.end(), icon); it != animatedObjectList.end())
    animatedObjectList.erase(it);
  AnimateObject* live = icon.Get();
  // An icon that could not be made (or was torn down) still delivers its share.
  const int points = live ? live->CurrencyItemPoints() : share;
  // The flight has already left the list, so a listener on the final landing finds
  // IsAnimationInProgress false if nothing else is flying.
  if (!key.empty()) OnObjectAnimationComepleted(key, points, isLast);
  OnObjectAnimationComplete(points, isLast);
  // A listener may have torn the icon down; re-read it before recycling.
  if ((live = icon.Get())) RecycleIcon(*live);
}

engine::Routine CurrencyAnimation::AnimateOnPlaceScale() {
  if (auto* ps = feedBackParticles.Get()) {
    ps->transform().SetPosition(EndPosition());
    ps->Stop();
    ps->Play();
  }
  auto apply = [this](engine::Transform& target, float p) {
    target.SetLocalScale(startSizeOnPlace + (endSizeOnPlace - startSizeOnPlace) * scaleCurveOnPlace.Evaluate(p));
  };
  float p = 0;
  for (;;) {
    engine::Transform* target = endPos.Get();
    if (!target) co_return;
    // Settles the target exactly on the curve's value at 1, one frame after the step that reached
    // or passed it. With speedOnPlace 0.25 and frames of 0.1 s, p runs 0.4, 0.8, 1.2 and then ends
    // at 1.
    if (p >= 1) {
      apply(*target, 1.0f);
      co_return;
    }
    p += speedOnPlace > 0 ? Dt() / speedOnPlace : 1.0f;
    apply(*target, p);  // not clamped: the step that passes 1 may overshoot for one frame
    co_await engine::NextFrame{};
  }
}

void CurrencyAnimation::OnObjectAnimationComplete(int size, bool isLastObject) {
  onObjectAnimationComeplete.Invoke(size, isLastObject);
}

void CurrencyAnimation::OnObjectAnimationComepleted(const std::string& key, int size, bool isLastObject) {
  // Uses find rather than the index operator, so landing under a key nobody registered adds no
  // empty list to the map.
  auto it = onObjectAnimationComepleted.find(key);
  if (it == onObjectAnimationComepleted.end()) return;
  it->second.Invoke(size, isLastObject);
}

void CurrencyAnimation::SetScaleWithCamera() {
  engine::Camera* camera = engine::Camera::main();
  const float size = camera ? camera->orthographicSize() : 0.0f;
  // A size of 2.7 leaves the scale unchanged; 5.3 gives 0.4, turning a base scale of 1 into 0.6.
  decrementScale = (size - 2.7f) * 0.4f / 2.6f;
  startSize = tempScale - glm::vec3(decrementScale);
}

}  // namespace game
