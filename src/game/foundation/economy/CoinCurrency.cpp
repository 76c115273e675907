// Coin amount as stored BigNumber text, flushed on every write, and its big and float notices.
#include "game/foundation/economy/CoinCurrency.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

#include "game/foundation/economy/BigNumberExtensions.h"
#include "game/foundation/economy/BigNumberMathF.h"
#include "game/foundation/economy/CurrencyEvents.h"
#include "game/foundation/save/PersistantVariable.h"

namespace game {
namespace {

// Whether BigNumber::GetNumber reads `text` as it was written ("{mantissa}e{exponent}"), rather than
// falling back to zero.
std::string_view TrimNumber(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
  // A sign pair such as "+-5" keeps its plus, so the parse rejects it instead of reading -5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

// Must accept exactly what BigNumber::GetNumber accepts; a text passed here but refused there
// would read as Zero. The first 'e' splits the text: "1.5e3" gives 1.5 and 3, while "1e5e3" leaves
// "5e3" as the exponent and fails.
bool IsBigNumberText(std::string_view text) {
  const std::size_t split = text.find('e');
  if (split == std::string_view::npos) return false;
  const std::string_view m = TrimNumber(text.substr(0, split));
  const std::string_view e = TrimNumber(text.substr(split + 1));
  double mantissa = 0.0;
  std::int32_t exponent = 0;
  const auto rm = std::from_chars(m.data(), m.data() + m.size(), mantissa, std::chars_format::general);
  const auto re = std::from_chars(e.data(), e.data() + e.size(), exponent);
  // The end-pointer tests refuse trailing characters, since from_chars succeeds on a valid prefix
  // alone. An exponent outside 32 bits fails through its error code.
  return !m.empty() && !e.empty() && rm.ec == std::errc() && rm.ptr == m.data() + m.size() && std::isfinite(mantissa) &&
         re.ec == std::errc() && re.ptr == e.data() + e.size();
}

// The editor writes a BigNumber as its two public fields; a plain number is accepted for hand-written data.
void ReadBigNumber(const nlohmann::json& j, BigNumber& out, engine::ReadContext& ctx) {
  // A plain 1500 goes through normalisation and becomes (1.5, 3).
  if (j.is_number()) {
    double value = 0.0;
    if (engine::ReadValue(j, value, ctx)) out = BigNumberExtensions::ToBigNumber(value);
    return;
  }
  if (!j.is_object()) {
    ctx.TypeError("number or object with \"mantissa\" and \"exponent\"", j.type_name());
    return;
  }
  double mantissa = 0.0;
  std::int32_t exponent = 0;
  // The context may already hold errors from other fields, so only a rise during these two reads
  // counts as failure; `out` then keeps its earlier value.
  const int errorsBefore = ctx.ErrorCount();
  engine::ReadRequired(j, "mantissa", mantissa, ctx);
  engine::ReadOptional(j, "exponent", exponent, ctx);
  if (ctx.ErrorCount() != errorsBefore) return;
  // Tested before construction, because the BigNumber constructor would turn a non-finite mantissa
  // into Zero and the default would be replaced.
  if (!std::isfinite(mantissa)) {
    ctx.FieldError("mantissa must be finite");
    return;
  }
  out = BigNumber(mantissa, exponent);
}

}  // namespace

void CoinCurrency::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  Currency::Read(j, ctx);
  if (!j.is_object()) return;
  // A missing or null entry leaves defaultBigValue as it was.
  if (auto it = j.find("defaultBigValue"); it != j.end() && !it->is_null()) {
    auto scope = ctx.Field("defaultBigValue");
    ReadBigNumber(*it, defaultBigValue, ctx);
  }
}

void CoinCurrency::Init() {
  Currency::Init();
  if (key.empty()) return;
  // An amount that cannot be read would show as 0 and be overwritten by the next coin change: its
  // text is set aside first, and the coins start again from their default.
  const std::string bigKey = BigKey();
  if (engine::Prefs::TypeOf(bigKey) == engine::PrefType::String && !IsBigNumberText(engine::Prefs::GetString(bigKey))) {
    persistant_detail::QuarantineRecord(bigKey, engine::Prefs::GetString(bigKey), "not a coin amount");
  } else if (engine::Prefs::HasKey(bigKey) && engine::Prefs::TypeOf(bigKey) != engine::PrefType::String) {
    // This branch takes records of another type, such as a number; the empty fallback lets it be
    // set aside even when no text can be had from it.
    persistant_detail::QuarantineRecord(bigKey, persistant_detail::ReadRecordText(bigKey).value_or(""),
                                        "not stored as text");
  }
  // Tested after the branches above, so a first run and a record set aside both start from the
  // default. SetBigValue also saves and raises the change notices during Init.
  if (!engine::Prefs::HasKey(bigKey)) SetBigValue(defaultBigValue);
}

// A negative value is a spend. A non-finite one ends here without calling successAction;
// converted, it would become Zero and still count as a completed change.
void CoinCurrency::Add(float value, SuccessAction successAction, glm::vec3 position) {
  if (!std::isfinite(value)) {
    engine::Log::Warning("Currency '" + key + "': ignoring a non-finite amount to add");
    return;
  }
  AddBigValue(BigNumberExtensions::ToBigNumber(value), std::move(successAction), position);
}

// Without this test an infinite or NaN amount would convert to Zero and wipe the stored coins.
void CoinCurrency::SetValue(float value) {
  if (!std::isfinite(value)) {
    engine::Log::Warning("Currency '" + key + "': ignoring a non-finite amount to set");
    return;
  }
  SetBigValue(BigNumberExtensions::ToBigNumber(value));
}

bool CoinCurrency::HasEnoughValue(std::int32_t requiredValue) const {
  return HasEnoughBigValue(BigNumberExtensions::ToBigNumber(requiredValue));
}

bool CoinCurrency::IsSufficentValue(float value) const {
  return HasEnoughBigValue(BigNumberExtensions::ToBigNumber(value));
}

std::string CoinCurrency::StringValue() const { return BigValue().ToString(); }

// Nothing is cached: the stored text is parsed on every call, so Prefs holds the one copy of the
// balance.
BigNumber CoinCurrency::BigValue() const {
  if (key.empty()) return defaultBigValue;
  const std::string bigKey = BigKey();
  if (!engine::Prefs::HasKey(bigKey)) return defaultBigValue;
  return BigNumber::GetNumber(engine::Prefs::GetString(bigKey, defaultBigValue.RawValue()));
}

// Add, SetValue and Init all change coins through here. The write and save come before the
// notices, so a listener that calls BigValue already sees the new amount.
void CoinCurrency::SetBigValue(const BigNumber& value) {
  if (key.empty()) {
    WarnOnce("Currency '" + currencyName + "' has no key; its coins cannot change");
    return;
  }
  engine::Prefs::SetString(BigKey(), value.RawValue());
  // Coins are the one amount worth a disk write per change: losing a purchase or a payout to a
  // crash is what players notice.
  engine::Prefs::Save();
  onBigCurrencyChange_.Invoke(BigValue());
  OnCurrencyValueChange();
}

// Adding -50 to 200 stores 150 and reports 50 as spent; a zero value also takes the spend side.
// The balance is not tested here, HasEnoughBigValue is the separate check. Change notices from
// SetBigValue come first, then earned or spent, and successAction last.
void CoinCurrency::AddBigValue(const BigNumber& value, SuccessAction successAction, glm::vec3 position) {
  SetBigValue(BigValue() + value);
  if (value > BigNumber::Zero) {
    onBigCurrencyEarned_.Invoke(value, position);
    NotifyEarned(BigNumberExtensions::ToFloat(value), position);
    // The integer notice truncates and saturates: 5e12 coins arrive as 2147483647 and 0.5 as 0, so
    // only onBigCurrencyEarned_ carries the full amount.
    CurrencyEvents::RaiseCurrencyCollected(currencyId, BigNumberExtensions::ToInt(value));
  } else {
    const BigNumber spent = BigNumberMathF::Abs(value);
    onBigCurrencySpend_.Invoke(spent, position);
    NotifySpend(BigNumberExtensions::ToFloat(spent), position);
  }
  if (successAction) successAction();
}

// An exact match is enough, and the split does not matter: a balance of (50, 3) covers a price of
// (5, 4).
bool CoinCurrency::HasEnoughBigValue(const BigNumber& requiredValue) const { return BigValue() >= requiredValue; }

}  // namespace game
