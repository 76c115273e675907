// Device set-up at creation.
#include "game/foundation/services/DeviceManager.h"

#include <algorithm>

#include "engine/platform/Device.h"

namespace game {

// Applies the frame rate and keeps the screen awake, then starts a routine that raises the init
// flag one frame later. The developer check compares the platform's identifier with the configured
// list.
void DeviceManager::OnManagerAwake() {
  isInit_ = false;
  engine::Device::SetTargetFrameRate(tergetFPS);
  engine::Device::SetSleepTimeout(engine::Device::kNeverSleep);
  StartRoutine(MarkInitNextFrame());
}

engine::Routine DeviceManager::MarkInitNextFrame() {
  co_await engine::NextFrame{};
  isInit_ = true;
}

std::string DeviceManager::GetDeviceID() const { return engine::Device::UniqueIdentifier(); }

bool DeviceManager::IsDeveloper() const {
  const std::string id = GetDeviceID();
  // An empty list makes no device a developer.
  return std::find(deviceIds.begin(), deviceIds.end(), id) != deviceIds.end();
}

}  // namespace game
