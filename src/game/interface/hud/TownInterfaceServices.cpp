// The town's InterfaceServices: forwards to the town scene's view registry and popup chain.
#include "game/interface/hud/TownInterfaceServices.h"

#include <memory>

#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/interface/views/AutoOpenPopupHandler.h"
#include "game/interface/views/MainView.h"

namespace game {

void TownInterfaceServices::ShowMainView() {
  if (MainSceneUIManager* ui = MainSceneUIManager::Instance())
    if (MainView* view = ui->GetView<MainView>()) view->Show({}, false);
}

void TownInterfaceServices::CheckForAutoOpenPopUps() {
  if (AutoOpenPopupHandler* handler = AutoOpenPopupHandler::Instance()) handler->OnCheckForAutoOpenPopUps();
}

void InstallTownInterfaceServices() { InterfaceServices::Install(std::make_shared<TownInterfaceServices>()); }

}  // namespace game
