// Choosing the town camera's tuning for this device.
#include "game/town/camera/TovrenCameraSetup.h"

#include "game/foundation/util/Utility.h"

namespace game {

std::shared_ptr<const CameraMovementConfig> TovrenCameraSetup::GetCameraMovementConfig() const {
  const DeviceType device = Utility::GetDeviceType();
  for (const auto& config : cityCameraMovementConfigs)
    if (config && config->deviceType == device) return config;
  return nullptr;
}

}  // namespace game
