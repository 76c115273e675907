// Developer coin adder: parsing the typed amount and crediting the coin currency.
#include "game/foundation/services/CoinsAdd.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"

#include "game/foundation/economy/BigNumber.h"
#include "game/foundation/economy/CoinCurrency.h"
#include "game/foundation/managers/GlobalUIManager.h"
#include "game/foundation/save/DataManager.h"
#include "game/interface/views/UserPromptView.h"  // layer-exception: the developer coin adder answers a bad amount with the global UserPromptView

namespace game {
namespace {

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

void ShowInvalidValuePrompt() {
  GlobalUIManager* ui = GlobalUIManager::Instance();
  UserPromptView* prompt = ui ? ui->GetView<UserPromptView>() : nullptr;
  if (!prompt) {
    engine::Log::Warning(std::string("CoinsAdd: no prompt to show \"") + CoinsAdd::kInvalidValueMessage + "\"");
    return;
  }
  prompt->Show(CoinsAdd::kInvalidValueMessage, UserPromptView::Callback{});
}

}  // namespace

std::optional<std::int32_t> CoinsAdd::ParseInt32(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  // from_chars takes a minus but not a plus; "+-5" must still fail, so only strip a plus before a digit.
  if (text.size() > 1 && text.front() == '+' && text[1] >= '0' && text[1] <= '9') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

void CoinsAdd::OnButtonClick_SetCoins() {
  const engine::ui::InputField* field = coinsInputField.Get();
  const std::optional<std::int32_t> amount = field ? ParseInt32(field->text()) : std::nullopt;
  if (!amount || *amount < 0) {
    ShowInvalidValuePrompt();
    return;
  }
  // Zero is valid but credits nothing, and would only raise a spend notice of nothing.
  if (*amount == 0) return;
  DataManager* data = DataManager::Instance();
  CoinCurrency* coins = data ? data->GetCoinCurrency() : nullptr;
  if (!coins) {
    engine::Log::Warning("CoinsAdd: no coin currency to add " + std::to_string(*amount) + " coins to");
    return;
  }
  // Whole numbers past 2^24 lose units as a float, so credit the exact amount as a big number.
  coins->AddBigValue(BigNumber(static_cast<double>(*amount), 0));
}

}  // namespace game
