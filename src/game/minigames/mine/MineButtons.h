// The mine's tool buttons and small interface helpers: the town's entry button, collider taps,
// the notification mark.
// Holds: BaseMiningToolButton, MineMiniGameButton, ColliderClickEvent,
// ExclamationMarkAnimationView.
#pragma once

#include <functional>

#include "engine/assets/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/event/ListenerList.h"
#include "engine/physics3d/ColliderPointer.h"
#include "engine/time/DateTime.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

#include "game/minigames/mine/MineTypes.h"

namespace game {

class MineMainView;

/// One tool button: a click selects its tool; a press left within 0.3 s drags the cursor out.
/// A selected button ignores press and click.
class BaseMiningToolButton : public engine::Component,
                             public engine::ui::IPointerDownHandler,
                             public engine::ui::IPointerExitHandler,
                             public engine::ui::IDragHandler,
                             public engine::ui::IPointerClickHandler {
 public:
  MineToolType toolType = MineToolType::NONE;
  engine::Handle<engine::GameObject> selectedToolSpriteGO;
  engine::Handle<engine::Transform> iconImage;
  engine::AnimationCurve scaleCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float duration = 0.3f;
  float endScale = 1.5f;
  engine::DateTime time = engine::DateTime::MaxValue();
  bool isButtonDown = false;
  bool isSelected = false;

  MineToolType ToolType() const { return toolType; }
  game::MineMainView* MineMainView() const;

  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnPointerExit(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  void OnPointerClick(engine::ui::PointerEventData& eventData) override;
  /// The same steps as a click.
  void ForcePointerClickForTutorial();
  void SelectedIconAnimation();
  void UnSeletedIconAnimation();
  void PlayIconAnimation(bool isIconSelected);
  void PlaySoundAndAnimate();
  void SetSelectedToolSprite(bool isActive);
  bool IsTutorialFinish(bool) const { return true; }

 private:
  void Click();
  engine::TweenRef tween_;
};

/// The town's button that starts the mine.
class MineMiniGameButton : public engine::Component {
 public:
  void GoToMiniGame();
};

/// A press and release on the object's collider within 0.1 s, not over the interface. Needs a
/// collider on the same object; the engine's collider pointer pass (ColliderPointer) calls it.
class ColliderClickEvent : public engine::Component, public engine::IColliderPointerHandler {
 public:
  engine::ListenerList<> clickEvent;
  bool isClick = false;

  /// The pointer went down on the collider.
  void OnColliderPointerDown() override;
  /// The pointer came up.
  void OnColliderPointerUp() override;
};

/// A notification mark with rays and a tick.
class ExclamationMarkAnimationView : public engine::Component {
 public:
  engine::Handle<engine::GameObject> gameObjectRays;
  engine::Handle<engine::GameObject> gameObjectNotificationIcon;
  engine::Handle<engine::ui::Image> imageRightTick;

  void ShowRedNotificationIcon(bool canActive);
  void ShowRightNotificationIcon(bool canActive);
};

}  // namespace game
