// Fades a world text's alpha along a gradient, keeping the hue the text started with.
#pragma once

#include "engine/assets/Gradient.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace game {

/// Only the gradient's alpha is used; red, green and blue stay those the text had when the
/// component was created. Scaled game time.
class TextMeshColorAnimation : public engine::Component {
 public:
  /// The world text (a text on a world-space canvas).
  engine::Handle<engine::ui::Text> textMesh;
  /// Seconds of one run.
  float time = 1.0f;
  bool playOnAwake = false;
  bool playOnEnable = false;
  bool loop = false;
  /// Its alpha over the run is the text's alpha.
  engine::Gradient endColor;
  /// The colour recorded on creation (and on enable with playOnEnable), restored on disable.
  engine::Color startColor = engine::Color::White();
  /// Working colours: the colour at the end of the last run, and the hue kept during runs.
  engine::Color tempColor = engine::Color::White();
  engine::Color tempColor2 = engine::Color::White();

  /// Starts a run, without stopping one that runs.
  void StartAnimation();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ColorRoutine();
};

}  // namespace game
