// Device, terms consent and SDK managers: what they set up and when they report loading done.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/platform/SqlitePreferenceStore.h"

#include "game/foundation/services/DeviceManager.h"
#include "game/foundation/services/TermsOfServiceManager.h"
#include "game/foundation/services/ZelkarSDKManager.h"

#include "tests/engine/EngineTestFixture.h"

namespace game {
namespace {

using engine::Prefs;

// Start-up managers are built one at a time on a fresh in-memory preference store, and each test
// checks what the manager sets up and when it is ready. The fixture clears the process-wide
// device, publisher SDK and interface-probe state on both sides of a test, so nothing set by one
// test reaches the next. Make builds a manager beside its loader and keeps a handle to that
// loader, which Loaded reads. Frames then moves the engine on, because some managers become ready
// only on a later frame.
class StartupManagersTest : public engine::testing::EngineTest {
 protected:
  // An in-memory database starts without the consent key, which the HasKey check further down
  // relies on.
  void Configure(engine::RunSettings& run) override { run.store = engine::SqlitePreferenceStore::Open(":memory:"); }
  void SetUp() override {
    EngineTest::SetUp();
    engine::Device::Reset();
    engine::PublisherSdk::Reset();
    TermsOfServiceManager::SetGlobalInterfaceProbe({});
  }
  // The resets run before the base class tears down, the reverse of the order in SetUp.
  void TearDown() override {
    // A test's probe may capture a local by reference, so it must not stay installed after that
    // test.
    TermsOfServiceManager::SetGlobalInterfaceProbe({});
    engine::PublisherSdk::Reset();
    engine::Device::Reset();
    EngineTest::TearDown();
  }

  // The object stays inactive until loader and manager are both attached, so neither is activated
  // without the other. Each call replaces loader_, so Loaded answers for the latest manager made.
  template <class M>
  M& Make(const char* name, LoadingType type = LoadingType::Manual) {
    engine::GameObject& go = engine::GameObject::CreateInactive(name);
    loader_ = go.AddComponent<ManagerInstanceLoader>(type);
    auto& manager = go.AddComponent<M>();
    go.SetActive(true);
    return manager;
  }
  // Also false when no loader was made or the handle no longer resolves.
  bool Loaded() const { return loader_.Get() && loader_->Loaded(); }

  engine::Handle<ManagerInstanceLoader> loader_;
};

TEST_F(StartupManagersTest, DeviceManagerAsksForSixtyFramesAndAnAwakeScreen) {
  auto& device = Make<DeviceManager>("DeviceManager", LoadingType::Auto);
  EXPECT_EQ(engine::Device::TargetFrameRate(), 60);
  EXPECT_EQ(engine::Device::SleepTimeout(), engine::Device::kNeverSleep);
  EXPECT_FALSE(device.IsInit());
  Frames(1);
  EXPECT_TRUE(device.IsInit()) << "ready from the frame after creation";
}

TEST_F(StartupManagersTest, DeviceManagerKnowsDevelopersByExactIdentifier) {
  engine::Device::SetUniqueIdentifierOverride("a1b2c3");
  auto& device = Make<DeviceManager>("DeviceManager", LoadingType::Auto);
  EXPECT_EQ(device.GetDeviceID(), "a1b2c3");
  EXPECT_FALSE(device.IsDeveloper()) << "no device is a developer's while the list is empty";
  // One entry differs only in case and the other is a prefix of the identifier, so a looser match
  // would fail here.
  device.deviceIds = {"A1B2C3", "a1b2c"};
  EXPECT_FALSE(device.IsDeveloper()) << "the match is exact and case-sensitive";
  device.deviceIds.push_back("a1b2c3");
  EXPECT_TRUE(device.IsDeveloper());
}

TEST_F(StartupManagersTest, TermsManagerWaitsForTheGlobalInterfaceNotForConsent) {
  bool interfaceExists = false;
  // Captured by reference, so flipping the local later changes what the installed probe returns.
  TermsOfServiceManager::SetGlobalInterfaceProbe([&interfaceExists] { return interfaceExists; });
  auto& terms = Make<TermsOfServiceManager>("TermsOfServiceManager");
  Frames(3);
  EXPECT_FALSE(Loaded()) << "no global interface manager yet";
  EXPECT_FALSE(Prefs::HasKey("isAgreeTerms")) << "waiting must not write the consent";
  interfaceExists = true;
  Frames(1);
  EXPECT_TRUE(Loaded()) << "a player who never agreed goes through start-up too";
  EXPECT_FALSE(TermsOfServiceManager::IsAgreeTerms());

  terms.AgreeTermsOfService();
  EXPECT_EQ(Prefs::TypeOf("isAgreeTerms"), engine::PrefType::Int) << "the consent is a 32-bit int";
  EXPECT_EQ(Prefs::GetInt("isAgreeTerms", 0), 1);
  EXPECT_TRUE(TermsOfServiceManager::IsAgreeTerms());
}

TEST_F(StartupManagersTest, TermsManagerIsLoadedAtOnceWhenTheInterfaceAlreadyExistsAndReadsOnlyInts) {
  Prefs::SetString("isAgreeTerms", "1");
  // SetUp left the probe empty, and an empty probe does not hold the manager back.
  Make<TermsOfServiceManager>("TermsOfServiceManager");
  EXPECT_TRUE(Loaded()) << "the probe is tested at creation, not only from the next frame";
  EXPECT_FALSE(TermsOfServiceManager::IsAgreeTerms()) << "a text \"1\" is not the int consent";
}

TEST_F(StartupManagersTest, SdkManagerIsLoadedWhenTheSdkReportsReady) {
  Frames(1);
  Make<ZelkarSDKManager>("ZelkarSDKManager");
  EXPECT_TRUE(engine::PublisherSdk::IsInitialized());
  EXPECT_FALSE(Loaded()) << "not loaded before the SDK's ready report";
  Frames(1);
  EXPECT_TRUE(Loaded());
}

TEST_F(StartupManagersTest, SdkManagerMadeAgainLaterStillHearsReady) {
  Frames(1);
  auto& first = Make<ZelkarSDKManager>("ZelkarSDKManager");
  Frames(1);
  // Only the manager goes away here; the SDK stays initialized, since its Reset runs in SetUp and
  // TearDown.
  engine::Object::DestroyImmediate(first.gameObject());
  Make<ZelkarSDKManager>("ZelkarSDKManager2");
  // loader_ now points at the second manager's loader, so the first one's result cannot leak in.
  EXPECT_FALSE(Loaded());
  Frames(1);
  EXPECT_TRUE(Loaded()) << "an SDK that is already ready reports again on the next frame";
}

}  // namespace
}  // namespace game
