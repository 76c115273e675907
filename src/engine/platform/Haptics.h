// Haptic feedback requests by Android feedback constant, handed to the installed device.
#pragma once

#include <memory>

#include "engine/platform/HapticsDevice.h"

namespace engine {

/// Android HapticFeedbackConstants values the game uses.
namespace HapticFeedback {
inline constexpr int kLongPress = 0;
inline constexpr int kVirtualKey = 1;
inline constexpr int kKeyboardTap = 3;
inline constexpr int kClockTick = 4;
inline constexpr int kContextClick = 6;
}  // namespace HapticFeedback

/// Every request is counted, with or without a device, so headless runs and tests can see what
/// the game asked for. Main thread only.
class Haptics {
 public:
  Haptics() = delete;

  /// Passes the request to the device; returns whether it was felt (false without a device).
  /// Negative constants are refused with a warning and not counted.
  static bool PerformHapticFeedback(int feedbackConstant);
  /// nullptr removes the device.
  static void Install(std::unique_ptr<HapticsDevice> device);

  /// Requests since the last ResetCounters.
  static int RequestCount();
  /// Constant of the latest request, or -1 when there was none.
  static int LastFeedbackConstant();
  static void ResetCounters();
};

}  // namespace engine
