// Fly-to-counter effect: a handful of icons burst out at a reward and fly along a curve to its counter.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/assets/Templates.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/event/ListenerList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"

#include "game/interface/effects/AnimateObject.h"

namespace game {

/// One effect: one icon template, one start anchor, one path (`midPos`, `midPos2`) and one target
/// (`endPos`). Every start flies between 1 and 7 icons; each landing reports the icon's share of
/// the amount and whether it was the last icon launched by its start. Motion runs on scaled game
/// time in routines hosted by this component: deactivating or destroying its object stops them,
/// leaving icons where they are and their landings unreported.
///
/// Place it on an object under a screen-space canvas; `StartRect` should be a child rectangle of
/// a full-screen rectangle, so that anchors at a viewport point put it over that point. Icons come
/// from `ObjectPool` (a fresh copy, destroyed at landing, when the scene has no pool).
class CurrencyAnimation : public engine::Component {
 public:
  /// Landing listeners hear (points carried by the icon, whether it was the last icon of its start).
  using LandingList = engine::ListenerList<int, bool>;

  // ---- editor fields
  /// The icon template; its root carries an `AnimateObject`.
  std::shared_ptr<const engine::Template> objectToAnimate;
  /// Where icons appear; world starts move it over the reward's screen position.
  engine::Handle<engine::ui::RectTransform> StartRect;
  /// Inner control points of the path; `midPos2` falls back to `midPos` when unset on creation.
  engine::Handle<engine::Transform> midPos;
  engine::Handle<engine::Transform> midPos2;
  /// The target; some start operations replace it.
  engine::Handle<engine::Transform> endPos;
  /// Optional: moved to the target and replayed when the last icon lands (with the pulse).
  engine::Handle<engine::ParticleSystem> feedBackParticles;
  /// Optional: stopped and replayed at every start.
  engine::Handle<engine::ParticleSystem> startPosPS;
  /// Path length (world units) per second; must be positive.
  float speed = 1.0f;
  /// Seconds between the starts of two icons' flights.
  float interval = 0.1f;
  /// Seconds before the first icon is shown (forward starts).
  float delay = 0.0f;
  /// Flight progress 0..1 to path parameter.
  engine::AnimationCurve moveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  /// Flight progress 0..1 to the blend from the icon's scale at take-off to `endSize`.
  engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  /// Reference scale, changed only by SetScaleWithCamera; flights start from the icon's scale.
  glm::vec3 startSize{1, 1, 1};
  /// The icon's local scale at its landing.
  glm::vec3 endSize{1, 1, 1};
  /// Whether the last landing of a start makes the target pulse.
  bool useOnPlaceAnimation = false;
  /// Seconds the target pulse lasts (a time, not a rate).
  float speedOnPlace = 0.3f;
  /// The target's local scale at pulse progress 0 and 1.
  glm::vec3 startSizeOnPlace{1, 1, 1};
  glm::vec3 endSizeOnPlace{1, 1, 1};
  /// Pulse progress to the target's scale blend.
  engine::AnimationCurve scaleCurveOnPlace = engine::AnimationCurve::Linear(0, 0, 1, 1);
  /// The burst and the random drift: progress to blend.
  engine::AnimationCurve easeOutCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  /// Side of the burst: up-left when set, else down and to either side. Default true.
  bool isLeftDirection = true;
  /// Whether each icon first drifts to a random point near its burst point before flying.
  bool useRandomStartPosition = false;
  /// Radius of that random point, world units. Default 0.5.
  float randomStartPositionRadius = 0.5f;
  /// Seconds of pause after the drift. Default 0.3.
  float pauseTimeAfterRandomStart = 0.3f;

  // ---- working values (public as the editor shows them)
  /// Scratch points of the path evaluation, overwritten by every step of every flight.
  glm::vec3 p1{0}, p2{0}, p3{0}, t1{0}, t2{0};
  /// Copy of `startSize` taken when the component starts.
  glm::vec3 tempScale{1, 1, 1};
  /// Last viewport point computed for a world start; kept between starts.
  glm::vec3 viewportPoint{0, 0, 0};
  /// The equal share of the last split.
  int spawnedCurrencyObjectValue = 0;
  /// The last value computed by SetScaleWithCamera.
  float decrementScale = 0;

  // ---- starts (world starts place the anchor over a world position first)
  /// Flies `amount` to `endPos` on layer "UI", order 0.
  void StartAnimation(glm::vec3 startWorldPos, int amount);
  /// Sets the template's sprite (only icons made afresh show it), then flies, forward or reverse.
  void StartAnimation(glm::vec3 startWorldPos, int amount, std::shared_ptr<const engine::Sprite> rewardSprite,
                      bool isReverseAnimation);
  /// Replaces the target and the random-start flag, then flies.
  void StartAnimation(glm::vec3 startWorldPos, int amount, engine::Transform& endPosition, bool isRandom);
  /// Replaces the target and flies; the key's listeners hear every landing before the general ones.
  void StartAnimation(const std::string& key, glm::vec3 startWorldPos, int amount, engine::Transform& endPosition);
  /// Sets the anchor's world position directly and flies `objects` on the given layer and order.
  void UIStartAnimation(glm::vec3 anchorPosition, int objects, bool isReverseAnimation, const std::string& layer,
                        int sortingOrder);
  void UIStartAnimation(glm::vec3 anchorPosition, int objects, std::shared_ptr<const engine::Sprite> rewardSprite,
                        bool isReverseAnimation, const std::string& layer, int sortingOrder);
  /// Also moves the target transform to world position `endPosition`.
  void UIStartAnimation(glm::vec3 anchorPosition, glm::vec3 endPosition, int objects, bool isReverseAnimation,
                        const std::string& layer, int sortingOrder);

