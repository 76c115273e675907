// Earnings dialog link of the auto-open chain.
#include "game/interface/views/IdleCurrencyCollectViewOpener.h"

#include <optional>

#include "engine/core/Log.h"

#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/foundation/services/UpperLayerServices.h"
#include "game/interface/views/IdleCurrencyCollectView.h"

namespace game {

void IdleCurrencyCollectViewOpener::CheckForAutoOpenPopup(Callback actionToCallOnAutoOpenComplete) {
  BaseAutoOpenPopupChecker::CheckForAutoOpenPopup(std::move(actionToCallOnAutoOpenComplete));
  const std::optional<IdleEarningsReport> earnings = TownServices::Get()->IdleEarnings();
  if (!earnings || earnings->total < 1) {
    OnAutoOpenCheckComplete();
    return;
  }
  MainSceneUIManager* ui = MainSceneUIManager::Instance();
  IdleCurrencyCollectView* dialog = ui ? ui->GetView<IdleCurrencyCollectView>() : nullptr;
  if (!dialog) {
    // Without the dialog nothing could ever report; the chain goes on rather than stall.
    engine::Log::Warning("IdleCurrencyCollectViewOpener: no IdleCurrencyCollectView registered");
    OnAutoOpenCheckComplete();
    return;
  }
  dialog->Show({}, false);
}

}  // namespace game
