// The vibration switch gates every haptic request.
#include "game/foundation/services/Vibrator.h"

#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"

namespace game {
namespace {

using engine::Haptics;
using engine::Prefs;

// Haptic requests must reach the platform only when the stored switch allows them, and the switch
// itself must be stored as an int. The preference store and the request counters are process-wide,
// so each test starts with an empty store and zeroed counters and clears both afterwards.
class VibratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:"));
    Haptics::ResetCounters();
  }
  void TearDown() override {
    Prefs::Install(nullptr);
    Haptics::ResetCounters();
  }
};

TEST_F(VibratorTest, HapticConstantsReachThePlatformOnlyWhileTheSwitchIsOn) {
  struct Case {
    const char* name;
    int stored;  // -100: key absent
    bool reaches;
  };
  // Once a value is stored only 1 counts as on: the stray 2 is refused, so a non-zero check would
  // be wrong.
  for (const Case& c :
       {Case{"absent", -100, true}, Case{"on", 1, true}, Case{"off", 0, false}, Case{"stray", 2, false}}) {
    SCOPED_TRACE(c.name);
    Prefs::DeleteAll();
    if (c.stored != -100) Prefs::SetInt(Vibrator::Vibrate_Prefs_key, c.stored);
    for (int intensity : {Vibrator::smallIntensity, Vibrator::averageIntensity, Vibrator::hugeIntensity}) {
      // Cleared for each intensity, so the expected count is 1 and not a running total.
      Haptics::ResetCounters();
      Vibrator::Vibrate(intensity);
      EXPECT_EQ(Haptics::RequestCount(), c.reaches ? 1 : 0) << "intensity " << intensity;
      if (c.reaches) {
        EXPECT_EQ(Haptics::LastFeedbackConstant(), intensity) << "the constant must pass unchanged";
      }
    }
  }
  EXPECT_EQ(Vibrator::smallIntensity, 1);
  EXPECT_EQ(Vibrator::averageIntensity, 3);
  EXPECT_EQ(Vibrator::hugeIntensity, 6);
}

TEST_F(VibratorTest, SwitchIsStoredAsOneOrZero) {
  EXPECT_TRUE(Vibrator::IsVibrateOn()) << "absent reads as on";
  Vibrator::SetIsVibrateOn(false);
  // The fallback -9 would expose a missing key, which a fallback of 0 would hide.
  EXPECT_EQ(Prefs::GetInt("VibratePlayerPref", -9), 0);
  EXPECT_FALSE(Vibrator::IsVibrateOn());
  Vibrator::SetIsVibrateOn(true);
  EXPECT_EQ(Prefs::GetInt("VibratePlayerPref", -9), 1);
  Vibrator::Vibrate();
  EXPECT_EQ(Haptics::LastFeedbackConstant(), 1) << "the default intensity is the small one";
}

}  // namespace
}  // namespace game
