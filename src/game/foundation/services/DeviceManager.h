// Manager that sets the frame rate and screen sleep and knows the developer devices.
#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"

#include "game/foundation/managers/Manager.h"

namespace game {

/// Never reports loading done: its ManagerInstanceLoader must be of the Auto type.
class DeviceManager : public Manager<DeviceManager> {
 public:
  /// This device's unique identifier as the platform reports it.
  std::string GetDeviceID() const;
  /// Whether `deviceIds` holds this device's identifier (exact, case-sensitive).
  bool IsDeveloper() const;
  /// True from the frame after creation on.
  bool IsInit() const { return isInit_; }
  const std::vector<std::string>& DeviceIds() const { return deviceIds; }

  /// Frames per second asked of the platform on creation. Default 60.
  int tergetFPS = 60;
  /// Editor-set identifiers of developer devices.
  std::vector<std::string> deviceIds;

 protected:
  void OnManagerAwake() override;

 private:
  engine::Routine MarkInitNextFrame();

  bool isInit_ = false;
};

}  // namespace game
