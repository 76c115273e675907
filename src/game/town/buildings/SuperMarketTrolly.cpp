// One trolley of the supermarket.
#include "game/town/buildings/SuperMarketTrolly.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

#include "game/town/agents/HumanAIAgent.h"

namespace game {

void SuperMarketTrolly::StartOccupation(HumanAIAgent& customer) {
  customer_ = engine::Handle<HumanAIAgent>(&customer);
  occupationStartTime = engine::Time::time();
}

// Only the holder is cleared; occupationStartTime keeps its value until the next StartOccupation.
void SuperMarketTrolly::StopOccupation() { customer_.Reset(); }

bool SuperMarketTrolly::IsOccupied() const { return customer_.Get() != nullptr; }

HumanAIAgent* SuperMarketTrolly::Customer() const { return customer_.Get(); }

// Taken at 10.0 and asked at 13.7, this gives 3; a clock behind the start gives 0. The upper clamp
// fits a 32-bit int, so the cast stays defined.
int SuperMarketTrolly::GetServingPriority() const {
  const double held = std::trunc(static_cast<double>(engine::Time::time()) - occupationStartTime);
  return static_cast<int>(std::clamp(held, 0.0, 2.0e9));
}

}  // namespace game
