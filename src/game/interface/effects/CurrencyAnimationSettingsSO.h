// Data asset with the tunable values of one fly-to-counter effect.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/assets/ReadContext.h"

namespace game {

class CurrencyAnimation;

/// Every field is optional when read from JSON; the member defaults hold otherwise. Distances
/// and speeds are world units of the canvas the effect sits on (screen pixels on an overlay).
struct CurrencyAnimationSettingsSO {
  /// Sprite-generator name of the icon ("Icons/Coin") and its tint (white keeps a colour icon's own colours).
  std::string iconSprite = "Icons/Coin";
  glm::vec3 iconColor{1, 1, 1};
  /// Icon edge, canvas units.
  float iconSize = 72;
  /// The two inner control points of the path, as viewport points (0..1 of the screen).
  glm::vec2 midAnchor{0.25f, 0.45f};
  glm::vec2 mid2Anchor{0.15f, 0.75f};
  float speed = 2400;
  float interval = 0.08f;
  float delay = 0;
  engine::AnimationCurve moveCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  glm::vec3 endSize{0.7f, 0.7f, 0.7f};
  bool useOnPlaceAnimation = true;
  float speedOnPlace = 0.25f;
  glm::vec3 startSizeOnPlace{1.25f, 1.25f, 1.25f};
  glm::vec3 endSizeOnPlace{1, 1, 1};
  engine::AnimationCurve scaleCurveOnPlace = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve easeOutCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  bool isLeftDirection = true;
  bool useRandomStartPosition = false;
  float randomStartPositionRadius = 0.5f;
  float pauseTimeAfterRandomStart = 0.3f;

  /// Copies the motion values (not the icon and anchors) onto `effect`.
  void ApplyTo(CurrencyAnimation& effect) const;
  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
};

}  // namespace game
