// Browser link checks, haptics dispatch, device settings, the publisher SDK stand-in, build info.
#include <cctype>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Browser.h"
#include "engine/platform/BuildInfo.h"
#include "engine/platform/Connectivity.h"
#include "engine/platform/Device.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PublisherSdk.h"

#include "tests/engine/EngineTestFixture.h"

namespace engine {
namespace {

// Checks the platform services through their static functions, mostly by installing a recording
// double and reading what reached it. Each double is handed over as a unique_ptr, so it shares its
// log with the test through a shared_ptr, and the test can still read the log after giving the
// double away. What is installed or pinned outlives a single call, so tests put the service back
// before they end. Only the publisher SDK tests with listeners or registered settings use the
// engine fixture, which gives them frames to run.
struct OpenerLog {
  std::vector<std::string> urls;
};

class RecordingOpener final : public BrowserUrlOpener {
 public:
  explicit RecordingOpener(std::shared_ptr<OpenerLog> log) : log_(std::move(log)) {}
  // Reports success each time, so a false from Browser::OpenURL in the test must come from the
  // link check and not from the opener.
  bool Open(const std::string& url) override {
    log_->urls.push_back(url);
    return true;
  }

 private:
  std::shared_ptr<OpenerLog> log_;
};

TEST(PlatformBrowserTest, OnlyWebLinksReachTheSystem) {
  auto log = std::make_shared<OpenerLog>();
  Browser::Install(std::make_unique<RecordingOpener>(log));
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://example.com/terms", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/a?b=c", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.com", false},
      {"market://details?id=x", false},
      {"https://", false},
      {"https:///path", false},
      {"https://exa mple.com", false},
      {"", false},
      {"https://example.com/\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    LogCapture capture;
    // The log is shared by all cases. Without the clear, the second good link would find two
    // entries instead of one.
    log->urls.clear();
    EXPECT_EQ(Browser::OpenURL(c.url), c.opens);
    EXPECT_EQ(log->urls.size(), c.opens ? 1u : 0u) << "a refused link must never reach the opener";
    EXPECT_EQ(capture.Contains("only http and https links open"), !c.opens) << "a refusal logs one line";
  }
  // Takes the recorder out, so the next call runs with no opener installed and still has to
  // succeed.
  Browser::Reset();
  EXPECT_TRUE(Browser::OpenURL("https://example.com/privacy")) << "headless, a good link is only logged";
  EXPECT_EQ(Browser::LastOpenedUrl(), "https://example.com/privacy");
  Browser::Reset();
}

struct HapticsLog {
  std::vector<int> constants;
};

class RecordingHaptics final : public HapticsDevice {
 public:
  explicit RecordingHaptics(std::shared_ptr<HapticsLog> log) : log_(std::move(log)) {}
  std::string_view Name() const override { return "recording"; }
  // Answers true, so the result of PerformHapticFeedback shows whether a device was reached: false
  // without one, true with this one.
  bool Perform(int feedbackConstant) override {
    log_->constants.push_back(feedbackConstant);
    return true;
  }

 private:
  std::shared_ptr<HapticsLog> log_;
};

TEST(PlatformHapticsTest, RequestsAreCountedAndPassedOnUnchanged) {
  Haptics::Install(nullptr);
  Haptics::ResetCounters();
  EXPECT_FALSE(Haptics::PerformHapticFeedback(HapticFeedback::kKeyboardTap)) << "nothing is felt without a device";
  // The request counts although no device took it. Together with the context click below, that
  // makes the 2 checked at the end.
  EXPECT_EQ(Haptics::RequestCount(), 1);
  // The plain number pins the value behind kKeyboardTap, just as the 6 below pins kContextClick.
  // Changing either constant breaks this test.
  EXPECT_EQ(Haptics::LastFeedbackConstant(), 3);

  auto log = std::make_shared<HapticsLog>();
  Haptics::Install(std::make_unique<RecordingHaptics>(log));
  EXPECT_TRUE(Haptics::PerformHapticFeedback(HapticFeedback::kContextClick));
  LogCapture capture;
  EXPECT_FALSE(Haptics::PerformHapticFeedback(-1));
  EXPECT_TRUE(capture.Contains("feedback constant -1 refused"));
  // Only the context click arrived: the tap came before the device was installed, and -1 was
  // stopped on the way.
  EXPECT_EQ(log->constants, std::vector<int>{6});
  EXPECT_EQ(Haptics::RequestCount(), 2) << "a refused request is not counted";
  Haptics::Install(nullptr);
  Haptics::ResetCounters();
}

struct PolicyLog {
  std::vector<int> frameRates;
  std::vector<int> sleepTimeouts;
};

class RecordingPolicy final : public DeviceDisplayPolicy {
 public:
  explicit RecordingPolicy(std::shared_ptr<PolicyLog> log) : log_(std::move(log)) {}
  void ApplyTargetFrameRate(int fps) override { log_->frameRates.push_back(fps); }
  void ApplySleepTimeout(int timeout) override { log_->sleepTimeouts.push_back(timeout); }

