/*
 * Works out what the town earned between the saved end time and now, then keeps that end time
 * fresh while the town is shown. The time away is capped, turned into town hours for ordinary
 * production and into serving rounds for service buildings, and both incomes are summed. The old
 * end time has to be read before the new one is saved, because saving overwrites the only record
 * of when the player left. The periodic routine starts last and shares the same record.
 */
#include "game/town/model/IdleEarningsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"

#include "game/foundation/save/PlayerPersistantData.h"
#include "game/foundation/save/RecordReader.h"
#include "game/foundation/time/CustomTime.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingCurrencyProductionComponent.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/ServicesCurrencyProductionComponent.h"
#include "game/town/model/BaseBuildingUpgradePerk.h"
#include "game/town/model/TovrenLoader.h"

namespace game {

void to_json(nlohmann::ordered_json& j, const IdleEarningData& d) {
  j = nlohmann::ordered_json{{"endTime", d.endTime.ToUniversalTime().ToString("o")}};
}

void Read(const nlohmann::json& j, IdleEarningData& d, engine::ReadContext& ctx) {
  std::string text;
  // Both failure paths return before endTime is assigned, so a refused record never leaves a
  // half-read time behind.
  if (!engine::ReadRequired(j, "endTime", text, ctx)) return;
  engine::DateTime parsed;
  if (!engine::DateTime::TryParse(text, parsed)) {
    auto field = ctx.Field("endTime");
    ctx.FieldError("'" + text + "' is not a date and time");
    return;
  }
  // Normalised to UTC because CalculateIdleEarnings subtracts it from a UTC now; a local time
  // would shift the time away by the zone offset.
  d.endTime = parsed.ToUniversalTime();
}

void from_json(const nlohmann::ordered_json& j, IdleEarningData& d) { ReadRecordOrThrow(j, d, "IdleEarningData"); }

namespace {

/// The installed buildings of the loaded town, in slot order. A building still under construction
/// earns nothing in play, so it earns nothing while away either.
template <class Fn>
void ForEachInstalledBuilding(Fn&& fn) {
  TovrenLoader* loader = TovrenLoader::Instance();
  Tovren* tovren = loader ? loader->GetTovren() : nullptr;
  if (!tovren) return;
  tovren->ForEachBuilding([&](BuildingSlot& slot, BaseCityBuilding& building) {
    if (slot.IsInstalled()) fn(slot, building);
  });
}

}  // namespace

void IdleEarningsManager::CalculateIdleEarnings() {
  const engine::DateTime now = CustomTime::GetCurrentUtcTime();
  // Without a saved record the end time becomes now, so a first visit counts 0 seconds away and
  // earns nothing.
  idleEarningData = PlayerPersistantData::GetIdleEarningData<IdleEarningData>().value_or(IdleEarningData{now});
  const double offline = (now - idleEarningData.endTime).TotalSeconds();
  if (offline < 0) {
    // The clock was set back: nothing is earned and the end time starts again from now.
    totalOfflineSeconds = 0;
    SaveEndTime(now);
    StartSaving();
    return;
  }
  // Holds the full time away, while maxTimeForEarningInSeconds below holds the capped part that
  // earnings are based on.
  totalOfflineSeconds = static_cast<float>(offline);
  // With the default limit of 1 hour, 7200 seconds away count as 3600.
  const double counted = std::min(offline, static_cast<double>(currencyGenearationLimitInHour) * 3600.0);
  maxTimeForEarningInSeconds = static_cast<float>(counted);
  if (counted > minimumTimeToCalculateEarningInSeconds) {
    double rate = 0;
    ForEachInstalledBuilding([&](BuildingSlot&, BaseCityBuilding& building) {
      if (auto* production = building.GetBuildingComponent<BuildingCurrencyProductionComponent>())
        rate += production->CurrencyGenerationPerHour();
    });
    // One save interval stands for one town hour, and only whole ones pay: 3600 counted seconds at
    // 30 give 120. The check on the interval avoids a division by zero.
    const long long hours = endTimeSaveIntervalInSeconds > 0
                                ? static_cast<long long>(std::floor(counted / endTimeSaveIntervalInSeconds))
                                : 0;
    // The summed rate is rounded down once, after all buildings are added: 12.7 per hour over 120
    // hours pays 12 × 120 = 1440.
    const long long base = static_cast<long long>(std::floor(rate)) * hours;
    totalIdleEarnings = static_cast<float>(base) + CalculateRestaurantIncome(static_cast<float>(counted));
  }
  SaveEndTime(now);
  StartSaving();
}

// Pools all installed service buildings into one calculation: serve time, servers and income are
// each summed over the town before they are multiplied, so a perk in one building affects the
// income of the others.
float IdleEarningsManager::CalculateRestaurantIncome(float seconds) const {
  double income = 0, serveTime = 0, servers = 0;
  ForEachInstalledBuilding([&](BuildingSlot&, BaseCityBuilding& building) {
    auto* services = building.GetBuildingComponent<ServicesCurrencyProductionComponent>();
    if (!services) return;
    if (const auto& data = building.GetBaseCityBuildingDataSO()) {
      const auto levels = building.SavedLevels();
      const auto& tracks = data->GetUpgradeTracks();
      for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (!tracks[i]) continue;
        tracks[i]->ForEachPerkUpTo(BaseCityBuildingDataSO::GetSavedLevel(levels, static_cast<int>(i)),
                                   [&](const BaseBuildingUpgradePerk& perk) {
                                     const auto type = perk.GetUpgradePerkType();
                                     if (type == BuildingUpgradePerkType::Service_Speed_Increase)
                                       serveTime += perk.GetUpgradePerkAmount();
                                     if (type == BuildingUpgradePerkType::Server_Count_Increase)
                                       servers += perk.GetUpgradePerkAmount();
                                   });
      }
    }
    // Added even when the building has no definition data; such a building only lacks perks to
    // contribute.
    income += services->CurrencyGenerationPerHour();
  });
  // Without speed perks there is no serve time to divide by: no service income.
  if (serveTime <= 0) return 0;
  // Both factors are rounded down separately. With 2 servers, income 10 and serve time 5, a round
  // pays 2 × 2 × 10 = 40, and 3600 seconds hold 720 rounds, which makes 28800.
  const long long perRound = static_cast<long long>(std::floor(2.0 * servers * income));
  const long long rounds = static_cast<long long>(std::floor(seconds / serveTime));
  return static_cast<float>(perRound * rounds);
}

void IdleEarningsManager::SaveEndTime(engine::DateTime now) {
  idleEarningData.endTime = now;
  PlayerPersistantData::SetIdleEarningData<IdleEarningData>(idleEarningData);
}

void IdleEarningsManager::StartSaving() {
  // The check keeps a second call from starting another loop beside the running one.
  if (!saveRoutine_.IsRunning()) saveRoutine_ = StartRoutine(SaveEndTimeRoutine());
}

engine::Routine IdleEarningsManager::SaveEndTimeRoutine() {
  // Saves first and waits afterwards, so the stored end time lags behind the real one by about one
  // interval at most while the routine runs.
  for (;;) {
    SaveEndTime(CustomTime::GetCurrentUtcTime());
    co_await engine::RealSeconds{endTimeSaveIntervalInSeconds};
  }
}

}  // namespace game
