// What a scene swap records about itself, and how it drives one loading bar.
#pragma once

#include <algorithm>
#include <functional>

#include <glm/glm.hpp>

#include "game/foundation/managers/GameTypes.h"

namespace game {

/// The scene being left.
struct SceneTransitionData {
  SceneType loadingFromScene = SceneType::Loading;
  SceneTransitionData() = default;
  explicit SceneTransitionData(SceneType from) : loadingFromScene(from) {}
};

/// Sets and reads one loading view's bar over a part of its range.
struct LoadingPercentageSetterAction {
  std::function<void(float)> setAction;
  std::function<float()> getAction;
  /// x the lower and y the upper end of the bar this transition fills.
  glm::vec2 targetLoadingRange{0, 1};

  LoadingPercentageSetterAction() = default;
  LoadingPercentageSetterAction(std::function<void(float)> set, std::function<float()> get, glm::vec2 range)
      : setAction(std::move(set)), getAction(std::move(get)), targetLoadingRange(range) {}

  /// Sets the bar to newRangeX + (newRangeY − newRangeX) × clamp(progress, 0, 1).
  void SetProgress(float progress, float newRangeX, float newRangeY) const {
    if (setAction) setAction(newRangeX + (newRangeY - newRangeX) * std::clamp(progress, 0.0f, 1.0f));
  }
  /// The same over the target range.
  void SetProgress(float progress) const { SetProgress(progress, targetLoadingRange.x, targetLoadingRange.y); }
  /// The bar's current fill, 0 when there is no bar.
  float GetProgress() const { return getAction ? getAction() : 0.0f; }
};

}  // namespace game
