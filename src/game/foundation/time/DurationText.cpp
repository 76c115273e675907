// Short remaining-time texts of countdowns.
#include "game/foundation/time/DurationText.h"

#include "engine/text/Format.h"

namespace game {

std::string DurationText::ParseTimeSpan(engine::TimeSpan duration, int maxParams) {
  // The branch tests read the signed span; only the printed components lose the sign.
  const engine::TimeSpan magnitude = duration.Duration();
  const int days = magnitude.Days();
  const int hh = magnitude.Hours();
  const int mm = magnitude.Minutes();
  const int ss = magnitude.Seconds();
  const bool wholeDay = duration.TotalDays() >= 1.0;
  switch (maxParams) {
    case 3:
      if (wholeDay) return engine::Format("{0}d {1:D2}h {2:D2}m", days, hh, mm);
      return engine::Format("{0:D2}h {1:D2}m {2:D2}s", hh, mm, ss);
    case 2:
      if (wholeDay) return engine::Format("{0}d {1:D2}h", days, hh);
      if (duration.Hours() <= 0) return engine::Format("{0:D2}m {1:D2}s", mm, ss);
      return engine::Format("{0:D2}h {1:D2}m", hh, mm);
    default:
      return engine::Format("{0:D2}h {1:D2}m {2:D2}s", hh, mm, ss);
  }
}

}  // namespace game
