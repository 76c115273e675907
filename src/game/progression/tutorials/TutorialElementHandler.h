// The tutorial overlay: faded background, input blocker, highlighters, hand and chat.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

#include "game/foundation/managers/CameraCacheType.h"
#include "game/foundation/managers/Manager.h"
#include "game/progression/tutorials/TutorialTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class TutorialChatView;
class TutorialHandAnimation;

/// One highlighter of the overlay.
struct TutorialHighlighterData {
  TutorialHighliterType tutorialHighliterType = TutorialHighliterType::None;
  /// Root rectangle; shown and placed as a whole.
  engine::Handle<engine::ui::RectTransform> mainRectTransform;
  /// The visible frame.
  engine::Handle<engine::ui::Image> highLighterImage;
  /// Optional second rectangle with an offset of its own.
  engine::Handle<engine::ui::RectTransform> extraRectTransform;
  /// Whose touches reach the relays.
  engine::Handle<engine::ui::Button> highLighterButton;
};

/// An indication animation and the object switched on to play it.
struct TutorialIndicationAnimationTypeMap {
  TutorialIndicationAnimationType tutorialIndicationAnimationType = TutorialIndicationAnimationType::None;
  engine::Handle<engine::GameObject> targetAnimationObject;
};

/// One per scene with tutorials, on the overlay's root rectangle. Steps register at most one action
/// per highlighter touch kind; an action stays registered after it fired, until replaced or
/// cleared. At most one background fade runs: a new one stops the previous, so the latest wins.
/// Fades move the alpha by 4 per second of game time.
class TutorialElementHandler : public SerializedManager<TutorialElementHandler> {
 public:
  using Action = std::function<void()>;

  // ---- set by the builder
  engine::Handle<engine::SpriteRenderer> tutorialBackGroundImage;
  engine::Handle<engine::GameObject> tutorialUIBlockerImage;
  engine::Handle<TutorialHandAnimation> tutorialHandAnimation;
  engine::Handle<TutorialChatView> tutorialChatView;
  /// Moved to a computed overlay position so its world position can be read back.
  engine::Handle<engine::ui::RectTransform> viewPortPositionReference;
  std::vector<TutorialHighlighterData> highlighterDatas;
  std::vector<TutorialIndicationAnimationTypeMap> tutorialIndicationAnimationTypeMaps;

  /// The overlay's full area (this object's rectangle), or null.
  engine::ui::RectTransform* mainParentRect() const;

  // ---- background and blocker
  /// On: switches the background on and fades to `alpha` (to transparent when 0). Off: fades out,
  /// then switches it off.
  void SetActivateBackGround(bool state, float alpha);
  /// Switches the background object at once, leaving its colour and any fade alone.
  void SetActivateBackGround(bool state);
  void SetUIBlocker(bool state);
  bool IsUIBlockerOn() const;

  // ---- highlighters
  /// First highlighter of that type, or null.
  TutorialHighlighterData* GetHighlighterTransformByType(TutorialHighliterType type);
  /// Shows the highlighter at a world position (overlay canvases place by screen pixels).
  void SetTapHighlighter_ByWorldPosition(glm::vec3 worldPosition, TutorialHighliterType type,
                                         bool isShowHighlighterImage, bool isEnableHighlighterTapButton);
  /// Shows the highlighter at an anchored position.
  void SetTapHighlighter_ByScreenPosition(glm::vec3 anchoredPosition, TutorialHighliterType type,
                                          bool isShowHighlighterImage, bool isEnableHighlighterTapButton);
  /// Switches every highlighter off.
  void ResetHighLighters();
  void RegisterOnHighlighterTap(Action action) { _highlightercPointerTap = std::move(action); }
  void RegisterOnHighlighterPointerDown(Action action) { _highlighterMouseDownAction = std::move(action); }
  void RegisterOnHighlighterPointerUp(Action action) { _highlighterMouseUpAction = std::move(action); }
  void RegisterOnHighlighterEndDrag(Action action) { _highlightercEndDragAction = std::move(action); }
  /// Clears all four actions.
  void DeregisterOnHighlighterActions();
  /// Relays from the highlighters' buttons; each does nothing when its action is empty.
  void OnHighlighterClicked();
  void OnHighlighterPointerDown();
  void OnHighlighterPointerUp();
  void OnHighlighterEndDrag();
  bool HasHighlighterTapAction() const { return static_cast<bool>(_highlightercPointerTap); }

  // ---- hand
  /// Hand end marker on `target`, start marker at the world origin, then the tap motion.
  void SetActiveTapHand(bool state, engine::Transform* target, bool playTranslateAnimation);
  /// Hand end marker at `targetPos` turned by `rotation` (local Euler); `resetLocalZ` flattens both markers.
  void SetActiveTapHand(bool state, glm::vec3 targetPos, glm::vec3 rotation, bool playTranslateAnimation,
                        bool resetLocalZ);
  /// The hand's rectangle takes the anchored position; the end marker follows it.
  void SetActiveTapHand_ByAnchoredPosition(bool state, glm::vec3 anchoredPosition, bool playTranslateAnimation);
  /// Drag from `startPosition` to `endPosition` (world).
  void SetActiveDragHand(bool state, glm::vec3 startPosition, glm::vec3 endPosition, bool isLoop);

  // ---- indication animations
  void PlayIndicationAnimation(TutorialIndicationAnimationType type);
  void StopIndicationAnimation(TutorialIndicationAnimationType type);
  /// The first map entry of `type` plays (its object is on).
  bool IsIndicationAnimationPlaying(TutorialIndicationAnimationType type) const;

  /// World rectangles of what the overlay points at now: the shown highlighters other than the
  /// full-screen one, the hand and the playing indication hints (the chat keeps clear of them).
  std::vector<engine::ui::Rect> PointedAreas() const;

  /// Hides the chat (animated), blocker off, background faded out and off, hand off, highlighters
  /// off. Registered actions stay.
  void ResetTutorialView();
  /// Initialises the chat view as creation does.
  void InitHandler();

  /// Where `target` appears on the overlay for camera `cameraType`, as an anchored position from
  /// the overlay's lower-left corner plus `offset`; the viewport point is clamped to [0, 1].
  glm::vec2 ViewportAnchoredPosition(const engine::Transform& target, CameraCacheType cameraType,
                                     glm::vec3 offset) const;

 protected:
  void OnManagerAwake() override;

 private:
  bool SetHandObject(bool state);
  engine::Routine FadeIn(float targetAlpha);
  engine::Routine FadeOut(bool switchOffAtEnd);
  void SetBackgroundAlpha(float alpha);

  Action _highlighterMouseDownAction;
  Action _highlighterMouseUpAction;
  Action _highlightercEndDragAction;
  Action _highlightercPointerTap;
  engine::RoutineHandle fade_;
};

}  // namespace game
