// One trolley of the supermarket: which townsperson holds it and since when.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

namespace game {

class HumanAIAgent;

/// A shopper takes a trolley on entering and gives it back on leaving. The trolley's object is
/// shown while the trolley counts towards the supermarket's trolley capacity; a hidden trolley is
/// never handed out.
class SuperMarketTrolly : public engine::Component {
 public:
  /// Records `customer` as the holder and the game time now (seconds) as the start.
  void StartOccupation(HumanAIAgent& customer);
  /// Frees the trolley; the serving flag stays as it is.
  void StopOccupation();
  void StartServing() { isServing = true; }
  void StopServing() { isServing = false; }

  /// A holder is recorded and still exists.
  bool IsOccupied() const;
  bool IsServing() const { return isServing; }
  /// The holder, or nullptr when free.
  HumanAIAgent* Customer() const;
  /// Where a shopper holds the trolley: the trolley's own transform.
  engine::Transform& TrollyHoldPosition() const { return transform(); }
  /// Whole game seconds since the trolley was taken, truncated toward zero, never below 0.
  int GetServingPriority() const;

  /// Game time in seconds (the engine's scaled clock) when the trolley was last taken.
  float occupationStartTime = 0.0f;
  /// Kept with the trolley; no supermarket rule sets it.
  bool isServing = false;

 private:
  engine::Handle<HumanAIAgent> customer_;
};

}  // namespace game
