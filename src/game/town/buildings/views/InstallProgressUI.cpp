/*
 * Shows a running construction's countdown and lets the player shorten it. The building's
 * installation handler owns the time; this view only reads it, redrawing on each tick and, as a
 * fallback, in LateUpdate(). Both buttons go through ReduceInstallationTime(), the gem button
 * checking the balance before and paying after. The end of the construction, whether reported by
 * the handler or noticed after a reduction, leads to CompleteInstallationView(), which hides the
 * view.
 */
#include "game/town/buildings/views/InstallProgressUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "game/foundation/economy/Currency.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/services/UpperLayerServices.h"
#include "game/foundation/util/Utility.h"
#include "game/interface/views/ToastMessageView.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingInstallationHandlerComponent.h"

namespace game {
namespace {

constexpr int kGemCurrencyId = 2;

}  // namespace

void InstallProgressUI::InitializeBuildingUI(BaseCityBuilding& building) {
  StopListening();  // a view taken again may still hear the construction it served before
  BaseBuildingUI::InitializeBuildingUI(building);
  _myCityMapBuilding = &building;
  installationHandler = building.GetBuildingComponent<BuildingInstallationHandlerComponent>();
  if (BuildingInstallationHandlerComponent* handler = installationHandler.Get()) {
    handler->RegisterTimerTickEvent(this, &InstallProgressUI::OnTimerTick);
    handler->AddOnInstallationComplete(this, &InstallProgressUI::OnInstallationComplete);
    // Draws the texts now, so the view does not show the previous construction's time until the
    // first tick.
    RefreshCountdown();
  }
  // The cost decides which button appears: a positive one shows the gem button, zero the free one,
  // and a negative one neither.
  const int cost = GemCost();
  if (engine::ui::Text* text = gemText.Get()) text->SetText(engine::ToString(cost));
  if (engine::ui::Button* gem = gemButton.Get()) gem->gameObject().SetActive(cost > 0);
  if (engine::ui::Button* free = freeButton.Get()) free->gameObject().SetActive(cost == 0);
}

engine::ui::Button* InstallProgressUI::FreeButton() const { return freeButton.Get(); }

BuildingInstallationHandlerComponent* InstallProgressUI::InstallationHandler() const {
  return installationHandler.Get();
}

int InstallProgressUI::GemCost() const {
  BaseCityBuilding* building = _myCityMapBuilding.Get();
  const auto& data = building ? building->GetBaseCityBuildingDataSO() : nullptr;
  // A missing building or data asset counts as cost 0, the same as a free skip.
  return data ? data->gemCostToSkipTimer : 0;
}

engine::TimeSpan InstallProgressUI::RemainingTime() const {
  BuildingInstallationHandlerComponent* handler = installationHandler.Get();
  // Zero also stands for "nothing under construction", so callers need no separate check before
  // formatting it.
  return handler && handler->IsInstallOnGoing() ? handler->GetRemainingTime() : engine::TimeSpan::Zero();
}

std::string InstallProgressUI::RemainingTimeTextFor(engine::TimeSpan remaining) {
  // Two digits per part: 3725 seconds gives "01:02:05".
  return engine::Format("{0:00}:{1:00}:{2:00}", remaining.Hours(), remaining.Minutes(), remaining.Seconds());
}

std::string InstallProgressUI::DetailTextFor(engine::TimeSpan remaining) const {
  // Tells the player whether one press is enough: with maxSecondsToReduce at 300, 299 seconds left
  // reads "Finish Now", while 400 left offers a skip of 300 seconds.
  if (remaining.TotalSeconds() < static_cast<double>(maxSecondsToReduce)) return "Finish Now";
  return "Skip " + Utility::ConvertFloatToTime(static_cast<float>(maxSecondsToReduce));
}

void InstallProgressUI::RefreshCountdown() {
  const engine::TimeSpan remaining = RemainingTime();
  // Remembers the whole second on display, which LateUpdate() compares with the live time to spot
  // a stale text.
  shownSeconds_ = static_cast<long long>(std::floor(remaining.TotalSeconds()));
  if (engine::ui::Text* text = remainingTimeText.Get()) text->SetText(RemainingTimeTextFor(remaining));
  if (engine::ui::Text* text = detailText.Get()) text->SetText(DetailTextFor(remaining));
}

// Returns true only when a running construction was actually shortened; OnGemButton() relies on
// this to decide whether to charge.
bool InstallProgressUI::ReduceInstallationTime() {
  BuildingInstallationHandlerComponent* handler = installationHandler.Get();
  if (!handler || !handler->IsInstallOnGoing()) {
    engine::Log::Warning("Cannot reduce installation time: No active installation");
    return false;
  }
  handler->ReduceInstallationTime(static_cast<float>(maxSecondsToReduce));
  // The handler may have completed the construction, which re-initialises the building.
  handler = installationHandler.Get();
  RefreshCountdown();
  // A handler that is gone counts as finished too, so the view does not stay open over a
  // construction that no longer exists.
  if (!handler || !handler->IsInstallOnGoing()) CompleteInstallationView();
  return true;
}

void InstallProgressUI::OnGemButton() {
  const int cost = GemCost();
  DataManager* data = DataManager::Instance();
  Currency* gems = data ? data->GetCurrency(kGemCurrencyId) : nullptr;
  // A cost of zero or less passes without looking at the balance, so it works even when no gem
  // currency is available.
  const bool affordable = cost <= 0 || (gems && gems->HasEnoughValue(cost));
  if (!affordable) {
    if (ToastMessageView* toast = ToastMessageView::Instance()) toast->ShowMessage("Not enough gems");
    else engine::Log::Warning("InstallProgressUI: no toast view to say \"Not enough gems\"");
    return;
  }
  // Payment comes last and depends on the result: a press that finds no active installation costs
  // nothing. With a cost of 5 the balance changes by -5.
  if (ReduceInstallationTime() && cost > 0 && gems) gems->Add(-static_cast<float>(cost));
}

void InstallProgressUI::OnAdButton() { ReduceInstallationTime(); }

void InstallProgressUI::OnTimerTick() { RefreshCountdown(); }

void InstallProgressUI::OnInstallationComplete() { CompleteInstallationView(); }

// Can be reached from the completion event and from ReduceInstallationTime() for the same
// construction, so the view is hidden only if its object is still active.
void InstallProgressUI::CompleteInstallationView() {
  if (engine::ui::Text* text = remainingTimeText.Get()) text->SetText("00:00");
  if (gameObject().activeSelf()) HideView();
  // A mission the finished building completed is offered for claiming at once.
  ProgressionServices::Get()->CanViewMission();
}

void InstallProgressUI::LateUpdate() {
  BaseBuildingUI::LateUpdate();
  if (!installationHandler.Get()) return;  // without a construction the view shows no countdown
  // The per-second tick is the usual refresh; this keeps the text true when the building's timer
  // was replaced (a re-initialised construction) and no tick reaches this view any more.
  const engine::TimeSpan remaining = RemainingTime();
  // Comparing whole seconds avoids rebuilding the texts every frame: going from 59.8 to 59.1
  // seconds changes nothing, reaching 58.9 triggers a refresh.
  if (static_cast<long long>(std::floor(remaining.TotalSeconds())) != shownSeconds_) RefreshCountdown();
}

void InstallProgressUI::OnDisable() {
  StopListening();
  BaseBuildingUI::OnDisable();
}

// Removes only the subscriptions. The handler handle stays set, so RemainingTime() can still read
// it until the next initialisation replaces it.
void InstallProgressUI::StopListening() {
  if (BuildingInstallationHandlerComponent* handler = installationHandler.Get()) {
    handler->UnregisterTimerTickEvent(this, &InstallProgressUI::OnTimerTick);
    handler->RemoveOnInstallationComplete(this, &InstallProgressUI::OnInstallationComplete);
  }
}

}  // namespace game