  /// The common core: 1..7 icons for `tempAmount`, launched forward (burst, then flights) or in
  /// reverse (flights from the target back to the anchor, no burst, icons left hidden).
  void Animate(int tempAmount, bool isReverseAnimatation, const std::string& layer, int sortingOrder,
               const std::string& key);
  /// `count` shares of `value`: count − 1 times value / count (truncated), the rest in the last.
  /// Stores the equal share in spawnedCurrencyObjectValue. An empty array for count ≤ 0.
  std::vector<int> AssignCurrencyToSpawnedObjects(int value, int count);

  // ---- listeners (the same method on the same object is listed once)
  /// A callback identified by (`owner`, `key`) and bound to `owner`'s life.
  template <class Owner>
  void RegisterObjectAnimationComplete(const Owner* owner, std::uintptr_t key, LandingList::Callback callback) {
    onObjectAnimationComeplete.Add(owner, key, std::move(callback));
  }
  template <class Owner>
  void DeregisterObjectAnimationComplete(const Owner* owner, std::uintptr_t key) {
    onObjectAnimationComeplete.Remove(owner, key);
  }
  template <class T>
  void RegisterObjectAnimationComplete(T* object, void (T::*method)(int, bool)) {
    onObjectAnimationComeplete.Add(object, method);
  }
  template <class T>
  void DeregisterObjectAnimationComplete(T* object, void (T::*method)(int, bool)) {
    onObjectAnimationComeplete.Remove(object, method);
  }
  /// Keyed listeners: the key's list is made on first use.
  template <class T>
  void RegisterObjectAnimationComplete(const std::string& key, T* object, void (T::*method)(int, bool)) {
    onObjectAnimationComepleted[key].Add(object, method);
  }
  /// Removes it when both the key and the callback are present.
  template <class T>
  void DeregisterObjectAnimationComplete(const std::string& key, T* object, void (T::*method)(int, bool)) {
    auto it = onObjectAnimationComepleted.find(key);
    if (it != onObjectAnimationComepleted.end()) it->second.Remove(object, method);
  }
  /// General landing listeners, in order (re-reading the count, skipping empty entries).
  LandingList onObjectAnimationComeplete;
  /// Landing listeners by key.
  std::map<std::string, LandingList> onObjectAnimationComepleted;

  /// True while some icon of some start is between its launch and its landing.
  bool IsAnimationInProgress() const { return !animatedObjectList.empty(); }
  /// Icons in flight.
  const std::vector<engine::Handle<AnimateObject>>& AnimatedObjects() const { return animatedObjectList; }

  /// decrementScale := (main camera's orthographic size − 2.7) × 0.4 / 2.6, and startSize :=
  /// tempScale minus it on every axis. Nothing in the game calls it.
  void SetScaleWithCamera();

 protected:
  void Awake() override;
  void Start() override;
  /// Gives the pool's copies of this effect's icons back: they belong to this effect alone.
  void OnDestroy() override;

 private:
  struct Launch;  // the icons, burst points and key of one start

  void PlaceAnchorOverWorldPosition(glm::vec3 worldPos);
  void SetTemplateSprite(std::shared_ptr<const engine::Sprite> sprite);
  AnimateObject* SpawnIcon(glm::vec3 worldPos);
  void RecycleIcon(AnimateObject& icon);
  void OnObjectAnimationComplete(int size, bool isLastObject);
  void OnObjectAnimationComepleted(const std::string& key, int size, bool isLastObject);
  glm::vec3 AnchorPosition() const;
  /// World units per unit of the burst and random-start offsets: on a screen canvas, whose world
  /// space is pixels, one unit is the canvas's reference pixels per unit (scaled with the canvas),
  /// so the icons spread over a few dozen pixels instead of less than one; 1 on a world canvas.
  float OffsetUnit() const;
  glm::vec3 EndPosition() const;

  engine::Routine AnimateThroughLoop(std::shared_ptr<Launch> launch);
  engine::Routine AnimateThroughLoopReverse(std::shared_ptr<Launch> launch, glm::vec3 start);
  engine::Routine AnimateTemp(std::shared_ptr<Launch> launch);
  engine::Routine PunchPositionLerp(engine::Handle<AnimateObject> icon, glm::vec3 burstPoint);
  engine::Routine AnimateLerp(engine::Handle<AnimateObject> icon, int share, glm::vec3 start, bool isLast, bool reverse,
                              std::string key);
  engine::Routine AnimateOnPlaceScale();

  std::vector<engine::Handle<AnimateObject>> animatedObjectList;
  // The icon template as spawned: the editor template, then the sprite set through a sprite start.
  std::shared_ptr<const engine::Template> iconTemplate_;
  std::shared_ptr<std::shared_ptr<const engine::Sprite>> imageItems_;
};

}  // namespace game
