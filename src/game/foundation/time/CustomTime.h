// The game clock: the device's local time shifted by the developer offset of the time manager.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/time/DateTime.h"

namespace game {

/// Construction countdowns, saved stamps and the developer export read this clock. Values saved
/// with it must be compared with it, never with TimeManager::Now() (which has no offset).
class CustomTime {
 public:
  CustomTime() = delete;

  /// Local now plus TimeManager's `timeMachine` (hours, then minutes, then seconds); local now
  /// unchanged while no TimeManager is registered.
  static engine::DateTime GetCurrentTime();
  /// The device's UTC now, without the offset.
  static engine::DateTime GetCurrentUtcTime();
  /// Parses invariant-culture text ("MM/dd/yyyy HH:mm:ss", round-trip and ISO forms). On failure
  /// returns false and sets `out` to the zero date-time (0001-01-01 00:00).
  static bool TryParseDateTime(std::string_view text, engine::DateTime& out);
  /// Whole seconds since the device booted (remainder dropped); unaffected by clock changes.
  static std::int64_t GetCurrentSystemTickTime();
};

}  // namespace game
