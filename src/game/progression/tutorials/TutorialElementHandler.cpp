/*
 * Drives the tutorial overlay's parts: background fades, the input blocker, highlighters, the
 * hand, indication hints and the reset that puts them all away. Callers switch a part on and place
 * it in one call, and a part whose handle is empty is skipped. Highlighter touches come back
 * through the relay methods, which run whichever action is registered at that moment. The
 * two-argument background call runs its fades as routines sharing the handle fade_, so it stops
 * the running one before it starts another. PointedAreas reads back what is currently shown as
 * world rectangles, for layout that must stay clear of it.
 */
#include "game/progression/tutorials/TutorialElementHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransformUtility.h"

#include "game/foundation/managers/CameraCache.h"
#include "game/progression/tutorials/TutorialChatView.h"
#include "game/progression/tutorials/TutorialHandAnimation.h"

namespace game {

namespace {
constexpr float kFadePerSecond = 4.0f;
}  // namespace

void TutorialElementHandler::OnManagerAwake() {
  // The chat is initialised before loading is reported done.
  InitHandler();
  OnLoadingDone();
}

void TutorialElementHandler::InitHandler() {
  if (TutorialChatView* chat = tutorialChatView.Get()) chat->Init();
}

engine::ui::RectTransform* TutorialElementHandler::mainParentRect() const {
  // Null when this object has a plain transform instead of a rectangle, so callers check the
  // result.
  return dynamic_cast<engine::ui::RectTransform*>(&transform());
}

// ---------------------------------------------------------------- background and blocker

void TutorialElementHandler::SetBackgroundAlpha(float alpha) {
  if (engine::SpriteRenderer* background = tutorialBackGroundImage.Get()) {
    // The colour is read, changed and written back so that only the alpha moves and the tint
    // stays.
    engine::Color c = background->color();
    c.a = alpha;
    background->SetColor(c);
  }
}

void TutorialElementHandler::SetActivateBackGround(bool state, float alpha) {
  // The running fade is stopped even when there turns out to be no background; two fades at once
  // would both write the alpha every frame.
  if (fade_) StopRoutine(fade_);
  fade_ = {};
  engine::SpriteRenderer* background = tutorialBackGroundImage.Get();
  if (!background) return;
  if (state) {
    background->gameObject().SetActive(true);
    // On an inactive overlay no fade is started: the background object is switched on and keeps
    // the alpha it had.
    if (!gameObject().activeInHierarchy()) return;
    // With alpha 0 the background fades to transparent but its object stays on, hence the false.
    fade_ = alpha > 0 ? StartRoutine(FadeIn(alpha)) : StartRoutine(FadeOut(false));
    return;
  }
  // With the overlay inactive the object is switched off at once instead of at the end of a fade.
  if (!gameObject().activeInHierarchy()) {
    background->gameObject().SetActive(false);
    return;
  }
  fade_ = StartRoutine(FadeOut(true));
}

void TutorialElementHandler::SetActivateBackGround(bool state) {
  if (engine::SpriteRenderer* background = tutorialBackGroundImage.Get()) background->gameObject().SetActive(state);
}

engine::Routine TutorialElementHandler::FadeIn(float targetAlpha) {
  // Fading in starts from transparent each time, even if the background was already partly
  // visible.
  float alpha = 0;
  SetBackgroundAlpha(alpha);
  while (alpha < targetAlpha) {
    alpha += engine::Time::deltaTime() * kFadePerSecond;
    SetBackgroundAlpha(alpha);
    co_await engine::NextFrame{};
  }
  fade_ = {};
}

engine::Routine TutorialElementHandler::FadeOut(bool switchOffAtEnd) {
  engine::SpriteRenderer* background = tutorialBackGroundImage.Get();
  // Fading out starts from the present alpha, so cutting off a fade-in at 0.3 continues down from
  // 0.3 without a jump. With no background the alpha is 0 and the loop is skipped.
  float alpha = background ? background->color().a : 0.0f;
  while (alpha > 0) {
    alpha -= engine::Time::deltaTime() * kFadePerSecond;
    SetBackgroundAlpha(alpha);
    co_await engine::NextFrame{};
  }
  fade_ = {};
  // This is the one-argument overload, which only switches the object; the two-argument one would
  // start another fade.
  if (switchOffAtEnd) SetActivateBackGround(false);
}

void TutorialElementHandler::SetUIBlocker(bool state) {
  if (engine::GameObject* blocker = tutorialUIBlockerImage.Get()) blocker->SetActive(state);
}

bool TutorialElementHandler::IsUIBlockerOn() const {
  engine::GameObject* blocker = tutorialUIBlockerImage.Get();
  // Reads the blocker's own switch, so it reports what SetUIBlocker last set even while a parent
  // is inactive.
  return blocker && blocker->activeSelf();
}

// ---------------------------------------------------------------- highlighters

TutorialHighlighterData* TutorialElementHandler::GetHighlighterTransformByType(TutorialHighliterType type) {
  // The pointer leads into highlighterDatas, so it must not be kept across a change to that
  // vector.
  for (auto& data : highlighterDatas)
    if (data.tutorialHighliterType == type) return &data;
  return nullptr;
}

void TutorialElementHandler::SetTapHighlighter_ByWorldPosition(glm::vec3 worldPosition, TutorialHighliterType type,
                                                               bool isShowHighlighterImage,
                                                               bool isEnableHighlighterTapButton) {
  TutorialHighlighterData* data = GetHighlighterTransformByType(type);
  engine::ui::RectTransform* main = data ? data->mainRectTransform.Get() : nullptr;
  // An unknown type or a missing root leaves everything as it was. On success only this
  // highlighter changes; others already shown stay on until ResetHighLighters.
  if (!main) return;
  main->gameObject().SetActive(true);
  main->SetPosition(worldPosition);
  if (engine::ui::Image* image = data->highLighterImage.Get()) image->gameObject().SetActive(isShowHighlighterImage);
  if (engine::ui::Button* button = data->highLighterButton.Get()) button->SetInteractable(isEnableHighlighterTapButton);
}

void TutorialElementHandler::SetTapHighlighter_ByScreenPosition(glm::vec3 anchoredPosition, TutorialHighliterType type,
                                                                bool isShowHighlighterImage,
                                                                bool isEnableHighlighterTapButton) {
  TutorialHighlighterData* data = GetHighlighterTransformByType(type);
  engine::ui::RectTransform* main = data ? data->mainRectTransform.Get() : nullptr;
  if (!main) return;
  main->gameObject().SetActive(true);
  // Takes canvas units relative to the rectangle's anchors, not pixels; z is ignored.
  main->SetAnchoredPosition({anchoredPosition.x, anchoredPosition.y});
  if (engine::ui::Image* image = data->highLighterImage.Get()) image->gameObject().SetActive(isShowHighlighterImage);
  if (engine::ui::Button* button = data->highLighterButton.Get()) button->SetInteractable(isEnableHighlighterTapButton);
}

void TutorialElementHandler::ResetHighLighters() {
  for (auto& data : highlighterDatas)
    if (engine::ui::RectTransform* main = data.mainRectTransform.Get()) main->gameObject().SetActive(false);
}

void TutorialElementHandler::DeregisterOnHighlighterActions() {
  _highlighterMouseDownAction = nullptr;
  _highlighterMouseUpAction = nullptr;
  _highlightercEndDragAction = nullptr;
  _highlightercPointerTap = nullptr;
}

// Each relay runs a copy: the action may replace or clear the registered one.
void TutorialElementHandler::OnHighlighterClicked() {
  // Assigning to a std::function destroys the callable it held. Calling the member directly would
  // let an action that registers its successor destroy its own captures while still running.
  if (Action action = _highlightercPointerTap) action();
}
void TutorialElementHandler::OnHighlighterPointerDown() {
  if (Action action = _highlighterMouseDownAction) action();
}
void TutorialElementHandler::OnHighlighterPointerUp() {
  if (Action action = _highlighterMouseUpAction) action();
}
void TutorialElementHandler::OnHighlighterEndDrag() {
  if (Action action = _highlightercEndDragAction) action();
}

// ---------------------------------------------------------------- hand

bool TutorialElementHandler::SetHandObject(bool state) {
  // True only when the hand exists and was switched on. The hand methods return early on false,
  // which covers both "switched off" and "no hand", so they can use the pointer afterwards without
  // another check.
  TutorialHandAnimation* hand = tutorialHandAnimation.Get();
  if (!hand) return false;
  hand->gameObject().SetActive(state);
  return state;
}

void TutorialElementHandler::SetActiveTapHand(bool state, engine::Transform* target, bool playTranslateAnimation) {
  if (!SetHandObject(state)) return;
  TutorialHandAnimation* hand = tutorialHandAnimation.Get();
  // A null target leaves the end marker where it was, and the tap motion still plays.
  if (engine::Transform* end = hand->endPosition.Get(); end && target) end->SetPosition(target->position());
  if (engine::Transform* start = hand->startPosition.Get()) start->SetPosition(glm::vec3(0));
  hand->OnTapAnimation(playTranslateAnimation);
}

void TutorialElementHandler::SetActiveTapHand(bool state, glm::vec3 targetPos, glm::vec3 rotation,
                                              bool playTranslateAnimation, bool resetLocalZ) {
  if (!SetHandObject(state)) return;
  TutorialHandAnimation* hand = tutorialHandAnimation.Get();
  // Must run after SetPosition: setting a world position rewrites the local one, z included, and
  // would undo the flattening.
  auto flatten = [resetLocalZ](engine::Transform& t) {
    if (!resetLocalZ) return;
    glm::vec3 local = t.localPosition();
    local.z = 0;
    t.SetLocalPosition(local);
  };
  if (engine::Transform* end = hand->endPosition.Get()) {
    end->SetPosition(targetPos);
    flatten(*end);
    end->SetLocalEulerAngles(rotation);
  }
  if (engine::Transform* start = hand->startPosition.Get()) {
    start->SetPosition(glm::vec3(0));
    flatten(*start);
  }
  hand->OnTapAnimation(playTranslateAnimation);
}

void TutorialElementHandler::SetActiveTapHand_ByAnchoredPosition(bool state, glm::vec3 anchoredPosition,
                                                                 bool playTranslateAnimation) {
  if (!SetHandObject(state)) return;
  TutorialHandAnimation* hand = tutorialHandAnimation.Get();
  if (engine::ui::RectTransform* rect = hand->HandRectTransform()) {
    rect->SetAnchoredPosition({anchoredPosition.x, anchoredPosition.y});
    // The rectangle is moved first, then its resulting world position is read back for the end
    // marker, since markers are placed in world space.
    if (engine::Transform* end = hand->endPosition.Get()) end->SetPosition(rect->position());
  }
  if (engine::Transform* start = hand->startPosition.Get()) start->SetPosition(glm::vec3(0));
  hand->OnTapAnimation(playTranslateAnimation);
}

void TutorialElementHandler::SetActiveDragHand(bool state, glm::vec3 startPosition, glm::vec3 endPosition,
                                               bool isLoop) {
  if (!SetHandObject(state)) return;
  TutorialHandAnimation* hand = tutorialHandAnimation.Get();
  // Both markers are placed before the motion is started.
  if (engine::Transform* start = hand->startPosition.Get()) start->SetPosition(startPosition);
  if (engine::Transform* end = hand->endPosition.Get()) end->SetPosition(endPosition);
  hand->PlayHandMove(isLoop);
}

// ---------------------------------------------------------------- indication animations

void TutorialElementHandler::PlayIndicationAnimation(TutorialIndicationAnimationType type) {
  for (auto& map : tutorialIndicationAnimationTypeMaps)
    if (map.tutorialIndicationAnimationType == type) {
      if (engine::GameObject* target = map.targetAnimationObject.Get()) target->SetActive(true);
      // Only the first entry of the type counts, even when its object is missing;
      // StopIndicationAnimation and IsIndicationAnimationPlaying pick the same entry.
      return;
    }
}

void TutorialElementHandler::StopIndicationAnimation(TutorialIndicationAnimationType type) {
  for (auto& map : tutorialIndicationAnimationTypeMaps)
    if (map.tutorialIndicationAnimationType == type) {
      if (engine::GameObject* target = map.targetAnimationObject.Get()) target->SetActive(false);
      return;
    }
}

namespace {
/// Adds the world rectangles of `rect` and its active descendants, leaving out any that spans
/// most of `screen` (a full-screen holder is not a thing pointed at).
void AddActiveRects(const engine::Transform& node, const engine::ui::Rect& screen, std::vector<engine::ui::Rect>& out) {
  // An inactive node ends the walk for its whole subtree.
  if (!node.gameObject().activeInHierarchy()) return;
  if (auto* rect = dynamic_cast<const engine::ui::RectTransform*>(&node)) {
    const auto c = rect->GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites; taking the minimum and maximum keeps width and
    // height positive for a mirrored rectangle too.
    const engine::ui::Rect r = engine::ui::Rect::MinMax(glm::min(glm::vec2(c[0]), glm::vec2(c[2])),
                                                        glm::max(glm::vec2(c[0]), glm::vec2(c[2])));
    // The limit is half the screen's area: on 1920 by 1080 (2,073,600) a rectangle above 1,036,800
    // is left out. The test is dropped when the screen size is unknown.
    const bool spansScreen = screen.width > 0 && r.width * r.height > 0.5f * screen.width * screen.height;
    if (!spansScreen && r.width > 0 && r.height > 0) out.push_back(r);
  }
  // Children are visited even when the node's own rectangle was left out, so small items inside a
  // full-screen or zero-sized holder still count.
  for (std::size_t i = 0; i < node.childCount(); ++i) AddActiveRects(node.GetChild(i), screen, out);
}
}  // namespace

std::vector<engine::ui::Rect> TutorialElementHandler::PointedAreas() const {
  std::vector<engine::ui::Rect> out;
  engine::ui::Rect screen;
  if (engine::ui::RectTransform* main = mainParentRect()) {
    // Placement is brought up to date before the corners are read, here and for each highlighter
    // below.
    main->EnsurePlaced();
    const auto c = main->GetWorldCorners();
    screen = engine::ui::Rect::MinMax(glm::vec2(c[0]), glm::vec2(c[2]));
  }
  for (const auto& data : highlighterDatas) {
    // It would cover every possible place and leave the chat nowhere to go.
    if (data.tutorialHighliterType == TutorialHighliterType::FullScreenHighlighter) continue;
    if (engine::ui::RectTransform* rect = data.mainRectTransform.Get()) {
      rect->EnsurePlaced();
      AddActiveRects(*rect, screen, out);
    }
  }
  if (TutorialHandAnimation* hand = tutorialHandAnimation.Get(); hand && hand->gameObject().activeInHierarchy())
    if (engine::Transform* pointer = hand->HandTransform()) AddActiveRects(*pointer, screen, out);
  for (const auto& map : tutorialIndicationAnimationTypeMaps)
    if (engine::GameObject* hint = map.targetAnimationObject.Get()) AddActiveRects(hint->transform(), screen, out);
  return out;
}

bool TutorialElementHandler::IsIndicationAnimationPlaying(TutorialIndicationAnimationType type) const {
  for (const auto& map : tutorialIndicationAnimationTypeMaps)
    if (map.tutorialIndicationAnimationType == type) {
      engine::GameObject* target = map.targetAnimationObject.Get();
      // Unlike IsUIBlockerOn, this also requires all parents to be active.
      return target && target->activeInHierarchy();
    }
  return false;
}

void TutorialElementHandler::ResetTutorialView() {
  if (TutorialChatView* chat = tutorialChatView.Get()) chat->Hide();
  SetUIBlocker(false);
  // Switching off ignores the alpha argument. On an active overlay the fade is still running when
  // this method returns, so the background disappears a little later than the blocker, hand and
  // highlighters.
  SetActivateBackGround(false, 0);
  if (TutorialHandAnimation* hand = tutorialHandAnimation.Get()) hand->gameObject().SetActive(false);
  ResetHighLighters();
}

glm::vec2 TutorialElementHandler::ViewportAnchoredPosition(const engine::Transform& target, CameraCacheType cameraType,
                                                           glm::vec3 offset) const {
  engine::Camera* camera = nullptr;
  // The centre is the fallback when no camera is found for the type.
  glm::vec2 v(0.5f, 0.5f);
  engine::ui::RectTransform* overlay = mainParentRect();
  if (overlay && CameraCache::TryFetchCamera(cameraType, camera) && camera)
    engine::ui::RectTransformUtility::WorldToNormalizedRectPoint(camera, target.position(), *overlay, v);
  const glm::vec2 size = overlay ? glm::vec2(overlay->rect().width, overlay->rect().height) : glm::vec2(0);
  // The offset is added after clamping, so it can push the result past the edge. On a 1000 by 600
  // overlay, the point (1.2, 0.5) with offset (10, 0) gives (1010, 300). Without an overlay
  // rectangle the size is zero and only the offset remains.
  return {std::clamp(v.x, 0.0f, 1.0f) * size.x + offset.x, std::clamp(v.y, 0.0f, 1.0f) * size.y + offset.y};
}

}  // namespace game
