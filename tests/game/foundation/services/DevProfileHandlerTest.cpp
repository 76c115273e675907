// Development profile choice and application, and the build version text.
#include "game/foundation/services/DevProfileHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/text/Format.h"

#include "game/foundation/services/Constant.h"
#include "game/foundation/services/VersionCodeFetcher.h"

#include "tests/engine/EngineTestFixture.h"

namespace game {
namespace {

// Builds profiles in code, gives them to a DevProfileHandler and checks which one it picks for a
// build type and what it applies from it: the log level and the active state of two display
// objects. Profile turns the switches on for DEVELOPMENT and off for another type. Make fills the
// handler while its object is inactive, because the choice is made during activation. The log
// level is shared by the whole process, so the fixture saves and restores it. Two further checks
// cover the shipped assets and the version text.
std::shared_ptr<DevelopmentProfileDataSO> Profile(DevelopmentProfileType type) {
  auto profile = std::make_shared<DevelopmentProfileDataSO>();
  profile->developmentProfileType = type;
  const bool dev = type == DevelopmentProfileType::DEVELOPMENT;
  profile->canShowReporter = dev;
  profile->canShowFPS = dev;
  profile->canShowBuildDevOptionsButton = dev;
  profile->systemLogType = dev ? LogType::Log : LogType::Error;
  return profile;
}

class DevProfileHandlerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Read after the base set-up and before a handler exists, so TearDown can put back the level
    // that held before the profile changed it.
    savedLevel_ = engine::Log::MinLevel();
  }
  void TearDown() override {
    engine::Log::SetMinLevel(savedLevel_);
    EngineTest::TearDown();
  }

  /// A handler with the given build type and profiles; the log viewer and frame-rate display
  /// objects start active so hiding them is visible.
  DevProfileHandler& Make(DevelopmentProfileType build,
                          std::vector<std::shared_ptr<DevelopmentProfileDataSO>> profiles) {
    reporter_ = &engine::GameObject::Create("Reporter");
    fps_ = &engine::GameObject::Create("HUDFPS");
    engine::GameObject& go = engine::GameObject::CreateInactive("DevProfileHandler");
    // The loader sits on the handler's own object and is there before activation, so Loaded()
    // shows whether the handler finished its set-up.
    loader_ = go.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
    auto& handler = go.AddComponent<DevProfileHandler>();
    handler.mainBuildSettingsDataSO = std::make_shared<MainBuildSettingsDataSO>();
    handler.mainBuildSettingsDataSO->currentBuildDevelopmentProfileType = build;
    handler.developmentProfiles = std::move(profiles);
    handler.reporterObject = reporter_.Get();
    handler.fpsDisplayObject = fps_.Get();
    // Activation runs the handler's set-up within this call, so the tests can check the result
    // without running a frame. A field set after this point would come too late for the choice.
    go.SetActive(true);
    return handler;
  }

  engine::LogLevel savedLevel_ = engine::LogLevel::Info;
  engine::Handle<engine::GameObject> reporter_;
  engine::Handle<engine::GameObject> fps_;
  engine::Handle<ManagerInstanceLoader> loader_;
};

TEST_F(DevProfileHandlerTest, TheBuildTypeSelectsTheProfileThatSetsTheLogFilterAndTheDeveloperButton) {
  struct Case {
    DevelopmentProfileType build;
    bool devButton;
    bool shown;
    engine::LogLevel level;
  };
  // Profile gives DEVELOPMENT LogType::Log, which must arrive as LogLevel::Info, and PRODUCTION
  // LogType::Error, which must arrive as LogLevel::Error.
  for (const Case& c : {Case{DevelopmentProfileType::DEVELOPMENT, true, true, engine::LogLevel::Info},
                        Case{DevelopmentProfileType::PRODUCTION, false, false, engine::LogLevel::Error}}) {
    SCOPED_TRACE(DevelopmentProfileTypeName(c.build));
    // Neither case expects Debug, so the level check below passes only if the handler really set
    // the level.
    engine::Log::SetMinLevel(engine::LogLevel::Debug);
    DevProfileHandler& handler =
        Make(c.build, {Profile(DevelopmentProfileType::DEVELOPMENT), Profile(DevelopmentProfileType::PRODUCTION)});
    EXPECT_EQ(handler.CurrentDevelopmentProfile().developmentProfileType, c.build);
    EXPECT_EQ(handler.IsProductionBuild(), c.build == DevelopmentProfileType::PRODUCTION);
    EXPECT_EQ(handler.CurrentDevelopmentProfile().canShowBuildDevOptionsButton, c.devButton);
    EXPECT_EQ(engine::Log::MinLevel(), c.level) << "the profile's log filter must reach the developer log";
    EXPECT_EQ(reporter_->activeSelf(), c.shown) << "the log viewer follows canShowReporter, even when it starts active";
    EXPECT_EQ(fps_->activeSelf(), c.shown);
    EXPECT_TRUE(loader_->Loaded()) << "loaded right after creation";
    // The next pass creates objects with the same names, so these go at once. The handler goes
    // first because it refers to the other two.
    engine::Object::DestroyImmediate(handler.gameObject());
    engine::Object::DestroyImmediate(*reporter_);
    engine::Object::DestroyImmediate(*fps_);
  }
}

