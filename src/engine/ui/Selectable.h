// Base of interactive controls: interactable switch, colour-tint transition, pointer relays.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/event/Event.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class Graphic;

enum class Transition { None, ColorTint };

/// Colours of the tint transition; they multiply the target graphic's own colour.
struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor = Color(0.9607843f, 0.9607843f, 0.9607843f, 1);
  Color pressedColor = Color(0.7843137f, 0.7843137f, 0.7843137f, 1);
  Color selectedColor = Color(0.9607843f, 0.9607843f, 0.9607843f, 1);
  Color disabledColor = Color(0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f);
  float colorMultiplier = 1;
  /// Unscaled seconds of the change between states (0: at once). Default 0.1.
  float fadeDuration = 0.1f;
};

/// The target graphic defaults to the Graphic on the same object (found at Awake). A control
/// is interactable when its own switch is on and every canvas group above lets it.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  /// Default true.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  /// Own switch, canvas groups and enabled state together.
  bool IsInteractable() const;
  /// Default ColorTint.
  Transition transition() const { return transition_; }
  void SetTransition(Transition transition) { transition_ = transition; }
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& colors) { colors_ = colors; }
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  /// Makes this the event system's selected object.
  void Select();
  /// The state the transition shows now.
  State currentState() const;

  /// Relays of the pointer events this control receives (valid for the call only).
  Event<const PointerEventData&> onPointerDown;
  Event<const PointerEventData&> onPointerUp;
  Event<const PointerEventData&> onPointerEnter;
  Event<const PointerEventData&> onPointerExit;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  /// The tint at `state`.
  Color TintOf(State state) const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }

 private:
  void ApplyTint(bool instant);

  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  Handle<Graphic> target_;
  bool targetSet_ = false;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool selected_ = false;
  Color fadeFrom_ = Color::White();
  Color fadeTo_ = Color::White();
  float fadeTime_ = 0;
};

}  // namespace engine::ui
