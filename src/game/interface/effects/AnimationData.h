// One in or out animation of a view element: position, scale, rotation and alpha channels.
#pragma once

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/assets/ReadContext.h"

namespace engine {
class Transform;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

namespace game {

/// Each channel blends start + (end − start) × curve(progress), never clamped, so a curve that
/// leaves 0..1 overshoots its ends. Read from JSON with every field optional.
struct AnimationData {
  bool isPosition = false;
  /// Local position at curve value 0 and 1.
  glm::vec3 startPos{0, 0, 0};
  glm::vec3 endPos{0, 0, 0};
  engine::AnimationCurve positionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  bool isScale = false;
  /// Local scale at curve value 0 and 1.
  glm::vec3 startScale{1, 1, 1};
  glm::vec3 endScale{1, 1, 1};
  engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  bool isRotation = false;
  /// Local Euler angles in degrees at curve value 0 and 1, each angle blended on its own.
  glm::vec3 startRotation{0, 0, 0};
  glm::vec3 endRotation{0, 0, 0};
  engine::AnimationCurve rotationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  bool isAlpha = false;
  /// The canvas group's alpha at curve value 0 and 1.
  float startAlpha = 0;
  float endAlpha = 1;
  engine::AnimationCurve alphaCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  /// Applies the enabled channels at progress `p`, in the order position, scale, rotation, alpha.
  /// The alpha channel needs `group`; without one it is skipped.
  void Apply(float p, engine::Transform& target, engine::ui::CanvasGroup* group) const;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
};

}  // namespace game
