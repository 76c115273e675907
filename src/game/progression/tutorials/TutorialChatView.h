// The tutorial's chat box: one line of text that pops in and out with a scale-and-fade effect.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

#include "game/interface/views/BaseView.h"

namespace engine {
class GameObject;
}

namespace game {

/// Owned by the tutorial overlay, which initialises it. Both effects run in real (unscaled) time,
/// 0.45 s in and 0.35 s out, so they keep their pace while the game is paused. At most one effect
/// runs: a new show or hide stops the running one, so the latest call wins.
class TutorialChatView : public BaseView {
 public:
  /// Replaces the text, shows the view at once (when it can be shown) and plays the show effect.
  /// The panel takes placement `preferred` (an index of `placements`) when that leaves what the
  /// overlay points at uncovered, else the first placement that does.
  void ShowView(const std::string& text, int preferred = 0);
  /// Replaces the text only.
  void SetChat(const std::string& text);
  /// Plays the hide effect, then the framework's hide.
  void Hide() override;
  /// Starts the show effect (only when `ViewObject` is set).
  void ShowAnimation();
  /// Starts the hide effect, or runs `action` at once when there is no panel or the view is inactive.
  void HideAnimation(std::function<void()> action);
  /// The text shown.
  std::string ChatText() const;

  // ---- set by the builder
  engine::Handle<engine::ui::Text> _chatText;
  /// The panel the effects scale.
  engine::Handle<engine::GameObject> ViewObject;
  /// Panel scale at the start of the show effect. Default zero.
  glm::vec3 startScale{0.0f};
  engine::Handle<engine::ui::CanvasGroup> cg;
  /// Shapes the scale of both effects over [0, 1]; not clamped, so an overshoot shows.
  engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  /// Panel scale at the end of the show effect. Default one.
  glm::vec3 endScale{1.0f};

  /// Where the panel may sit: the vertical anchor of its centre on the chat's full-screen root and
  /// the offset from it in canvas units.
  struct Placement {
    float anchorY = 0;
    float y = 0;
  };
  std::vector<Placement> placements;
  /// Index of the placement the panel sits at now.
  int CurrentPlacement() const { return current_; }
  /// Moves the panel to the first placement, preferred first, that covers none of the overlay's
  /// pointed areas (the shown highlighters, the hand, the indication hints); keeps the preferred
  /// one when every placement covers something. Runs every frame while the chat is up, since the
  /// hand and highlighters are placed after the line is shown.
  void PlaceClearOfPointedAreas();

 private:
  engine::Routine ShowEffect();
  engine::Routine HideEffect(std::function<void()> action);
  void StopEffect();
  void Apply(float alpha, float curveValue);

  void LateUpdate() override;
  /// The panel's world rectangle at placement `index`.
  engine::ui::Rect PanelRectAt(int index) const;

  engine::RoutineHandle effect_;
  int preferred_ = 0;
  int current_ = -1;
  // What the last placement was chosen for: the preferred place and every rectangle it looked at.
  int placedFor_ = -1;
  std::vector<engine::ui::Rect> lastSeen_;
};

/// One chat line wired to a step's events.
class ChatDescriptionController : public engine::Component {
 public:
  /// The line shown by `ActivateChatView`.
  std::string description;
  /// The chat placement tried first (an index of the chat view's placements).
  int placement = 0;
  const std::string& Description() const { return description; }
  void SetDescription(std::string text) { description = std::move(text); }
  /// Shows the overlay's chat with this line.
  void ActivateChatView();
  /// Hides the overlay's chat.
  void DeactivateChatView();
};

}  // namespace game
