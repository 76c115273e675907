// This device: its stable identifier, the frame rate asked for and whether the screen may sleep.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/DeviceDisplayPolicy.h"

namespace engine {

/// Values are kept here so headless runs answer consistently; a windowed backend installs a
/// DeviceDisplayPolicy that acts on them. Main thread only.
class Device {
 public:
  Device() = delete;

  /// Sleep time-out: the screen never dims.
  static constexpr int kNeverSleep = -1;
  /// Sleep time-out: the system's own setting (the default).
  static constexpr int kSystemSetting = -2;

  /// Stable identifier of this device for this game: 32 lower-case hex digits derived from the
  /// system's machine id (never the raw id), else a random id kept in the data folder.
  static std::string UniqueIdentifier();
  /// Tests pin the identifier; nullopt returns to the derived one.
  static void SetUniqueIdentifierOverride(std::optional<std::string> identifier);

  /// Frames per second to aim for; -1 (the default) is the platform's own pace. Values below -1
  /// and 0 are refused with a warning.
  static void SetTargetFrameRate(int framesPerSecond);
  static int TargetFrameRate();
  /// kNeverSleep, kSystemSetting, or seconds above 0. Other values are refused with a warning.
  static void SetSleepTimeout(int sleepTimeout);
  static int SleepTimeout();

  /// Hands the values to a backend now and on every change; nullptr removes it.
  static void InstallDisplayPolicy(std::unique_ptr<DeviceDisplayPolicy> policy);
  /// Back to the defaults, without a policy (tests).
  static void Reset();
};

}  // namespace engine
