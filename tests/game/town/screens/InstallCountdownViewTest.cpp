// The construction countdown screen in the running test town: its two-unit time text, shortening,
// closing when the construction completes, and presses after the end.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include "game/scenes/TownBuildScreens.h"
#include "game/town/screens/BuildingInstallView.h"

#include "tests/scenarios/TownFixture.h"

namespace game::testing {
namespace {

class InstallCountdownTest : public TownTest {
 protected:
  /// Starts the town with a house of `seconds` construction placed in slot 2, and the screen built.
  void StartWithHouseUnderConstruction(int seconds) {
    RegisterTestTown(seconds);
    StartTown();
    Place(101, 2);
    engine::GameObject& canvas = engine::GameObject::Create<engine::ui::RectTransform>("TownCanvas");
    canvas.AddComponent<engine::ui::Canvas>();
    view_ = &BuildBuildingInstallView(canvas.transform());
    View().Init();
    View().Show(*Slot(2).CityBuilding());
    Frames(40);
  }
  /// Runs `seconds` of frames with the wall clock moving along.
  void Pass(double seconds, double dt = 1.0 / 30.0) {
    for (double t = 0; t < seconds - 1e-9; t += dt) {
      clock_->Advance(engine::TimeSpan::FromSeconds(dt));
      Frames(1, dt);
    }
  }
  BuildingInstallView& View() { return *view_.Get(); }
  std::string TimerText() { return View()._timerText.Get()->text(); }

  engine::Handle<BuildingInstallView> view_;
};

TEST_F(InstallCountdownTest, TheTimeLeftIsWrittenInItsTwoLargestUnits) {
  constexpr int kTwoDaysThreeHours = (2 * 24 + 3) * 3600;
  StartWithHouseUnderConstruction(kTwoDaysThreeHours);
  struct Step {
    float reduceBy;
    const char* text;
  };
  // Each step shortens the construction to the time left named in its text.
  const Step steps[] = {
      {0, "2d 03h"}, {static_cast<float>(kTwoDaysThreeHours - 3900), "01h 05m"}, {3900 - 249, "04m 09s"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.text);
    if (step.reduceBy > 0) {
      EXPECT_TRUE(View().ReduceInstallationTime(step.reduceBy));
    }
    EXPECT_EQ(TimerText(), step.text);
    EXPECT_TRUE(View().IsActive()) << "time is left, so the screen stays open";
  }
}

TEST_F(InstallCountdownTest, TheTextFollowsTheTimerTicks) {
  StartWithHouseUnderConstruction(600);
  EXPECT_EQ(TimerText(), "10m 00s");
  Pass(3);
  EXPECT_EQ(TimerText(), "09m 57s") << "the screen hears every tick of the construction's timer";
}

TEST_F(InstallCountdownTest, AShorteningBeyondTheTimeLeftCompletesTheConstructionAndCloses) {
  StartWithHouseUnderConstruction(600);
  View().OnGemButton();  // 900 s off a 600 s construction
  EXPECT_TRUE(Slot(2).IsInstalled());
  EXPECT_EQ(TimerText(), "0s");
  Frames(40);
  EXPECT_FALSE(View().IsActive());
  EXPECT_EQ(progression_->calls, std::vector<std::string>{"BuildBuilding(101)"});

  engine::LogCapture capture;
  EXPECT_FALSE(View().ReduceInstallationTime(60)) << "nothing is left to shorten";
  View().OnAdButton();
  EXPECT_TRUE(capture.Contains("Cannot reduce installation time: No active installation"));
  EXPECT_TRUE(Slot(2).IsInstalled());
}

TEST_F(InstallCountdownTest, TheScreenClosesWhenTheConstructionEndsOnItsOwn) {
  StartWithHouseUnderConstruction(2);
  ASSERT_TRUE(View().IsActive());
  Pass(4);
  EXPECT_TRUE(Slot(2).IsInstalled());
  EXPECT_FALSE(View().IsActive()) << "the screen hears the construction's completion";
  EXPECT_EQ(TimerText(), "0s");
}

TEST_F(InstallCountdownTest, ABuildingWithoutConstructionOnlyWarns) {
  RegisterTestTown();
  StartTown();
  engine::GameObject& canvas = engine::GameObject::Create<engine::ui::RectTransform>("TownCanvas");
  canvas.AddComponent<engine::ui::Canvas>();
  view_ = &BuildBuildingInstallView(canvas.transform());
  View().Init();
  View().Show(*Slot(1).CityBuilding());  // the default house stands finished
  EXPECT_EQ(TimerText(), "0s");
  engine::LogCapture capture;
  EXPECT_FALSE(View().ReduceInstallationTime(900));
  EXPECT_TRUE(capture.Contains("Cannot reduce installation time: No active installation"));
}

}  // namespace
}  // namespace game::testing
