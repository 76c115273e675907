// Connectivity checks as routines waiting on a polled HTTP request.
#include "game/foundation/services/InternetManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/Connectivity.h"
#include "engine/platform/HttpClient.h"

#include "game/foundation/services/InternetSettingsDataSO.h"

namespace game {

bool InternetManager::IsReachableToNetwork() {
  const auto reachability = engine::Connectivity::Reachability();
  return reachability == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
         reachability == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

void InternetManager::ApplySettings(const InternetSettingsDataSO& settings) {
  netCheckURL = settings.netCheckURL;
  internetCheckingInterval = settings.internetCheckingInterval;
  requestTimeout = settings.requestTimeout;
}

void InternetManager::OnManagerAwake() {
  if (!netCheckURL.empty()) return;
  if (auto settings = engine::Resources::Load<InternetSettingsDataSO>(InternetSettingsDataSO::kPath)) {
    ApplySettings(*settings);
  } else {
    engine::Log::Warning("InternetManager: no connectivity settings; every check reports not connected");
  }
}

void InternetManager::Start() {
  // Without a network no answer can come: the failure is known at once.
  if (!IsReachableToNetwork()) OnLoadingDone();
  // The request's own time-out runs on the wall clock, which a fast headless run or a test's
  // clock does not follow: the loader's wait is bounded in game time as well.
  StartRoutine(LoadingBound());
  CheckNetConnection([this](bool /*connected*/) { OnLoadingDone(); });
}

engine::Routine InternetManager::LoadingBound() {
  co_await engine::RealSeconds{requestTimeout};
  if (!IsLoaded()) engine::Log::Info("InternetManager: no connectivity answer within the time-out; loading goes on");
  OnLoadingDone();
}

void InternetManager::CheckNetConnection(std::function<void(bool)> onCheckingDone) {
  StartRoutine(NetCheck(std::move(onCheckingDone)));
}

void InternetManager::CheckNetConnection(std::function<void()> onInternetRestore) {
  if (IsReachableToNetwork()) {
    if (onInternetRestore) onInternetRestore();
    return;
  }
  CheckNetConnection([restore = std::move(onInternetRestore)](bool /*connected*/) {
    if (restore) restore();
  });
}

void InternetManager::StartInternetCheckingInRepeat() {
  StopRoutine(repeat_);
  repeat_ = StartRoutine(RepeatCycle());
}

engine::Routine InternetManager::NetCheck(std::function<void(bool)> action) {
  auto request = engine::HttpClient::Head(netCheckURL, requestTimeout);
  // A named awaitable: GCC 12 destroys a temporary awaitable with captures twice.
  engine::Until requestDone{[request] { return request->IsDone(); }};
  co_await requestDone;
  const engine::HttpResult& result = request->Result();
  const bool connected = result.outcome == engine::HttpOutcome::Success && result.statusCode == 200;
  if (!connected) {
    const std::string why = result.error.empty() ? "status " + std::to_string(result.statusCode) : result.error;
    engine::Log::Info("InternetManager: not connected (" + why + ")");
  }
  request.reset();
  if (action) action(connected);
}

engine::Routine InternetManager::RepeatCycle() {
  for (;;) {
    co_await engine::Seconds{internetCheckingInterval};
    if (IsReachableToNetwork()) continue;
    // The check's callback starts the next cycle, whatever the check found.
    CheckNetConnection(std::function<void()>([this] { StartInternetCheckingInRepeat(); }));
    co_return;
  }
}

}  // namespace game
