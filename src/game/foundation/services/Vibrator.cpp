// Vibration switch and haptic requests.
#include "game/foundation/services/Vibrator.h"

#include "engine/platform/Haptics.h"
#include "engine/platform/Prefs.h"

#include "game/foundation/save/SavedValueCheck.h"

namespace game {

// Keeps the vibration switch in the preference store alone, with no cached copy, so each Vibrate
// call reads it afresh and SetIsVibrateOn takes effect from the next request.
bool Vibrator::IsVibrateOn() {
  KeepMistypedValue(Vibrate_Prefs_key, engine::PrefType::Int);
  return engine::Prefs::GetInt(Vibrate_Prefs_key, 1) == 1;
}

void Vibrator::SetIsVibrateOn(bool value) { engine::Prefs::SetInt(Vibrate_Prefs_key, value ? 1 : 0); }

void Vibrator::Vibrate(int intensity) {
  if (!IsVibrateOn()) return;
  engine::Haptics::PerformHapticFeedback(intensity);
}

}  // namespace game
