// A building's construction countdown.
#include "game/town/screens/BuildingInstallView.h"

#include "engine/core/Log.h"

#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingInstallationHandlerComponent.h"

namespace game {

void BuildingInstallView::Show(BaseCityBuilding& building) {
  BaseView::Show({}, false);
  BuildingInstallationHandlerComponent* handler = building.GetBuildingComponent<BuildingInstallationHandlerComponent>();
  // The old handler must be released before the field is overwritten, because UnregisterTimer
  // finds it through that field. Otherwise the earlier building's timer would go on calling this
  // view.
  if (installationHandler.Get() != handler) UnregisterTimer();
  installationHandler = engine::Handle<BuildingInstallationHandlerComponent>(handler);
  RegisterTimer();
  // Written at once, since the text would otherwise show the previous building's time until the
  // next tick.
  SetTimerText();
}

void BuildingInstallView::RegisterTimer() {
  BuildingInstallationHandlerComponent* handler = installationHandler.Get();
  if (!handler) return;
  handler->RegisterTimerTickEvent(this, &BuildingInstallView::SetTimerText);
  handler->AddOnInstallationComplete(this, &BuildingInstallView::OnInstallationComplete);
}

// Mirrors RegisterTimer with the same object and methods; a listener added there must be removed
// here too.
void BuildingInstallView::UnregisterTimer() {
  BuildingInstallationHandlerComponent* handler = installationHandler.Get();
  if (!handler) return;
  handler->UnregisterTimerTickEvent(this, &BuildingInstallView::SetTimerText);
  handler->RemoveOnInstallationComplete(this, &BuildingInstallView::OnInstallationComplete);
}

void BuildingInstallView::OnDisable() {
  // The handle itself is kept, so InstallationHandler still answers, but ticks and completion
  // reach the view again only after another registration, which Show performs.
  UnregisterTimer();
  BaseView::OnDisable();
}

void BuildingInstallView::SetTimerText() {
  BuildingInstallationHandlerComponent* handler = installationHandler.Get();
  if (!handler) return;
  if (engine::ui::Text* text = _timerText.Get()) text->SetText(handler->GetRemainingTimeString(2));
}

bool BuildingInstallView::ReduceInstallationTime(float seconds) {
  BuildingInstallationHandlerComponent* handler = installationHandler.Get();
  if (!handler || !handler->IsInstallOnGoing()) {
    engine::Log::Warning("Cannot reduce installation time: No active installation");
    return false;
  }
  // Shortening can complete the construction and run its listeners, OnInstallationComplete among
  // them. The view is therefore checked through a handle before its members are touched again; the
  // answer stays true because the time was taken off.
  engine::Handle<BuildingInstallView> self(this);
  handler->ReduceInstallationTime(seconds);
  if (!self.Get()) return true;
  SetTimerText();
  // Fetched afresh because completion may have removed the handler. A handler that is gone or no
  // longer installing both mean the countdown has ended and the screen closes.
  handler = installationHandler.Get();
  if (!handler || !handler->IsInstallOnGoing()) {
    SetTimerText();
    Hide();
  }
  return true;
}

BuildingInstallationHandlerComponent* BuildingInstallView::InstallationHandler() const {
  return installationHandler.Get();
}

void BuildingInstallView::OnAdButton() { ReduceInstallationTime(_onAdWatchSeconds); }

void BuildingInstallView::OnGemButton() { ReduceInstallationTime(_onGemWatchSeconds); }

void BuildingInstallView::OnInstallationComplete() {
  SetTimerText();
  Hide();
}

}  // namespace game
