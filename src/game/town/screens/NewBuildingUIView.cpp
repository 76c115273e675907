// The build screen's card.
#include "game/town/screens/NewBuildingUIView.h"

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/GlyphIcons.h"
#include "engine/render/SpriteGenerator.h"

#include "game/foundation/economy/CommonSpriteHandler.h"
#include "game/foundation/economy/Currency.h"
#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/services/UpperLayerServices.h"
#include "game/interface/views/ToastMessageView.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/model/BuildingCurrencyCost.h"
#include "game/town/model/BuildingInventoryItemCost.h"
#include "game/town/model/IPopulationIncreaseData.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenLoader.h"
#include "game/town/screens/BuildBuildingsView.h"
#include "game/town/screens/BuildBuildingsViewText.h"

namespace game {
namespace {

constexpr int kCoinCurrencyId = 1;
// DrawCard gives a cost in this currency a requirement row, while the coin cost goes to the price
// text beside the button face.
constexpr int kPopulationCurrencyId = 3;

void Toast(const std::string& message) {
  if (ToastMessageView* toast = ToastMessageView::Instance()) toast->ShowMessage(message);
}

// Null when there is no DataManager; OnEnable and OnDisable then skip the listener.
Currency* CoinCurrencyOrNull() {
  DataManager* data = DataManager::Instance();
  return data ? data->GetCurrency(kCoinCurrencyId) : nullptr;
}

}  // namespace

// The building is stored before the draw because DrawCard reads it and leaves the rows hidden when
// it is null. The hint is requested last, when the rows already hold this building's costs and
// their enough or short state.
void NewBuildingUIView::InitializeBuildingUIView(std::shared_ptr<const BaseCityBuildingDataSO> building,
                                                 BuildAction onBuild) {
  buildingDataSO = std::move(building);
  actionToCallOnBuild = std::move(onBuild);
  gameObject().SetActive(true);
  DrawCard();
  CheckForNITutorial();
}

void NewBuildingUIView::CheckForNITutorial() {
  ProgressionServices::Get()->ActiveNITutorial(kOutOfResourceInstallViewHint);
}

void NewBuildingUIView::SetView(float) { DrawCard(); }

void NewBuildingUIView::OnEnable() {
  // OnDisable removes the same object and method pair, so the two calls must stay matched. SetView
  // ignores the amount passed in, since DrawCard asks each cost again.
  if (Currency* coins = CoinCurrencyOrNull()) coins->RegisterOnCurrencyChangeEvent(this, &NewBuildingUIView::SetView);
}

void NewBuildingUIView::OnDisable() {
  if (Currency* coins = CoinCurrencyOrNull()) coins->RemoveOnCurrencyChangeEvent(this, &NewBuildingUIView::SetView);
}

void NewBuildingUIView::DrawCard() {
  // Being inactive is what marks a row as free, so the whole pool is released before it is
  // refilled. Without this pass a redraw would find the rows of the previous draw still taken, and
  // the costs would run out of rows.
  for (const auto& handle : singleRequirementUIViews)
    if (SingleRequirementUIView* row = handle.Get()) row->gameObject().SetActive(false);

  const BaseCityBuildingDataSO* building = buildingDataSO.get();
  if (!building) return;  // nothing ordered yet: the rows stay hidden

  if (auto* text = buildingNameText.Get()) text->SetText(building->buildingName);
  if (auto* image = buildingImage.Get()) image->SetSprite(BuildingPicture(*building));
  if (auto* text = buildingDetailText.Get()) text->SetText(building->buildingDescription);

  // Covers the whole building, whereas the price colour below follows the coin cost alone. With a
  // price of 300, 500 coins held and an item missing, the price has the enough colour but the
  // button is grey.
  const bool canBuild = building->AreBuildingInstallRequirementsMet() && building->CanPayBuildingInstallCost();
  // The row actions outlive this call, so they capture a handle and look the screen up when
  // pressed; if it is gone, the press does nothing.
  engine::Handle<BuildBuildingsView> screen(Screen());
  bool hasCoinCost = false;
  for (const auto& cost : building->buildingInstallCosts) {
    if (!cost) continue;
    // Currencies other than population and coins match neither inner branch and draw nothing.
    if (const auto* currencyCost = dynamic_cast<const BuildingCurrencyCost*>(cost.get())) {
      if (currencyCost->currencyId == kPopulationCurrencyId) {
        if (SingleRequirementUIView* row = FreeRow()) {
          // ResetUI must come first because it clears both the cost and the action set below.
          // SetView then activates the row, which makes the next FreeRow call move on to the
          // following one.
          row->ResetUI();
          row->SetView(cost);
          row->SetButtonAction([screen] {
            if (BuildBuildingsView* view = screen.Get()) view->RouteToEmptyHouseSlot();
          });
        }
      } else if (currencyCost->currencyId == kCoinCurrencyId) {
        hasCoinCost = true;
        if (auto* text = _BuildingUpgradeCost.Get())
          text->SetText(ColouredText(std::to_string(cost->GetCostAmount()),
                                     cost->CanSpendBuildingCost() ? _enoughCoinTextColor : _noCoinTextColor));
        if (auto* face = _buildBtnImg.Get()) face->SetSprite(canBuild ? _greenBtn : _greyBtn);
      }
    } else if (const auto* itemCost = dynamic_cast<const BuildingInventoryItemCost*>(cost.get())) {
      if (SingleRequirementUIView* row = FreeRow()) {
        row->ResetUI();
        row->SetView(cost);
        // The id and amount are copied into the action, so it does not depend on the cost object
        // when Go is pressed later.
        const int itemId = itemCost->inventoryItemId;
        const int amount = itemCost->GetCostAmount();
        row->SetButtonAction([screen, itemId, amount] {
          if (BuildBuildingsView* view = screen.Get()) view->RouteToInventoryItem(itemId, amount);
        });
      }
    }
  }
  if (!hasCoinCost) {
    // A building without a coin price must not show the price of the card drawn before it.
    if (auto* text = _BuildingUpgradeCost.Get()) text->SetText(ColouredText("0", _enoughCoinTextColor));
    if (auto* face = _buildBtnImg.Get()) face->SetSprite(canBuild ? _greenBtn : _greyBtn);
  }

  engine::GameObject* population = populationView.Get();
  // Only buildings that offer the population interface show the gain. If the currency reads 12 and
  // the gain is 5, the text is "12+5" with "+5" coloured; without a currency the first part is
  // "0".
  if (const auto* source = building->As<IPopulationIncreaseData>()) {
    if (population) population->SetActive(true);
    if (UIImageTextView* count = populationCount.Get()) {
      DataManager* data = DataManager::Instance();
      Currency* people = data ? data->GetCurrency(populationId) : nullptr;
      CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
      const std::string current = people ? people->StringValue() : std::string("0");
      count->SetView(
          sprites ? sprites->GetCurrencySprite(populationId) : nullptr,
          current + ColouredText("+" + std::to_string(source->GetPopulationIncreaseAmount()), populationColor));
    }
  } else if (population) {
    population->SetActive(false);
  }
}

// The construction check comes first, so its toast wins when the requirements are unmet as well.
// Requirements and cost are asked again at the press instead of relying on the drawn face, because
// only coin changes redraw the card. An empty build action makes an allowed press do nothing.
void NewBuildingUIView::OnButtonClick_Build() {
  if (IsAnyBuildingUnderConstruction()) {
    Toast("Please wait for building to complete construction.");
    return;
  }
  const BaseCityBuildingDataSO* building = buildingDataSO.get();
  if (building && building->AreBuildingInstallRequirementsMet() && building->CanPayBuildingInstallCost()) {
    if (actionToCallOnBuild) actionToCallOnBuild(buildingDataSO);
    return;
  }
  Toast("Requirement Not Met !");
}

SingleRequirementUIView* NewBuildingUIView::GetNotEnoughResourceRequirementView() const {
  for (const auto& handle : singleRequirementUIViews) {
    SingleRequirementUIView* row = handle.Get();
    // Hidden rows are skipped because they may still carry the cost and state of an earlier
    // building. IsEnoughToBuild is the result of the row's last draw, not a new check.
    if (row && row->gameObject().activeSelf() && !row->IsEnoughToBuild()) return row;
  }
  return nullptr;
}

// Hidden rows are searched too, so a match can be a cost kept from an earlier draw; a caller that
// needs a visible row must check activeSelf itself.
SingleRequirementUIView* NewBuildingUIView::GetInventoryResourceRequirementView(int itemId) const {
  for (const auto& handle : singleRequirementUIViews) {
    SingleRequirementUIView* row = handle.Get();
    if (!row || !row->GetBaseBuildingCost() ||
        row->GetBaseBuildingCost()->GetCostType() != BuildingCostType::Inventory_Item)
      continue;
    const auto* itemCost = dynamic_cast<const BuildingInventoryItemCost*>(row->GetBaseBuildingCost().get());
    if (itemCost && itemCost->inventoryItemId == itemId) return row;
  }
  return nullptr;
}

bool NewBuildingUIView::IsAnyBuildingUnderConstruction() {
  TovrenLoader* loader = TovrenLoader::Instance();
  Tovren* town = loader ? loader->GetTovren() : nullptr;
  // With no loader or no town nothing counts as under construction, so OnButtonClick_Build goes on
  // to its other checks.
  if (!town) return false;
  for (const auto& handle : town->CityBuildingSlots()) {
    const BuildingSlot* slot = handle.Get();
    if (!slot) continue;
    const auto record = slot->GetTovrenBuildingSlotPlayerData();
    // A building id above 0 means the slot is occupied. An occupied slot that is not yet installed
    // is under construction; an empty slot or one without a record does not count.
    if (record && record->tovrenSlotBuildingId > 0 && !slot->IsInstalled()) return true;
  }
  return false;
}

// Nothing is reserved here: the same row is returned again until its SetView activates it, so fill
// a row before asking for the next.
SingleRequirementUIView* NewBuildingUIView::FreeRow() const {
  for (const auto& handle : singleRequirementUIViews) {
    SingleRequirementUIView* row = handle.Get();
    if (row && !row->gameObject().activeSelf()) return row;
  }
  return nullptr;
}

// The registered screen is looked up on each call and not stored in the handle.
BuildBuildingsView* NewBuildingUIView::Screen() const {
  if (BuildBuildingsView* screen = buildBuildingsView.Get()) return screen;
  MainSceneUIManager* ui = MainSceneUIManager::Instance();
  return ui ? ui->GetView<BuildBuildingsView>() : nullptr;
}

NewBuildingUIView::SpritePtr NewBuildingUIView::BuildingPicture(const BaseCityBuildingDataSO& building) {
  if (building.buildingUISprite.empty()) return nullptr;
  // The picture is the colour icon the data names; a name no icon has falls back to a rounded letter
  // tile that carries the data's sprite name.
  if (auto icon = engine::GlyphIcons::Get(building.buildingUISprite)) return icon;
  // Keyed by sprite name while the letter comes from the building name, so buildings sharing a
  // sprite name share the tile made for the first of them.
  static std::map<std::string, SpritePtr> pictures;
  auto it = pictures.find(building.buildingUISprite);
  if (it != pictures.end()) return it->second;
  const std::string& name = building.buildingName;
  // A byte of 0x80 or above belongs to a multi-byte UTF-8 character, and taking one byte would cut
  // it, so such names get "?". The cast matters where char is signed: 0xC3 would otherwise compare
  // as -61 and pass as ASCII.
  const bool asciiInitial = !name.empty() && static_cast<unsigned char>(name.front()) < 0x80;
  const std::string letter = asciiInitial ? name.substr(0, 1) : std::string("?");
  // Renaming is done on a copy, which leaves the generator's sprite with its own name.
  auto sprite = std::make_shared<engine::Sprite>(*engine::SpriteGenerator::Get("Icon/Rounded/" + letter));
  sprite->name = building.buildingUISprite;
  return pictures.emplace(building.buildingUISprite, std::move(sprite)).first->second;
}

}  // namespace game
