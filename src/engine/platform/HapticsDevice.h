// What a backend does with a haptic-feedback request.
#pragma once

#include <string_view>

namespace engine {

/// Installed through Haptics::Install. Feedback constants follow Android's HapticFeedbackConstants.
class HapticsDevice {
 public:
  virtual ~HapticsDevice() = default;

  virtual std::string_view Name() const = 0;
  /// Plays the pulse for `feedbackConstant`; returns whether anything was felt.
  virtual bool Perform(int feedbackConstant) = 0;
};

}  // namespace engine
