// Coins the town earned while the game was closed, and the saved moment of the player's last visit.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"
#include "engine/routine/Routine.h"
#include "engine/time/DateTime.h"

#include "game/foundation/managers/Manager.h"

namespace game {

/// "IdleEarningData": the last moment (UTC) the player was known to be in the town.
struct IdleEarningData {
  engine::DateTime endTime = engine::DateTime::MinValue();
};
void to_json(nlohmann::ordered_json& j, const IdleEarningData& d);
void from_json(const nlohmann::ordered_json& j, IdleEarningData& d);
/// `endTime` is required and must be a date and time; anything else refuses the record.
void Read(const nlohmann::json& j, IdleEarningData& d, engine::ReadContext& ctx);

/// Made afresh with every load of the town scene; its periodic save runs only while the town is
/// shown, so time in a mini-game counts as time away.
class IdleEarningsManager : public SerializedManager<IdleEarningsManager> {
 public:
  /// Once per town load, after every slot is set up: works out `TotalIdleEarnings` (up to the
  /// limit), saves now as the end time and starts the periodic save.
  void CalculateIdleEarnings();
  /// Restaurant and supermarket income over `seconds`: (2 × servers × income) × (seconds ÷ serve time).
  float CalculateRestaurantIncome(float seconds) const;

  float TotalIdleEarnings() const { return totalIdleEarnings; }
  float TotalOfflineSeconds() const { return totalOfflineSeconds; }
  float MaxTimeForEarningInSeconds() const { return maxTimeForEarningInSeconds; }
  int GemCountForClaim() const { return gemCountForClaim; }
  bool IsSaving() const { return static_cast<bool>(saveRoutine_); }

  /// Real seconds between saves of the end time; also the length of one town hour here.
  float endTimeSaveIntervalInSeconds = 30;
  /// Cap of the counted time, in real hours.
  float currencyGenearationLimitInHour = 1;
  /// Counted time at or below which nothing is earned.
  float minimumTimeToCalculateEarningInSeconds = 60;
  int gemCountForClaim = 30;
  IdleEarningData idleEarningData;

 protected:
  void OnManagerAwake() override { OnLoadingDone(); }

 private:
  engine::Routine SaveEndTimeRoutine();
  void SaveEndTime(engine::DateTime now);
  void StartSaving();

  float totalIdleEarnings = 0;
  float totalOfflineSeconds = 0;
  float maxTimeForEarningInSeconds = 0;
  engine::RoutineHandle saveRoutine_;
};

}  // namespace game
