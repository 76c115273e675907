// What a windowed backend does with the device's frame-rate and screen-sleep requests.
#pragma once

namespace engine {

/// Installed by a backend through Device::InstallDisplayPolicy; it receives the current values
/// at installation and every change after. Headless runs have none.
class DeviceDisplayPolicy {
 public:
  virtual ~DeviceDisplayPolicy() = default;

  /// Frames per second to aim for; -1 for the platform's default pace.
  virtual void ApplyTargetFrameRate(int framesPerSecond) = 0;
  /// Device::kNeverSleep keeps the screen on; Device::kSystemSetting leaves it to the system.
  virtual void ApplySleepTimeout(int sleepTimeout) = 0;
};

}  // namespace engine
