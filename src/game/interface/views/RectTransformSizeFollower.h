// Keeps an interface rectangle at the size of another, plus an offset, with an optional minimum.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/event/Event.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// Refreshes only on the layout refresh signal; without a target a refresh does nothing.
class RectTransformSizeFollower : public engine::Component {
 public:
  /// Added to the target's width and height, canvas units.
  glm::vec2 sizeOffset{0, 0};
  bool hasMinSizeConstraint = false;
  glm::vec2 minSize{0, 0};
  engine::Handle<engine::ui::RectTransform> targetFollowerTransform;
  /// Found on its own object when not set.
  engine::Handle<engine::ui::RectTransform> myTransform;

  /// Own size = target size + offset, each axis raised to the minimum when constrained.
  void RefreshRectSize();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription refresh_;
};

}  // namespace game
