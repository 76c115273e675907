// The saved vibration switch and the haptic pulse it allows.
#pragma once

namespace game {

/// The switch is a 32-bit int straight in the preference store: 1 (also read when absent) is on,
/// anything else off; the setter writes 1 or 0.
class Vibrator {
 public:
  Vibrator() = delete;

  static constexpr const char* Vibrate_Prefs_key = "VibratePlayerPref";
  /// Android haptic feedback constants: VIRTUAL_KEY, KEYBOARD_TAP and CONTEXT_CLICK.
  static constexpr int smallIntensity = 1;
  static constexpr int averageIntensity = 3;
  static constexpr int hugeIntensity = 6;

  static bool IsVibrateOn();
  static void SetIsVibrateOn(bool value);
  /// When the switch is on, asks the platform for haptic feedback `intensity` (one of the
  /// constants above); does nothing when it is off.
  static void Vibrate(int intensity = smallIntensity);
};

}  // namespace game