 private:
  std::shared_ptr<PolicyLog> log_;
};

TEST(PlatformDeviceTest, DisplaySettingsAreValidatedAndHandedToThePolicy) {
  Device::Reset();
  EXPECT_EQ(Device::TargetFrameRate(), -1);
  EXPECT_EQ(Device::SleepTimeout(), Device::kSystemSetting);
  // Both values are set while no policy is installed, so the recorder can only learn them from the
  // installation itself.
  Device::SetTargetFrameRate(60);
  Device::SetSleepTimeout(Device::kNeverSleep);
  auto log = std::make_shared<PolicyLog>();
  Device::InstallDisplayPolicy(std::make_unique<RecordingPolicy>(log));
  EXPECT_EQ(log->frameRates, std::vector<int>{60}) << "a policy installed later must get the current values";
  EXPECT_EQ(log->sleepTimeouts, std::vector<int>{Device::kNeverSleep});
  LogCapture capture;
  Device::SetTargetFrameRate(0);
  Device::SetTargetFrameRate(-5);
  Device::SetSleepTimeout(-7);
  // One refusal each for the frame rates 0 and -5 and for the sleep time-out -7.
  EXPECT_EQ(capture.Count("refused"), 3);
  EXPECT_EQ(Device::TargetFrameRate(), 60);
  Device::SetTargetFrameRate(30);
  // The 30 follows the 60 directly, which shows that the refused 0 and -5 never reached the
  // policy.
  EXPECT_EQ(log->frameRates, (std::vector<int>{60, 30}));
  Device::Reset();
}

TEST(PlatformDeviceTest, UniqueIdentifierIsStableHexAndCanBePinned) {
  Device::Reset();
  const std::string id = Device::UniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  // The lambda takes unsigned char because the cctype functions are undefined for negative char
  // values. Digits pass as well, since they are not upper case.
  EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c) && !std::isupper(c); }))
      << id << " must be lower-case hex";
  EXPECT_EQ(Device::UniqueIdentifier(), id) << "the identifier must not change within a run";
  Device::SetUniqueIdentifierOverride("dev-phone-1");
  EXPECT_EQ(Device::UniqueIdentifier(), "dev-phone-1");
  Device::SetUniqueIdentifierOverride(std::nullopt);
  // Lifting the override brings the earlier identifier back, so pinning must not overwrite it.
  EXPECT_EQ(Device::UniqueIdentifier(), id);
}

