// Lookup of the foundation's currencies that rewards add to.
#include "game/progression/rewards/RewardCurrencies.h"

#include "game/foundation/economy/Currency.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/save/PlayerPersistantData.h"

namespace game::reward_currencies {

// DataManager's lookups read the saved game's maps; when no DataManager exists (a reward given from
// a test or tool) the same maps are read directly, so the result never depends on the manager.
Currency* CurrencyOf(int currencyId) {
  if (const DataManager* data = DataManager::Instance()) return data->GetCurrency(currencyId);
  for (const auto& [id, currency] : PlayerPersistantData::GetCurrancyDictionary())
    if (id == currencyId) return currency.get();
  return nullptr;
}

Currency* MineItemOf(int mineItemId) {
  if (const DataManager* data = DataManager::Instance()) return data->GetMineItemCurrency(mineItemId);
  for (const auto& [id, currency] : PlayerPersistantData::GetMineItemDictionary())
    if (id == mineItemId) return currency.get();
  return nullptr;
}

}  // namespace game::reward_currencies