TEST_F(DevProfileHandlerTest, AMissingProfileFallsBackToProductionWithALogLine) {
  // The capture must exist before Make, since the line is logged while the handler is being
  // activated.
  engine::LogCapture capture;
  DevProfileHandler& handler = Make(DevelopmentProfileType::DEVELOPMENT, {Profile(DevelopmentProfileType::PRODUCTION)});
  EXPECT_TRUE(capture.Contains("no development profile for build type DEVELOPMENT; using the PRODUCTION profile"));
  EXPECT_TRUE(handler.IsProductionBuild());
  EXPECT_FALSE(reporter_->activeSelf());
  EXPECT_TRUE(loader_->Loaded());
}

TEST_F(DevProfileHandlerTest, NoUsableProfileAtAllUsesTheProductionDefaults) {
  engine::LogCapture capture;
  // The list has one entry and it is null, so both the search for DEVELOPMENT and the fallback to
  // PRODUCTION find nothing, and the handler must get past the null entry to reach its built-in
  // values.
  DevProfileHandler& handler = Make(DevelopmentProfileType::DEVELOPMENT, {nullptr});
  EXPECT_TRUE(capture.Contains("using the built-in production defaults"));
  EXPECT_TRUE(handler.IsProductionBuild());
  EXPECT_TRUE(handler.CurrentDevelopmentProfile().canShowTutorials);
  EXPECT_FALSE(handler.CurrentDevelopmentProfile().canShowBuildDevOptionsButton);
  EXPECT_TRUE(loader_->Loaded()) << "start-up goes on without a profile";
}

TEST_F(DevProfileHandlerTest, ShippedBuildIsProductionWithTutorialsAndWithoutTheDeveloperButton) {
  engine::GameObject& go = engine::GameObject::Create("DevProfileHandler");
  // The object is already active, so the handler wakes inside AddComponent with its fields still
  // unset and has to load the assets itself.
  auto& handler = go.AddComponent<DevProfileHandler>();  // no scene values: the shipped assets
  ASSERT_NE(handler.MainBuildSettingsDataSO(), nullptr);
  EXPECT_EQ(handler.MainBuildSettingsDataSO()->currentBuildDevelopmentProfileType, DevelopmentProfileType::PRODUCTION);
  EXPECT_EQ(handler.developmentProfiles.size(), 2u) << "DEVELOPMENT and PRODUCTION profiles ship";
  EXPECT_TRUE(handler.IsProductionBuild());
  EXPECT_TRUE(handler.CurrentDevelopmentProfile().canShowTutorials);
  EXPECT_FALSE(handler.CurrentDevelopmentProfile().canShowBuildDevOptionsButton);
  for (const auto& profile : handler.developmentProfiles) {
    // The production profile's button is covered above through CurrentDevelopmentProfile, so the
    // loop looks at the development one alone.
    if (profile->developmentProfileType == DevelopmentProfileType::DEVELOPMENT) {
      EXPECT_TRUE(profile->canShowBuildDevOptionsButton) << "only the development profile shows the button";
    }
  }
}

TEST(ConstantTest, VersionTextIsNameThenCodeInBrackets) {
  // Built from the same two sources as the tested text, so this checks the layout at whatever
  // version is built: name 1.2 with code 34 would give "v1.2 (34)".
  const std::string expected = engine::Format("v{0} ({1})", VersionCodeFetcher::GetIOSBundleVersion(),
                                              VersionCodeFetcher::GetBundleVersionCode());
  EXPECT_EQ(Constant::BuildVersionCodeString(), expected);
#if defined(TOVREN_VERSION_NAME) && defined(TOVREN_VERSION_CODE)
  // When the build defines the version, the text is also compared with those definitions. This
  // catches a fetcher that returns wrong values, which the comparison above cannot notice because
  // it uses the fetcher on both sides.
  EXPECT_EQ(Constant::BuildVersionCodeString(),
            std::string("v") + TOVREN_VERSION_NAME + " (" + std::to_string(TOVREN_VERSION_CODE) + ")");
#endif
}

}  // namespace
}  // namespace game