TEST(PlatformConnectivityTest, OverridePinsTheAnswer) {
  Connectivity::SetReachabilityOverride(NetworkReachability::NotReachable);
  EXPECT_EQ(Connectivity::Reachability(), NetworkReachability::NotReachable);
  Connectivity::SetReachabilityOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(Connectivity::Reachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
  // Lifts the pin. Otherwise later tests in this process would still be told the carrier network
  // is reachable.
  Connectivity::SetReachabilityOverride(std::nullopt);
}

class PlatformPublisherSdkTest : public engine::testing::EngineTest {
 protected:
  // The base fixture is set up first and torn down last, so the SDK and the registered asset are
  // handled while the engine fixture is in place.
  void SetUp() override {
    EngineTest::SetUp();
    PublisherSdk::Reset();
    // One value of each kind (int, bool, fraction, string), so the typed getters can be tried on a
    // matching and on a wrong type.
    Resources::RegisterJson("PublisherSdkTest/remote", {{"TA", 5}, {"IE", false}, {"RT", 7200.5}, {"name", "x"}});
    PublisherSdk::SetRemoteSettingsPath("PublisherSdkTest/remote");
  }
  void TearDown() override {
    PublisherSdk::Reset();
    Resources::UnregisterJson("PublisherSdkTest/remote");
    EngineTest::TearDown();
  }
};

TEST_F(PlatformPublisherSdkTest, ReadyIsReportedOnTheNextFrameToLiveListenersOnly) {
  Frames(1);
  int heard = 0;
  int heardByGone = 0;
  GameObject& gone = GameObject::Create("Gone");
  PublisherSdk::AddReadyListener([&heard] { ++heard; });
  PublisherSdk::AddReadyListener([&heardByGone] { ++heardByGone; }, OwnerRef::Of(&gone));
  PublisherSdk::Initialize();
  // The repeated call must not queue a second report: heard is still 1 after the later frames.
  PublisherSdk::Initialize();
  EXPECT_TRUE(PublisherSdk::IsInitialized());
  EXPECT_FALSE(PublisherSdk::IsReady()) << "ready only on the next frame";
  // The owner goes after Initialize but before the frame that reports, so it must be checked at
  // the time of the call, not only when the listener is added.
  Object::DestroyImmediate(gone);
  EXPECT_EQ(heard, 0);
  Frames(1);
  EXPECT_TRUE(PublisherSdk::IsReady());
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(heardByGone, 0) << "a listener whose owner is gone must be skipped";
  Frames(2);
  EXPECT_EQ(heard, 1) << "each listener hears the report once, even after a second Initialize";

  PublisherSdk::AddReadyListener([&heard] { ++heard; });
  // Even when the SDK is ready, adding a listener does not call it on the spot.
  EXPECT_EQ(heard, 1);
  Frames(1);
  EXPECT_EQ(heard, 2) << "a listener added once ready hears it on the next frame";
}

TEST_F(PlatformPublisherSdkTest, RemoteSettingsComeFromTheLocalAssetWithTypedFallbacks) {
  EXPECT_EQ(PublisherSdk::GetRemoteInt("TA", 3), 3) << "nothing is read before Initialize";
  PublisherSdk::Initialize();
  EXPECT_EQ(PublisherSdk::GetRemoteInt("TA", 3), 5);
  EXPECT_FALSE(PublisherSdk::GetRemoteBool("IE", true));
  // 7200.5 is not cut to 7200. The float getter below reads the same key in full.
  EXPECT_EQ(PublisherSdk::GetRemoteInt("RT", 1), 1) << "a fraction is not an int: the fallback wins";
  EXPECT_FLOAT_EQ(PublisherSdk::GetRemoteFloat("RT", 0), 7200.5f);
  EXPECT_EQ(PublisherSdk::GetRemoteString("name", ""), "x");
  // The number 5 is not turned into the text "5".
  EXPECT_EQ(PublisherSdk::GetRemoteString("TA", "fallback"), "fallback");
  EXPECT_FALSE(PublisherSdk::GetRemoteValue("MXL").has_value());
  EXPECT_FALSE(PublisherSdk::IsRewardedAdReady());
  // Starts as true, so the false below proves that the callback ran, and ran before any further
  // frame.
  bool watched = true;
  PublisherSdk::ShowRewardedAd([&watched](bool w) { watched = w; });
  EXPECT_FALSE(watched) << "the stand-in never shows an advert";

  // Starts over so that the next Initialize looks at the new path. The value 5 read earlier must
  // be gone, which the last check shows through its fallback 3.
  PublisherSdk::Reset();
  PublisherSdk::SetRemoteSettingsPath("PublisherSdkTest/absent");
  LogCapture capture;
  PublisherSdk::Initialize();
  EXPECT_TRUE(capture.Contains("no remote settings at 'PublisherSdkTest/absent'"));
  EXPECT_EQ(PublisherSdk::GetRemoteInt("TA", 3), 3);
}

// Sets no path after Reset, so Initialize reads the default settings. Each fallback differs from
// the expected value, so a missing key fails the test instead of passing by chance.
TEST(PlatformPublisherSdkContentTest, ShippedRemoteSettingsHoldTheMineLimits) {
  PublisherSdk::Reset();
  PublisherSdk::Initialize();
  EXPECT_EQ(PublisherSdk::GetRemoteInt("TA", -1), 3);
  EXPECT_EQ(PublisherSdk::GetRemoteInt("RT", -1), 7200);
  EXPECT_EQ(PublisherSdk::GetRemoteInt("MXL", -1), 33);
  EXPECT_EQ(PublisherSdk::GetRemoteInt("MXDR", -1), 30000);
  EXPECT_TRUE(PublisherSdk::GetRemoteBool("IE", false));
  PublisherSdk::Reset();
}

// Both macros are needed. If either is undefined, the test reports itself as skipped rather than
// passed.
TEST(PlatformBuildInfoTest, ValuesComeFromTheCompileDefinitions) {
#if defined(TOVREN_VERSION_NAME) && defined(TOVREN_VERSION_CODE)
  EXPECT_EQ(BuildInfo::VersionName(), TOVREN_VERSION_NAME);
  // Must be an ASSERT, because the next line dereferences the optional.
  ASSERT_TRUE(BuildInfo::VersionCode().has_value());
  EXPECT_EQ(*BuildInfo::VersionCode(), TOVREN_VERSION_CODE);
#else
  GTEST_SKIP() << "this test build defines no version";
#endif
}

}  // namespace
}  // namespace engine
