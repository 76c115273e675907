// The town's screens as the scene flow opens them: the heads-up view and the auto-open chain.
#pragma once

#include "game/foundation/services/UpperLayerServices.h"

namespace game {

/// Shows the registered MainView and starts the registered AutoOpenPopupHandler; each call does
/// nothing when its part is not in the loaded town scene.
class TownInterfaceServices : public InterfaceServices {
 public:
  void ShowMainView() override;
  void CheckForAutoOpenPopUps() override;
};

/// Installs TownInterfaceServices as the frame's InterfaceServices.
void InstallTownInterfaceServices();

}  // namespace game
