// Earnings dialog: its two forms and the three ways to collect.
#include "game/interface/views/IdleCurrencyCollectView.h"

#include <memory>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/text/Format.h"
#include "engine/text/NumberFormat.h"

#include "game/foundation/economy/CommonSpriteHandler.h"
#include "game/foundation/economy/Currency.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/services/UpperLayerServices.h"
#include "game/foundation/util/Utility.h"
#include "game/interface/views/AutoOpenPopupHandler.h"
#include "game/interface/views/IdleCurrencyCollectViewOpener.h"
#include "game/interface/views/ToastMessageView.h"
#include "game/town/model/InventoryItemType.h"  // layer-exception: the dialog names the collected item by the town's InventoryItemType

namespace game {
namespace {

constexpr int kCoins = 1, kGems = 2;

/// The enumerator's own spelling; ids outside the enum read as their number.
/// What the player was collecting, as the sentence reads it (never the item's code name).
std::string ItemTypeName(int id) {
  switch (static_cast<InventoryItemType>(id)) {
    case InventoryItemType::None: return "treasure";
    case InventoryItemType::Land_Deeds: return "land deeds";
    case InventoryItemType::Water: return "water";
    case InventoryItemType::Electricity: return "electricity";
    case InventoryItemType::Coal: return "coal";
  }
  return "treasure";
}

Currency* CurrencyOf(int id) {
  DataManager* data = DataManager::Instance();
  return data ? data->GetCurrency(id) : nullptr;
}

float Earnings() {
  const std::optional<IdleEarningsReport> earnings = TownServices::Get()->IdleEarnings();
  return earnings ? earnings->total : 0.0f;
}

void AddCoins(float amount) {
  if (Currency* coins = CurrencyOf(kCoins)) coins->Add(amount, {}, glm::vec3(0));
}

void SetText(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
  if (auto* t = text.Get()) t->SetText(value);
}

}  // namespace

void IdleCurrencyCollectView::Show(Action action, bool isForceShow) {
  BaseView::Show(std::move(action), isForceShow);
  SceneLoader* sceneLoader = SceneLoader::Instance();
  _isWelcomeView = !(sceneLoader && sceneLoader->IsLoadedFromMiniGameScene());
  const std::shared_ptr<TownServices> town = TownServices::Get();
  const std::optional<IdleEarningsReport> earnings = town->IdleEarnings();
  const float total = Earnings();
  for (const auto& text : _currencyCounts) SetText(text, engine::ToString(total));

  if (_isWelcomeView) {
    const float away = earnings ? earnings->offlineSeconds : 0.0f;
    const float counted = earnings ? earnings->countedSeconds : 0.0f;
    SetText(_welcomeInfoText, "You've been away for " + Utility::ConvertFloatToTime(away) +
                                  "\nBut your town has made money for " + Utility::ConvertFloatToTime(counted) + ".");
  } else {
    const int itemId = town->LastCollectedItemId();
    const int count = town->LastCollectedItemCount();
    SetText(_miniGameInfoText,
            engine::Format("You have made income while you were collecting {0}.", ItemTypeName(itemId)));
    if (auto* collected = _miniGameCollectedItemCount.Get()) collected->SetActive(count > 0);
    if (count > 0) {
      SetText(_inventoryCountText, std::to_string(count));
      if (CommonSpriteHandler* sprites = CommonSpriteHandler::Instance())
        if (auto* image = _inventoryImage.Get()) image->SetSprite(sprites->GetInventorySprite(itemId));
    }
  }
  if (auto* welcome = _welcomeView.Get()) welcome->SetActive(_isWelcomeView);
  if (auto* back = _miniGameReturnView.Get()) back->SetActive(!_isWelcomeView);
  town->SetLastCollectedItemId(0);
  town->SetLastCollectedItemCount(0);
  SetText(_gemCountText, engine::Format("x{0}", earnings ? earnings->gemCountForClaim : kGemPrice));
}

void IdleCurrencyCollectView::Collected() {
  // Bound to the hide: the chain goes on exactly once, however often the buttons were tapped.
  HideThen([] {
    if (AutoOpenPopupHandler* handler = AutoOpenPopupHandler::Instance())
      if (auto* opener = handler->GetAutoOpenChecker<IdleCurrencyCollectViewOpener>()) opener->OnCollect();
  });
}

bool IdleCurrencyCollectView::CanCollect() const {
  // Pays only while the dialog is shown and settled: not during its slide-in, and not once it
  // has started to close (a second tap would pay again).
  return IsActive() && !HideCalled();
}

void IdleCurrencyCollectView::OnCollect() {
  if (!CanCollect()) return;
  AddCoins(Earnings());
  Collected();
}

void IdleCurrencyCollectView::OnGemButton() {
  if (!CanCollect()) return;
  Currency* gems = CurrencyOf(kGems);
  if (!gems || gems->Value() < static_cast<float>(kGemPrice)) {
    if (ToastMessageView* toasts = ToastMessageView::Instance()) toasts->ShowMessage("Not enough gems");
    return;
  }
  gems->Add(-static_cast<float>(kGemPrice), {}, glm::vec3(0));
  AddCoins(3 * Earnings());
  Collected();
}

void IdleCurrencyCollectView::OnAdButton() {
  if (!CanCollect()) return;
  // The advert counts as watched: the publisher's SDK here is a local stand-in without adverts.
  AddCoins(2 * Earnings());
  Collected();
}

}  // namespace game
