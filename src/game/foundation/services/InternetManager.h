// Manager of the connectivity check at start-up and of the optional repeating check.
#pragma once

#include <functional>
#include <string>

#include "engine/routine/Routine.h"

#include "game/foundation/managers/Manager.h"

namespace game {

struct InternetSettingsDataSO;

/// A check is a HEAD request to `netCheckURL`: connected only when the final status is 200;
/// 204, any other status, a connection error or the time-out count as not connected. No check
/// is an error and none is shown to the player. The start-up check runs on the first frame
/// after creation and reports loading done when it ends, whatever it found, or after
/// `requestTimeout` seconds of unscaled game time without an answer, or at once when the
/// platform reports no network.
class InternetManager : public Manager<InternetManager> {
 public:
  /// Whether the platform reports a carrier-data or local-area link.
  static bool IsReachableToNetwork();

  /// Takes the address, interval and time-out of a settings asset.
  void ApplySettings(const InternetSettingsDataSO& settings);
  /// Runs one check and calls `onCheckingDone` with its result.
  void CheckNetConnection(std::function<void(bool)> onCheckingDone);
  /// On a reachable network calls `onInternetRestore` at once; otherwise after one check,
  /// whatever it found.
  void CheckNetConnection(std::function<void()> onInternetRestore);
  /// Every `internetCheckingInterval` seconds of game time, runs a check while the network is
  /// unreachable; reports to nobody. Starting it again restarts its cycle.
  void StartInternetCheckingInRepeat();

  /// Editor-set address of the check; when empty at creation the settings asset is read.
  std::string netCheckURL;
  /// Editor-set seconds of game time between repeating cycles. Default 10.
  float internetCheckingInterval = 10.0f;
  /// Seconds a request may take (wall time), and the longest the start-up check holds the
  /// loading sequence (unscaled game time). Default 5.
  float requestTimeout = 5.0f;

 protected:
  void OnManagerAwake() override;
  void Start() override;

 private:
  engine::Routine NetCheck(std::function<void(bool)> action);
  /// Reports loading done after requestTimeout seconds of unscaled game time, answer or not.
  engine::Routine LoadingBound();
  engine::Routine RepeatCycle();

  engine::RoutineHandle repeat_;
};

}  // namespace game
