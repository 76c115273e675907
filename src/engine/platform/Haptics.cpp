// Haptics request counting and dispatch.
#include "engine/platform/Haptics.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// State behind the static Haptics calls. `last` starts at -1, a value no counted request can store
// because negative constants are refused before the state is touched.
struct HapticsState {
  std::unique_ptr<HapticsDevice> device;
  int requests = 0;
  int last = -1;
};

HapticsState& H() {
  static HapticsState state;
  return state;
}

}  // namespace

bool Haptics::PerformHapticFeedback(int feedbackConstant) {
  if (feedbackConstant < 0) {
    Log::Warning("Haptics: feedback constant " + std::to_string(feedbackConstant) + " refused");
    return false;
  }
  // Counting precedes the device check, so a request without a device returns false yet still
  // moves both counters.
  HapticsState& h = H();
  ++h.requests;
  h.last = feedbackConstant;
  if (!h.device) {
    Log::Debug("Haptics: feedback " + std::to_string(feedbackConstant) + " (no haptic device)");
    return false;
  }
  return h.device->Perform(feedbackConstant);
}

// The previous device is destroyed during the assignment; the counters carry over.
void Haptics::Install(std::unique_ptr<HapticsDevice> device) { H().device = std::move(device); }

int Haptics::RequestCount() { return H().requests; }

int Haptics::LastFeedbackConstant() { return H().last; }

void Haptics::ResetCounters() {
  H().requests = 0;
  H().last = -1;
}

}  // namespace engine
