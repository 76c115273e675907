// Count routine shared by the top-bar counters.
#include "game/interface/hud/BaseTopbarComponents.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace game {

std::string BaseTopbarComponents::WholeNumberText(double value) {
  // 9.2e18 keeps the cast defined; amounts that large never reach a plain counter.
  if (!std::isfinite(value) || std::fabs(value) >= 9.2e18) return "0";
  return std::to_string(static_cast<long long>(std::trunc(value)));
}

void BaseTopbarComponents::StartCount(float animTime, std::function<void(float)> showAt) {
  StopCount();
  countRoutine_ = StartRoutine(CountRoutine(animTime, std::move(showAt)));
}

void BaseTopbarComponents::StopCount() {
  if (countRoutine_) StopRoutine(countRoutine_);
  countRoutine_ = {};
}

engine::Routine BaseTopbarComponents::CountRoutine(float animTime, std::function<void(float)> showAt) {
  float progress = animTime > 0 ? 0.0f : 1.0f;
  while (progress < 1.0f) {
    showAt(std::clamp(progress, 0.0f, 1.0f));
    co_await engine::NextFrame{};
    progress += engine::Time::deltaTime() / animTime;
  }
  showAt(1.0f);
  countRoutine_ = {};
}

}  // namespace game
