/*
 * Runs one coin pop at a time: Play() rewinds the clock and activates the object, Update()
 * advances it, and Apply() turns the elapsed share into height and opacity.
 */
#include "game/town/buildings/views/CoinPopEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game {

void CoinPopEffect::Awake() {
  // Positions are computed from this point, not from the last one, so replays do not drift
  // upwards.
  if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&transform())) restPosition_ = rect->anchoredPosition();
}

void CoinPopEffect::Play() {
  ++playCount_;
  playing_ = true;
  elapsed_ = 0.0f;
  gameObject().SetActive(true);
  Apply(0.0f);
}

void CoinPopEffect::Update() {
  if (!playing_) return;
  elapsed_ += engine::Time::unscaledDeltaTime();
  const float t = std::min(elapsed_ / kSeconds, 1.0f);
  Apply(t);
  if (t >= 1.0f) {
    playing_ = false;
    gameObject().SetActive(false);
  }
}

void CoinPopEffect::Apply(float t) {
  if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&transform()))
    rect->SetAnchoredPosition(restPosition_ + glm::vec2(0.0f, kRise * t));
  // Squaring t keeps the coin visible early on: at t = 0.5 it has risen 30 units and alpha is
  // still 0.75.
  for (engine::ui::Graphic* graphic : gameObject().GetComponentsInChildren<engine::ui::Graphic>(true))
    graphic->SetColor(graphic->color().WithAlpha(1.0f - t * t));
}

}  // namespace game
