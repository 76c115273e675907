// Currency amounts through the preference cache, their notices and the asset-type registration.
#include "game/foundation/economy/Currency.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/JsonRead.h"
#include "engine/text/NumberFormat.h"

#include "game/foundation/economy/CoinCurrency.h"
#include "game/foundation/economy/CurrencyEvents.h"
#include "game/foundation/economy/GemsCurrency.h"
#include "game/foundation/economy/PopulationCurrency.h"
#include "game/foundation/save/PlayerPrefbsHelper.h"

namespace game {
namespace {

// A float gain of 3e9 would be undefined to convert straight to int; missions take the int range.
std::int32_t TruncateToInt(float value) {
  const double truncated = std::trunc(static_cast<double>(value));
  if (truncated >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (truncated <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(truncated);
}

}  // namespace

const std::vector<std::string>& Currency::StandardCurrencyPaths() {
  static const std::vector<std::string> paths = {"Currencies/Coins", "Currencies/Gems", "Currencies/Population"};
  return paths;
}

void Currency::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadRequired(j, "key", key, ctx);
  engine::ReadRequired(j, "currencyId", currencyId, ctx);
  engine::ReadOptional(j, "defaultValue", defaultValue, ctx);
  engine::ReadOptional(j, "currencyName", currencyName, ctx);
}

void Currency::Init() {
  if (key.empty()) {
    WarnOnce("Currency '" + currencyName + "' has no key; its amount stays at its default");
    return;
  }
  PlayerPrefbsHelper::RegisterEvent(key, this, &Currency::OnCurrencyValueChange);
}

void Currency::OnDestroy() {
  if (key.empty()) return;
  PlayerPrefbsHelper::DeregisterEvent(key, this, &Currency::OnCurrencyValueChange);
}

void Currency::Add(float value, SuccessAction /*successAction*/, glm::vec3 position) {
  if (!std::isfinite(value)) {
    engine::Log::Warning("Currency '" + key + "': ignoring a non-finite amount to add");
    return;
  }
  SetFloatValue(std::max(Value() + value, 0.0f));
  if (value > 0.0f) {
    NotifyEarned(value, position);
    CurrencyEvents::RaiseCurrencyCollected(currencyId, TruncateToInt(value));
  } else {
    NotifySpend(std::fabs(value), position);
  }
}

void Currency::Delete() { SetFloatValue(defaultValue); }

void Currency::SetValue(float value) { SetFloatValue(value); }

bool Currency::HasEnoughValue(std::int32_t requiredValue) const {
  // In double, so a price above 2^24 is compared exactly rather than rounded to the nearest float.
  return static_cast<double>(Value()) >= static_cast<double>(requiredValue);
}

bool Currency::IsSufficentValue(float value) const { return value <= Value(); }

void Currency::RemoveAllCallback() {
  onCurrencyChange_.Clear();
  onCurrencySpend_.Clear();
  onCurrencyEarned_.Clear();
}

float Currency::Value() const {
  if (key.empty()) return defaultValue;
  return PlayerPrefbsHelper::GetFloat(key, defaultValue);
}

void Currency::SetFloatValue(float value) {
  if (key.empty()) {
    WarnOnce("Currency '" + currencyName + "' has no key; its amount cannot change");
    return;
  }
  PlayerPrefbsHelper::SetFloat(key, value);
}

float Currency::SavedValue() const {
  if (key.empty()) return defaultValue;
  return PlayerPrefbsHelper::GetSavedFloat(key, defaultValue);
}

std::string Currency::StringValue() const { return engine::ToString(Value()); }

void Currency::OnCurrencyValueChange() {
  // A listener that changes the amount starts a nested notice with the new amount, so every
  // listener has heard the final amount once the outer notice ends.
  onCurrencyChange_.Invoke(Value());
}

void Currency::WarnOnce(const std::string& what) const {
  if (warned_) return;
  warned_ = true;
  engine::Log::Warning(what);
}

void RegisterCurrencyTypes() {
  using Registry = engine::TypeRegistry<Currency>;
  Registry::SetBaseName("Currency");
  Registry::Register<CoinCurrency>("CoinCurrency");
  Registry::Register<GemsCurrency>("GemsCurrency");
  Registry::Register<PopulationCurrency>("PopulationCurrency");
}

}  // namespace game
