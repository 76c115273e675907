// Summed service capacities.
#include "game/town/model/BuildingUpgradePerkTotals.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "game/town/model/BaseBuildingUpgradePerk.h"

namespace game {
namespace {

// Truncation toward zero of a float that may lie beyond the int64 range.
std::int64_t WholeAmount(float amount) {
  if (!std::isfinite(amount)) return 0;
  const double truncated = std::trunc(static_cast<double>(amount));
  // 9.2e18 lies just below 2^63, so whatever passes both tests fits the cast, which would
  // otherwise be undefined.
  if (truncated >= 9.2e18) return INT64_MAX;
  if (truncated <= -9.2e18) return INT64_MIN + 1;
  return static_cast<std::int64_t>(truncated);
}

// Compares before adding, because signed overflow is undefined. The lower limit is INT64_MIN + 1,
// which makes the range symmetric.
std::int64_t AddClamped(std::int64_t a, std::int64_t b) {
  if (b > 0 && a > INT64_MAX - b) return INT64_MAX;
  if (b < 0 && a < INT64_MIN + 1 - b) return INT64_MIN + 1;
  return a + b;
}

// Applied on reading, not while adding, so a negative sum can recover: -3 then +5 reads as 2, not
// 5.
int ClampToCount(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, 0, INT_MAX)); }

}  // namespace

void BuildingUpgradePerkTotals::Add(const BaseBuildingUpgradePerk* perk) {
  if (!perk) return;
  const float amount = perk->GetUpgradePerkAmount();
  switch (perk->GetUpgradePerkType()) {
    case BuildingUpgradePerkType::Waiting_Queue_Length_Increase:
      // Truncated per perk: two perks of 1.5 add 2, not 3.
      waitingQueueLength = AddClamped(waitingQueueLength, WholeAmount(amount));
      break;
    case BuildingUpgradePerkType::Seats_Capacity_Increase:
      seatsCapacity = AddClamped(seatsCapacity, WholeAmount(amount));
      break;
    case BuildingUpgradePerkType::Service_Speed_Increase:
      // A single NaN would stay in the sum for good. Negative amounts shorten the serve time.
      if (std::isfinite(amount)) serveTimeSeconds += amount;
      break;
    case BuildingUpgradePerkType::Server_Count_Increase:
      serverCount = AddClamped(serverCount, WholeAmount(amount));
      break;
    default: break;
  }
}

int BuildingUpgradePerkTotals::WaitingQueueLength() const { return ClampToCount(waitingQueueLength); }
int BuildingUpgradePerkTotals::SeatsCapacity() const { return ClampToCount(seatsCapacity); }
int BuildingUpgradePerkTotals::ServerCount() const { return ClampToCount(serverCount); }

// Can return 0, so it is no divisor; ServingsPerSecond applies its own minimum.
float BuildingUpgradePerkTotals::ServeTimeSeconds() const {
  return static_cast<float>(std::max(0.0, serveTimeSeconds));
}

double BuildingUpgradePerkTotals::ServingsPerSecond() const {
  const int busy = std::min(ServerCount(), SeatsCapacity());
  if (busy <= 0) return 0.0;
  // With 3 servers, 2 seats and 4 seconds this is 2 / 4 = 0.5; at 0 seconds the minimum gives 2 *
  // 60 = 120.
  return static_cast<double>(busy) / std::max(kMinimumServeTimeSeconds, serveTimeSeconds);
}

}  // namespace game
