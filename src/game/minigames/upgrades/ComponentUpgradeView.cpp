// One machine component's upgrade row.
#include "game/minigames/upgrades/ComponentUpgradeView.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"

#include "game/foundation/economy/Currency.h"
#include "game/foundation/save/DataManager.h"
#include "game/interface/views/ToastMessageView.h"

namespace game {
namespace {

// Binds a row to a component, shows its level and price, and carries out purchases with coins.
// InitView has to run before a press and may be repeated; it subscribes OnUpgrade to the
// component's event and schedules a refresh for the next frame. A press goes through its checks,
// takes the coins, gives the reward and then calls the owner. Nothing here listens for coin
// changes, so the price colour and button sprite follow the balance only when a refresh runs.
constexpr int kCoinCurrencyId = 1;

// Returns null when there is no DataManager; CanUpgrade then answers false, so the row counts as
// unaffordable.
Currency* Coins() {
  DataManager* data = DataManager::Instance();
  return data ? data->GetCurrency(kCoinCurrencyId) : nullptr;
}

std::string Upper(std::string text) {
  // Taking the character as unsigned matters: std::toupper is undefined for negative values, which
  // non-ASCII bytes have where char is signed.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

void ComponentUpgradeView::InitView(std::function<void()> onUpgrade) {
  _onUpgrade = std::move(onUpgrade);
  _componentConfig = component;
  // One subscription per row, however often it is bound; a row moved to another component
  // leaves the old one.
  if (subscribedTo_.lock() != _componentConfig) {
    // The old subscription is removed before the new one is added, because subscription_ holds
    // just one and Add's result would overwrite what Remove needs.
    Unsubscribe();
    if (_componentConfig) {
      subscription_ = _componentConfig->OnUpgrade.Add(this, &ComponentUpgradeView::OnUpgrade);
      subscribedTo_ = _componentConfig;
    }
  }
  const std::string name = _componentConfig ? _componentConfig->GetComponentName() : std::string();
  gameObject().SetName("Upgrade - " + name);
  if (auto* text = componentNameText.Get()) text->SetText(Upper(name));
  gameObject().SetActive(true);
  // SetActive(true) is not enough when a parent is inactive. In that case no routine is started,
  // and OnUpgrade would return at once anyway.
  if (gameObject().activeInHierarchy()) StartRoutine(RefreshNextFrame());
}

engine::Routine ComponentUpgradeView::RefreshNextFrame() {
  co_await engine::NextFrame{};
  OnUpgrade();
}

bool ComponentUpgradeView::IsUpgradePossible() const {
  return _componentConfig && _componentConfig->IsUpgradePossible();
}

bool ComponentUpgradeView::CanUpgrade() const {
  Currency* coins = Coins();
  return _componentConfig && coins && coins->HasEnoughValue(_componentConfig->GetUpgradeCost());
}

void ComponentUpgradeView::SetLevelText(int level) {
  if (auto* text = currentLevelText.Get()) text->SetText(engine::Format("Lvl {0}", level));
}

void ComponentUpgradeView::SetUpgradeButtons() {
  engine::ui::Image* button = upgradeButton.Get();
  if (!button) return;
  if (!IsUpgradePossible()) {
    button->gameObject().SetActive(false);
    return;
  }
  button->gameObject().SetActive(true);
  button->SetSprite(CanUpgrade() ? greenBtn : greyBtn);
}

void ComponentUpgradeView::OnUpgrade() {
  // The component's event can arrive while the row is hidden, since the subscription stays. That
  // refresh is dropped, so a row shown again needs a new InitView or OnUpgrade call to catch up.
  if (!gameObject().activeInHierarchy() || !_componentConfig) return;
  if (IsUpgradePossible()) {
    if (auto* price = upgradeCostText.Get()) {
      price->SetText(std::to_string(_componentConfig->GetUpgradeCost()));
      price->SetColor(CanUpgrade() ? _enoughCoinTextColor : _noCoinTextColor);
    }
    SetLevelText(_componentConfig->GetDisplayLevel());
    SetUpgradeButtons();
  } else {
    if (auto* price = upgradeCostText.Get()) price->SetText("");
    if (auto* text = currentLevelText.Get()) text->SetText("Maxed");
    SetUpgradeButtons();
  }
}

ComponentUpgradeView::UpgradeResult ComponentUpgradeView::OnClickUpgradeButton(bool isPlay) {
  if (!_componentConfig) {
    engine::Log::Warning("ComponentUpgradeView '" + std::string(gameObject().name()) + "': pressed before InitView");
    return UpgradeResult::NoComponent;
  }
  // Everything is checked before the coins are taken: a maxed row (whose button is hidden), or
  // a table without the row, must not cost the player anything.
  if (!IsUpgradePossible()) return UpgradeResult::Maxed;
  if (!CanUpgrade()) {
    if (auto* toast = ToastMessageView::Instance()) toast->ShowMessage("Not enough coins !");
    return UpgradeResult::NotEnoughCoins;
  }
  auto reward = _componentConfig->GetUpgradeReward();
  if (!reward || !reward->Component()) {
    engine::Log::Error("ComponentUpgradeView '" + _componentConfig->GetComponentName() + "': level " +
                       std::to_string(_componentConfig->GetLevel()) + " has no usable reward; nothing bought");
    return UpgradeResult::NoComponent;
  }
  // The price follows the component's current level, so it is read before the reward moves the
  // component on.
  const int cost = _componentConfig->GetUpgradeCost();
  // Coins are taken before the reward is given, so a refresh set off by the reward or the callback
  // sees the reduced balance. With 100 coins, a price of 60 and a next price of 50, the remaining
  // 40 turn the button grey; the other order could show it green.
  if (Currency* coins = Coins()) coins->Add(-static_cast<float>(cost));
  reward->GiveReward();
  // The owner rebinds its rows from this callback, this row included, which replaces
  // `_onUpgrade` while it runs: call a copy.
  if (const std::function<void()> onUpgrade = _onUpgrade) onUpgrade();
  if (auto* effect = upgradeEffect.Get()) effect->Play();
  if (auto* scaled = scaleWithCurve.Get()) {
    // Any punch still running is ended first, so quick presses do not stack their scaling.
    engine::Tweens::Kill(scaled, true);
    engine::Tweens::PunchScale(*scaled, glm::vec3(0.15f), 0.3f);
  }
  // isPlay governs this object alone; the particle effect and the punch play either way.
  if (isPlay) {
    if (auto* rotated = upgradeEffectRotation.Get()) rotated->gameObject().SetActive(true);
  }
  return UpgradeResult::Done;
}

void ComponentUpgradeView::Unsubscribe() {
  // The weak pointer yields null once the component is gone, and then there is nothing to remove.
  // Resetting both members makes a second call harmless.
  if (auto previous = subscribedTo_.lock()) previous->OnUpgrade.Remove(subscription_);
  subscribedTo_.reset();
  subscription_ = {};
}

void ComponentUpgradeView::OnDestroy() {
  BaseView::OnDestroy();
  Unsubscribe();
}

}  // namespace game
