/*
 * Binds a pooled view to one house at a time and redraws it from that house's events.
 * Initialisation drops the old subscriptions, takes the production component, registers for its
 * three events and for the town-wide multiplier event, then draws once. Afterwards progress moves
 * only the fill, a payment only plays the coin, and the other two events redraw the income texts.
 * Disabling the view ends all subscriptions, so it must be initialised again before it reacts to
 * anything.
 */
#include "game/town/buildings/views/HouseBuildingUI.h"

#include "engine/core/GameObject.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "game/foundation/economy/CommonSpriteHandler.h"
#include "game/interface/views/UIImageTextView.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingCurrencyProductionComponent.h"
#include "game/town/buildings/TovrenCurrencyCalculator.h"
#include "game/town/buildings/views/CoinPopEffect.h"

namespace game {
namespace {

/// The currency icons are white letter discs; the view tints them with the heads-up display's colours.
engine::Color CurrencyTint(int currencyId) {
  // Unlisted ids, including the -1 that SetUI() passes for a house without production, leave the
  // icon untinted.
  switch (currencyId) {
    case 1: return {0.98f, 0.78f, 0.25f};
    case 2: return {0.36f, 0.78f, 0.86f};
    case 3: return {0.60f, 0.80f, 0.45f};
    default: return engine::Color::White();
  }
}

}  // namespace

void HouseBuildingUI::InitializeBuildingUI(BaseCityBuilding& building) {
  StopListening();  // a view taken again may still hear the house it served before
  BaseBuildingUI::InitializeBuildingUI(building);
  if (auto* production = building.GetBuildingComponent<BuildingCurrencyProductionComponent>()) {
    production_ = production;
    production->RegisterProgressAction(this, &HouseBuildingUI::OnProgress);
    // Shows the current progress at once; otherwise the fill would keep the previous house's value
    // until the next progress event.
    OnProgress(production->GetCurrencyGenerationProgress());
    production->RegisterRefreshAction(this, &HouseBuildingUI::OnRefreshUI);
    production->RegisterCurrencyGenerationCompleteAction(this, &HouseBuildingUI::OnCurrencyGenerated);
  }
  // Registered outside the block above, so a house without a production component still follows
  // the multiplier.
  TovrenCurrencyCalculator::onCurrencyMultiplierUpdated.Add(this, &HouseBuildingUI::OnRefreshUI);
  SetUI();
}

void HouseBuildingUI::OnRefreshUI() {
  // SetUI() reads the multiplier flag and total without working them out, so the check has to run
  // first.
  CheckForGlobalCurrencyMultiplier();
  SetUI();
}

void HouseBuildingUI::SetUI() {
  if (UIImageTextView* row = houseCurrencyGenerationImageTextView.Get()) {
    BuildingCurrencyProductionComponent* production = production_.Get();
    const CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
    // With no production the currency is -1, which skips the sprite lookup, and the row reads
    // "0.00".
    const int currency = production ? production->TargetCurrency() : -1;
    auto icon = sprites && currency >= 0 ? sprites->GetCurrencySprite(currency) : nullptr;
    engine::ui::Image* image = row->viewImage.Get();
    if (!icon && image) icon = image->sprite();  // no icon configured: keep the template's own
    row->SetView(std::move(icon), CurrencyTint(currency),
                 engine::FormatNumber(production ? production->CurrencyGenerationPerHour() : 0.0f, "0.00"));
  }
  // The two objects share one flag with opposite senses, so exactly one of income row and
  // multiplier text is active.
  if (engine::GameObject* income = _incomeObject.Get()) income->SetActive(!hasGlobalCurrencyMultiplier);
  if (engine::GameObject* multiplier = _multiplierTextObject.Get()) multiplier->SetActive(hasGlobalCurrencyMultiplier);
  if (engine::ui::Text* text = _multiplierText.Get())
    text->SetText(engine::FormatNumber(totalCurrencyMultiplier, "0.0") + "X Income");
}

void HouseBuildingUI::SetArrowObjectActive(bool active) {
  if (engine::GameObject* arrow = arrowObject.Get()) arrow->SetActive(active);
}

void HouseBuildingUI::OnDisable() {
  StopListening();
  BaseBuildingUI::OnDisable();
}

void HouseBuildingUI::OnProgress(float progress) {
  if (engine::ui::Image* fill = houseCurrencyGenerationProgress.Get()) fill->SetFillAmount(progress);
}

void HouseBuildingUI::OnCurrencyGenerated() {
  if (CoinPopEffect* effect = coinParticle.Get()) effect->Play();
}

// Safe to call repeatedly. Each removal must name the same object and method as its registration
// in InitializeBuildingUI(), so an event added there needs its counterpart here.
void HouseBuildingUI::StopListening() {
  if (BuildingCurrencyProductionComponent* production = production_.Get()) {
    production->UnRegisterProgressAction(this, &HouseBuildingUI::OnProgress);
    production->UnRegisterRefreshAction(this, &HouseBuildingUI::OnRefreshUI);
    production->UnRegisterCurrencyGenerationCompleteAction(this, &HouseBuildingUI::OnCurrencyGenerated);
  }
  // Once this is cleared, a second call skips the block above, and SetUI() would show zero income
  // until a new house is set.
  production_.Reset();
  TovrenCurrencyCalculator::onCurrencyMultiplierUpdated.Remove(this, &HouseBuildingUI::OnRefreshUI);
}

}  // namespace game
