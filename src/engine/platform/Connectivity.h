// Whether the device has a network link, as the system reports it (no request is made).
#pragma once

#include <optional>

namespace engine {

/// The numbers follow the usual mobile-platform order.
enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

/// Reachability only says a link is up; whether the internet answers takes a request
/// (HttpClient). Main thread only.
class Connectivity {
 public:
  Connectivity() = delete;

  /// The override when set; else, from the system's interfaces: an interface that is up and
  /// running with an address, other than loopback, counts as a link (mobile-data interface
  /// names count as carrier data, every other as local area).
  static NetworkReachability Reachability();
  /// Tests and tools pin the answer; nullopt returns to the system's.
  static void SetReachabilityOverride(std::optional<NetworkReachability> reachability);
};

}  // namespace engine
