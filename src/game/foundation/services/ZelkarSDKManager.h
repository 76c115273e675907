// Manager that starts the publisher's SDK and is loaded once the SDK reports ready.
#pragma once

#include "game/foundation/managers/Manager.h"

namespace game {

/// Registers its ready listener (bound to this manager) before asking the SDK to initialise
/// with its default settings; stays not loaded until the SDK calls back.
class ZelkarSDKManager : public SerializedManager<ZelkarSDKManager> {
 public:
  /// Listens for the SDK's ready report, then initialises it.
  void InitializeSDK();

 protected:
  void OnManagerAwake() override;

 private:
  void OnZelkarReady();
};

}  // namespace game
