// Interface scan with getifaddrs.
#include "engine/platform/Connectivity.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <string_view>

namespace engine {

namespace {

// Judges reachability from the local interface list, keeping the best link found: local area beats
// carrier data, which beats none. A value in gOverride skips the scan, and a failed scan reads as
// NotReachable.
std::optional<NetworkReachability> gOverride;

bool IsMobileDataName(std::string_view name) {
  return name.starts_with("wwan") || name.starts_with("rmnet") || name.starts_with("ppp") || name.starts_with("ccmni");
}

}  // namespace

NetworkReachability Connectivity::Reachability() {
  if (gOverride) return *gOverride;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  NetworkReachability best = NetworkReachability::NotReachable;
  for (ifaddrs* it = list; it; it = it->ifa_next) {
    // getifaddrs leaves ifa_addr null for an interface without an address, so this must precede
    // the sa_family read.
    if (!it->ifa_addr || !it->ifa_name) continue;
    const int family = it->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) continue;
    const unsigned flags = it->ifa_flags;
    if ((flags & IFF_LOOPBACK) || !(flags & IFF_UP) || !(flags & IFF_RUNNING)) continue;
    if (IsMobileDataName(it->ifa_name)) {
      // Carrier data never replaces a local area link, so the order of the list does not affect
      // the answer.
      if (best == NetworkReachability::NotReachable) best = NetworkReachability::ReachableViaCarrierDataNetwork;
    } else {
      best = NetworkReachability::ReachableViaLocalAreaNetwork;
    }
  }
  freeifaddrs(list);
  return best;
}

void Connectivity::SetReachabilityOverride(std::optional<NetworkReachability> reachability) {
  gOverride = reachability;
}

}  // namespace engine
