// Publisher SDK start-up.
#include "game/foundation/services/ZelkarSDKManager.h"

#include "engine/core/Owner.h"
#include "engine/platform/PublisherSdk.h"

namespace game {

// Starts the SDK when the manager awakes and turns its ready report into OnLoadingDone.
void ZelkarSDKManager::OnManagerAwake() { InitializeSDK(); }

void ZelkarSDKManager::InitializeSDK() {
  // Added before Initialize so that a report raised during that call is heard.
  engine::PublisherSdk::AddReadyListener([this] { OnZelkarReady(); }, engine::OwnerRef::Of(this));
  engine::PublisherSdk::Initialize();
}

void ZelkarSDKManager::OnZelkarReady() { OnLoadingDone(); }

}  // namespace game
