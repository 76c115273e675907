// Developer panel: current values into the fields, typed whole numbers back into the game.
#include "game/interface/views/DevelopmentOptionsView.h"

#include <cctype>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/text/NumberFormat.h"

#include "game/foundation/economy/BigNumberExtensions.h"
#include "game/foundation/economy/CoinCurrency.h"
#include "game/foundation/economy/Currency.h"
#include "game/foundation/managers/GlobalUIManager.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/services/UpperLayerServices.h"
#include "game/foundation/util/Utility.h"
#include "game/interface/views/ToastMessageView.h"
#include "game/interface/views/UserPromptView.h"
#include "game/town/model/InventoryItemType.h"  // layer-exception: items are addressed by the town's InventoryItemType ids

namespace game {
namespace {

// Carries values both ways between the panel's text fields and the game. Showing the panel fills
// the fields from the save data's currencies and from the town services. In the other direction
// each set button goes through SetFrom, which parses its field, hands the number to a small setter
// and reports by toast or prompt. Nothing is cached here, so both directions look up the managers
// at the time of the call.
constexpr int kCoins = 1, kGems = 2, kPopulation = 3;
constexpr int kLandDeeds = static_cast<int>(InventoryItemType::Land_Deeds);
constexpr int kWater = static_cast<int>(InventoryItemType::Water);
constexpr int kElectricity = static_cast<int>(InventoryItemType::Electricity);
constexpr int kCoal = static_cast<int>(InventoryItemType::Coal);

Currency* CurrencyOf(int id) {
  DataManager* data = DataManager::Instance();
  return data ? data->GetCurrency(id) : nullptr;
}

void Fill(const engine::Handle<engine::ui::InputField>& field, const std::string& text) {
  if (auto* f = field.Get()) f->SetTextWithoutNotify(text);
}

}  // namespace

// Trims both ends first, casting to unsigned char because std::isspace is undefined for negative
// char values. " +12 " gives 12, while "1 2" is refused at the inner space.
std::optional<int> DevelopmentOptionsView::ParseWholeNumber(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // std::from_chars accepts no leading plus, so one is dropped here; in "++5" the second one makes
  // the parse fail.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text: "1.5" parses as 1 but stops at the dot. A number beyond
  // the int range comes back as an error, not as a clamped value.
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// InitView comes last, so whatever an `action` run during the base show changed is already in the
// fields.
void DevelopmentOptionsView::Show(Action action, bool isForceShow) {
  BaseView::Show(std::move(action), isForceShow);
  InitView();
}

void DevelopmentOptionsView::InitView() {
  DataManager* data = DataManager::Instance();
  // Coins are read from their big-number value and reduced to a float for display; a missing
  // currency leaves the field's text as it was.
  if (CoinCurrency* coins = data ? data->GetCoinCurrency() : nullptr)
    Fill(coinsInputField, Utility::RoundString(BigNumberExtensions::ToFloat(coins->BigValue()), 0));
  if (Currency* gems = CurrencyOf(kGems)) Fill(gemsInputField, Utility::RoundString(gems->Value(), 0));
  if (Currency* population = CurrencyOf(kPopulation))
    Fill(populationInputField, Utility::RoundString(population->Value(), 0));
  const std::shared_ptr<TownServices> town = TownServices::Get();
  // Pairs hold pointers to the member handles, so Fill works on the panel's own fields; an item
  // without an amount keeps its old text.
  for (const auto& [field, itemId] :
       {std::pair{&coalsInputField, kCoal}, std::pair{&electricityInputField, kElectricity},
        std::pair{&landDeedsInputField, kLandDeeds}, std::pair{&waterInputField, kWater}})
    if (const std::optional<int> amount = town->InventoryItemAmount(itemId)) Fill(*field, std::to_string(*amount));
  Fill(tovrenTimeScaleInputField, engine::ToString(town->TovrenTimeScale()));
}

template <class Apply>
void DevelopmentOptionsView::SetFrom(const engine::Handle<engine::ui::InputField>& field, Apply apply) {
  const auto* f = field.Get();
  // A dead field handle ends in the same prompt as unusable text.
  const std::optional<int> value = f ? ParseWholeNumber(f->text()) : std::nullopt;
  if (!value) {
    if (GlobalUIManager* global = GlobalUIManager::Instance())
      if (auto* prompt = global->GetView<UserPromptView>()) prompt->Show("Enter Valid Value !", {});
    return;
  }
  apply(*value);
  if (ToastMessageView* toasts = ToastMessageView::Instance()) toasts->ShowMessage("Success !");
}

void DevelopmentOptionsView::SetCurrency(const engine::Handle<engine::ui::InputField>& field, int currencyId) {
  // The id is captured by value and the currency is looked up only once the text has parsed.
  SetFrom(field, [currencyId](int n) {
    if (Currency* currency = CurrencyOf(currencyId)) currency->SetValue(static_cast<float>(n));
  });
}

void DevelopmentOptionsView::SetItem(const engine::Handle<engine::ui::InputField>& field, int itemId) {
  SetFrom(field, [itemId](int n) { TownServices::Get()->SetInventoryItem(itemId, n); });
}

// Currency and item ids are both plain ints, so the compiler can't catch an id passed to the wrong
// one of SetCurrency and SetItem.
void DevelopmentOptionsView::OnButtonClick_SetCoins() { SetCurrency(coinsInputField, kCoins); }
void DevelopmentOptionsView::OnButtonClick_SetGems() { SetCurrency(gemsInputField, kGems); }
void DevelopmentOptionsView::OnButtonClick_SetPopulation() { SetCurrency(populationInputField, kPopulation); }
void DevelopmentOptionsView::OnButtonClick_SetCoals() { SetItem(coalsInputField, kCoal); }
void DevelopmentOptionsView::OnButtonClick_SetElectricity() { SetItem(electricityInputField, kElectricity); }
void DevelopmentOptionsView::OnButtonClick_SetLandDeeds() { SetItem(landDeedsInputField, kLandDeeds); }
void DevelopmentOptionsView::OnButtonClick_SetWater() { SetItem(waterInputField, kWater); }
void DevelopmentOptionsView::OnButtonClick_SetTovrenTimeScale() {
  // Zero passes the parser, so 0 reaches the time scale setter as well.
  SetFrom(tovrenTimeScaleInputField, [](int n) { TownServices::Get()->SetTovrenTimeScale(static_cast<float>(n)); });
}

}  // namespace game
