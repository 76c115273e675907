// The game clock: the device's local time shifted by the developer offset of the time manager.
#include "game/foundation/time/CustomTime.h"

#include "engine/time/Clocks.h"
#include "engine/time/TimeSpan.h"

#include "game/foundation/time/TimeManager.h"

namespace game {

engine::DateTime CustomTime::GetCurrentTime() {
  const engine::DateTime now = engine::Clocks::Now();
  const TimeManager* manager = TimeManager::Instance();
  return manager ? manager->timeMachine.AddTo(now) : now;
}

engine::DateTime CustomTime::GetCurrentUtcTime() { return engine::Clocks::UtcNow(); }

bool CustomTime::TryParseDateTime(std::string_view text, engine::DateTime& out) {
  engine::DateTime parsed;
  if (!engine::DateTime::TryParse(text, parsed)) {
    out = engine::DateTime();
    return false;
  }
  out = parsed;
  return true;
}

std::int64_t CustomTime::GetCurrentSystemTickTime() {
  return engine::Clocks::BootElapsed().Ticks() / engine::TimeSpan::kTicksPerSecond;
}

}  // namespace game
