// One install cost of the build card.
#include "game/town/screens/SingleRequirementUIView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/ColorTags.h"

#include "game/foundation/economy/CommonSpriteHandler.h"
#include "game/foundation/economy/Currency.h"
#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/foundation/save/DataManager.h"
#include "game/town/model/BuildingCurrencyCost.h"
#include "game/town/model/BuildingInventoryItemCost.h"
#include "game/town/model/InventoryManager.h"
#include "game/town/screens/BuildBuildingsView.h"
#include "game/town/screens/BuildBuildingsViewText.h"

namespace game {

// The cost is tested once and the result drives the backgrounds, the amount colour, the tick and
// the Go button, so they cannot disagree within one draw. The row does not watch the balance
// itself; it changes when SetView is called again.
void SingleRequirementUIView::SetView(std::shared_ptr<const BaseBuildingCost> cost) {
  baseBuildingCost = std::move(cost);
  const BaseBuildingCost* shown = baseBuildingCost.get();
  const bool enough = shown && shown->CanSpendBuildingCost();
  isEnoughToBuild = enough;

  if (auto* bg = _bgImage.Get()) bg->SetSprite(enough ? _enoughBgSprite : _notEnoughBgSprite);
  if (auto* iconBg = _iconBgImage.Get()) iconBg->SetSprite(enough ? _enoughIconBgSprite : _notEnoughIconBgSprite);

  std::string held;
  std::string name;
  SpritePtr icon;
  engine::Color iconColor = engine::Color::White();
  CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
  // A dynamic_cast of a null pointer gives null, so a null cost passes both branches and leaves
  // the icon, name and held amount empty.
  if (const auto* currencyCost = dynamic_cast<const BuildingCurrencyCost*>(shown)) {
    if (sprites) icon = sprites->GetCurrencySprite(currencyCost->currencyId);
    iconColor = _iconBlueColor;
    name = DataManager::GetCurrencyName(currencyCost->currencyId);
    DataManager* data = DataManager::Instance();
    // Without the currency the held part stays empty, and a cost of 50 reads "/50".
    if (Currency* currency = data ? data->GetCurrency(currencyCost->currencyId) : nullptr)
      held = currency->StringValue();
  } else if (const auto* itemCost = dynamic_cast<const BuildingInventoryItemCost*>(shown)) {
    if (sprites) icon = sprites->GetInventorySprite(itemCost->inventoryItemId);
    name = InventoryManager::GetInventoryName(itemCost->inventoryItemId);
    if (InventoryManager* inventory = InventoryManager::Instance())
      held = std::to_string(inventory->GetInventoryItemAmount(itemCost->inventoryItemId));
  }
  if (auto* image = _inventoryImg.Get()) {
    image->SetSprite(icon);
    image->SetColor(iconColor);
  }
  if (auto* text = _inventoryName.Get()) text->SetText(name);
  if (auto* text = _inventoryCount.Get()) {
    const std::string needed = shown ? std::to_string(shown->GetCostAmount()) : std::string();
    // Only the held part is coloured: 3 held of 5 needed gives "3/5" with the 3 in
    // _noCoinTextColor.
    text->SetText(ColouredText(held, enough ? _enoughCoinTextColor : _noCoinTextColor) + "/" + needed);
  }

  if (auto* tick = _tickImg.Get()) tick->SetSprite(enough ? _rightTick : _wrongTick);
  if (auto* go = _goBtn.Get()) go->SetActive(!enough);
  // Activation also marks the row as taken, which the card's FreeRow relies on to give the next
  // cost another row.
  gameObject().SetActive(true);
}

// The action is not run here but handed to the build screen. An empty action is handed over too,
// replacing whatever the screen held.
void SingleRequirementUIView::OnGoButton() {
  BuildBuildingsView* screen = Screen();
  if (!screen) {
    engine::Log::Warning("SingleRequirementUIView: no build screen to close for the Go button");
    return;
  }
  if (screen->HideCalled()) return;  // already closing (or not open): a second press changes nothing
  // Handed over before the hide starts: a screen without an out transition completes inside Hide().
  screen->SetOnGoButtonAction(_action);
  screen->Hide();
}

// Leaves the drawn widgets and the active state alone. The card calls it before SetView and
// SetButtonAction; called after them it would wipe the new cost and action.
void SingleRequirementUIView::ResetUI() {
  baseBuildingCost.reset();
  _action = nullptr;
  isEnoughToBuild = false;
}

// Gives the transform even while the button is hidden; only an empty handle gives null.
engine::Transform* SingleRequirementUIView::GoButton() const {
  engine::GameObject* go = _goBtn.Get();
  return go ? &go->transform() : nullptr;
}

// The row's own handle wins, and the registered screen is looked up anew on each press.
BuildBuildingsView* SingleRequirementUIView::Screen() const {
  if (BuildBuildingsView* screen = buildBuildingsView.Get()) return screen;
  MainSceneUIManager* ui = MainSceneUIManager::Instance();
  return ui ? ui->GetView<BuildBuildingsView>() : nullptr;
}

}  // namespace game
