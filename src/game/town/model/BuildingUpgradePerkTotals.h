// Summed capacities of a service building (queue, seats, serve time, servers) over its counted perks.
#pragma once

#include <cstdint>

namespace game {

class BaseBuildingUpgradePerk;

/// Filled perk by perk the way the restaurant and the supermarket count them: every perk of every
/// counted level, whole-number kinds truncated toward zero per perk, the serve time not truncated.
/// Sums are kept in 64 bits and read back clamped, so long tracks cannot overflow an int.
struct BuildingUpgradePerkTotals {
  /// Fastest serving the readers accept, in seconds: one frame at 60 frames per second. A serve time
  /// summed to 0 or below would otherwise mean endless servings per second.
  static constexpr double kMinimumServeTimeSeconds = 1.0 / 60.0;

  /// Adds one perk by its type; income, inventory and unknown kinds are ignored. nullptr is ignored.
  void Add(const BaseBuildingUpgradePerk* perk);

  /// Spots in the entrance queue, at least 0.
  int WaitingQueueLength() const;
  /// Seats or trolleys, at least 0.
  int SeatsCapacity() const;
  /// Servers or cashiers, at least 0.
  int ServerCount() const;
  /// Seconds one serving takes, at least 0.
  float ServeTimeSeconds() const;
  /// Servings finished per second with every server busy: min(servers, seats) / serve time, with the
  /// serve time held at kMinimumServeTimeSeconds or more; 0 without servers or seats.
  double ServingsPerSecond() const;

  std::int64_t waitingQueueLength = 0;
  std::int64_t seatsCapacity = 0;
  double serveTimeSeconds = 0.0;
  std::int64_t serverCount = 0;
};

}  // namespace game
