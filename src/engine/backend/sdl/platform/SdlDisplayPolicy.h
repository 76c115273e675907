// Screen-sleep requests through SDL's screen saver switch.
#pragma once

#include "engine/platform/DeviceDisplayPolicy.h"

namespace engine {

/// Install with Device::InstallDisplayPolicy after the video subsystem is up. The frame rate is
/// not set here: SdlFramePacer reads Device::TargetFrameRate every frame.
class SdlDisplayPolicy final : public DeviceDisplayPolicy {
 public:
  void ApplyTargetFrameRate(int framesPerSecond) override;
  void ApplySleepTimeout(int sleepTimeout) override;
};

}  // namespace engine
