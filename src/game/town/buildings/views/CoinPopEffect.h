// A coin icon that pops up from a house's view at each payment and fades away.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace game {

/// Sits on its own inactive object inside a view; Play() shows it, it rises kRise canvas units
/// over kSeconds of real time while fading out, then hides again. Replaying restarts it.
class CoinPopEffect : public engine::Component {
 public:
  static constexpr float kSeconds = 0.7f;
  static constexpr float kRise = 60.0f;

  /// Starts (or restarts) the pop.
  void Play();
  /// Times played since creation (the tests' view of a payment).
  int PlayCount() const { return playCount_; }
  bool IsPlaying() const { return playing_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Apply(float t);

  glm::vec2 restPosition_{0.0f, 0.0f};
  float elapsed_ = 0.0f;
  bool playing_ = false;
  int playCount_ = 0;
};

}  // namespace game
