// Small scene components wired to tutorial steps: place a highlighter, show the hand or an
// indication animation, relay a highlighter's touches.
// Holds: HighlighterSizeController, TutorialHandSetter, TutorialIndicationAnimationSetter,
// TutorialDragIndicationAnimation, HighlighterTouchRelay.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

#include "game/foundation/managers/CameraCacheType.h"
#include "game/progression/tutorials/TutorialTypes.h"

namespace game {

/// Places and shapes one highlighter of the overlay.
class HighlighterSizeController : public engine::Component {
 public:
  TutorialHighliterType _highlighterType = TutorialHighliterType::None;
  /// Optional; without one the highlighter goes to `_offset` as an anchored position.
  engine::Handle<engine::Transform> _highlighterTargetTransform;
  /// Scale of the highlighter's button (x, y; z is 0).
  glm::vec2 _scale{1, 1};
  glm::vec3 _offset{0};
  glm::vec3 _highlightImageOffset{0};
  bool canShowHighlighterImage = true;
  bool enableButton = true;
  /// The target lives in a camera's world and is mapped through that camera's viewport.
  bool camPosTransformation = false;
  CameraCacheType cameraType = CameraCacheType::MAIN_SCENE_CAMERA;
  bool maskState = true;

  /// Shows the highlighter at its target (see the .cpp for the placement rules).
  void ActiveHighlighter();
  /// Hides it and clears the overlay's four registered actions.
  void DeactivateHighlighter();
  void SetHighlighterTransform(engine::Transform* target) { _highlighterTargetTransform = target; }
};

/// Shows the overlay's tap hand at a target.
class TutorialHandSetter : public engine::Component {
 public:
  engine::Handle<engine::Transform> handTargetTransform;
  glm::vec3 offset{0};
  /// Euler angles of the hand's end marker.
  glm::vec3 rotation{0};
  bool canPlayTranslateAnimation = false;
  bool camPosTransformation = false;
  CameraCacheType cameraType = CameraCacheType::MAIN_SCENE_CAMERA;

  void SetHandAnimation();
  /// Switches the overlay's hand off.
  void ResetHandAnimation();
};

/// Plays or stops one indication animation of the overlay.
class TutorialIndicationAnimationSetter : public engine::Component {
 public:
  TutorialIndicationAnimationType tutorialIndicationAnimationType = TutorialIndicationAnimationType::None;
  void SetIndicationAnimation();
  void ResetIndicationAnimation();
};

/// A looping press-and-drag gesture: `hand` sways from side to side around where it was placed,
/// dipping at each end, for as long as the object is on (the joystick hint).
class TutorialDragIndicationAnimation : public engine::Component {
 public:
  engine::Handle<engine::ui::RectTransform> hand;
  /// Half the sway, in overlay units, and the time of one full sway in seconds.
  float amplitude = 160;
  float period = 1.6f;

  /// Seconds into the current sway (for tests).
  float Phase() const { return time_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Place();
  glm::vec2 rest_{0};
  bool hasRest_ = false;
  float time_ = 0;
};

/// On a highlighter's button object: passes presses, releases and drag ends to the overlay's
/// relays while the button is interactable (its click reaches `OnHighlighterClicked` through the
/// button itself).
class HighlighterTouchRelay : public engine::Component,
                              public engine::ui::IPointerDownHandler,
                              public engine::ui::IPointerUpHandler,
                              public engine::ui::IEndDragHandler {
 public:
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;

 private:
  bool Interactable() const;
};

}  // namespace game
