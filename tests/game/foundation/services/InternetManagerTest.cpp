// Connectivity check against a local server: 200 connects, 204 and time-outs do not, start-up goes on.
#include "game/foundation/services/InternetManager.h"

#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/platform/Connectivity.h"
#include "engine/platform/HttpClient.h"
#include "engine/time/Time.h"

#include "game/foundation/services/InternetSettingsDataSO.h"

#include "tests/engine/EngineTestFixture.h"
#include "tests/engine/platform/HttpTestServer.h"

namespace game {
namespace {

using engine::testing::HttpTestServer;
using engine::testing::ThreadCount;

// Runs the connectivity manager against a local HTTP server and checks the reported result, how
// long loading waits and when requests go out. The server answers only when polled, and RunUntil
// alternates polls with frames, so a test decides when an answer may arrive. Two clocks matter:
// game time moves 1/60 s per frame, while wall time limits the waiting loops. Tests can override
// the network reachability, which is static state that TearDown clears. A last test reads the
// shipped settings.
class InternetManagerTest : public engine::testing::EngineTest {
 protected:
  void TearDown() override {
    // Without this, a pretended network state would carry over into later tests in the same
    // process.
    engine::Connectivity::SetReachabilityOverride(std::nullopt);
    EngineTest::TearDown();
  }

  InternetManager& MakeManager(const std::string& url, float timeout = 2.0f) {
    engine::GameObject& go = engine::GameObject::CreateInactive("InternetManager");
    loader_ = go.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
    auto& manager = go.AddComponent<InternetManager>();
    // Address and timeout are set while the object is inactive, so the start-up check already uses
    // them.
    manager.netCheckURL = url;
    manager.requestTimeout = timeout;
    go.SetActive(true);
    return manager;
  }
  bool Loaded() const { return loader_.Get() && loader_->Loaded(); }

  /// Frames of 1/60 s with the server answering between them, until `done` or 5 s of wall time.
  template <class Done>
  bool RunUntil(Done done, HttpTestServer* server) {
    // Frames run faster than real time, but sockets need real time, so the limit is wall time and
    // each pass sleeps 1 ms. A condition that already holds returns without running a frame.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < end) {
      if (server) server->Poll();
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more, so a condition that became true in the last pass before the limit still
    // counts.
    return done();
  }

  engine::Handle<ManagerInstanceLoader> loader_;
};

// The name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores. In Silent mode no answer is sent, so the status has no effect: TimeOut carries 200
// and still expects no connection.
struct CheckCase {
  const char* name;
  int status;
  HttpTestServer::Mode mode;
  bool connected;
};

class InternetManagerCheckTest : public InternetManagerTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(InternetManagerCheckTest, OnlyA200CountsAsConnectedAndStartUpCompletesEitherWay) {
  HttpTestServer server(GetParam().status, GetParam().mode);
  ASSERT_TRUE(server.Ok());
  // Counted after the server is up and before the manager is made, so a difference later comes
  // from the manager's checks.
  const int threadsBefore = ThreadCount();
  // The short timeout lets the silent case finish within RunUntil's 5 s, both for the start-up
  // check and for the one requested below.
  InternetManager& manager = MakeManager(server.Url(), 0.5f);
  EXPECT_FALSE(Loaded()) << "the check starts on the first frame after creation";
  ASSERT_TRUE(RunUntil([&] { return Loaded(); }, &server)) << "start-up must complete whatever the check finds";
  EXPECT_EQ(server.RequestLines().size(), 1u) << "one start-up check";

  // An empty optional means no callback yet, which keeps a late answer apart from an answer of
  // false.
  std::optional<bool> result;
  manager.CheckNetConnection([&result](bool connected) { result = connected; });
  ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, &server));
  EXPECT_EQ(*result, GetParam().connected);
  EXPECT_EQ(ThreadCount(), threadsBefore) << "the check must not start a thread";
  EXPECT_EQ(engine::HttpClient::ActiveCount(), 0u) << "the request must be released after the check";
}

INSTANTIATE_TEST_SUITE_P(Answers, InternetManagerCheckTest,
                         ::testing::Values(CheckCase{"Ok200", 200, HttpTestServer::Mode::Respond, true},
                                           CheckCase{"NoContent204", 204, HttpTestServer::Mode::Respond, false},
                                           CheckCase{"NotFound404", 404, HttpTestServer::Mode::Respond, false},
                                           CheckCase{"TimeOut", 200, HttpTestServer::Mode::Silent, false}),
                         [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST_F(InternetManagerTest, NoNetworkAtAllReportsNotConnectedAndStartUpGoesOn) {
  // Nothing listens on this port, so the connection itself fails, and there is no server for
  // RunUntil to poll.
  InternetManager& manager = MakeManager("http://127.0.0.1:" + std::to_string(engine::testing::ClosedPort()) + "/");
  ASSERT_TRUE(RunUntil([&] { return Loaded(); }, nullptr));
  std::optional<bool> result;
  manager.CheckNetConnection([&result](bool connected) { result = connected; });
  ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, nullptr));
  EXPECT_FALSE(*result);
}

TEST_F(InternetManagerTest, StartUpWaitsForTheAnswer) {
  HttpTestServer server(200);
  ASSERT_TRUE(server.Ok());
  // The override makes the manager take the waiting path even on a machine without a network,
  // where loading would otherwise go on at once.
  engine::Connectivity::SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  MakeManager(server.Url(), 5.0f);
  // 60 frames are 1 s of game time, well inside the 5 s bound, so a loader that finished here
  // would not have waited.
  Frames(60);  // the server has not answered yet: it answers only when polled
  EXPECT_FALSE(Loaded()) << "with a network the loader waits for the answer";
  ASSERT_TRUE(RunUntil([&] { return Loaded(); }, &server)) << "the answer ends the wait";
  EXPECT_LT(engine::Time::unscaledTime(), 4.0f) << "the answer, not the bound, ended the wait";
}

TEST_F(InternetManagerTest, ACheckThatNeverAnswersHoldsTheLoadingForRequestTimeoutSecondsOfGameTime) {
  HttpTestServer server(200, HttpTestServer::Mode::Silent);
  ASSERT_TRUE(server.Ok());
  engine::Connectivity::SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // Wall time is taken as well as game time: a little over 5 s of game time is about 306 frames,
  // which must run in less than 2 real seconds.
  const auto wallStart = std::chrono::steady_clock::now();
  MakeManager(server.Url(), 5.0f);
  const float start = engine::Time::unscaledTime();
  while (engine::Time::unscaledTime() - start < 4.9f) Frames(1);
  EXPECT_FALSE(Loaded()) << "4.9 s of game time: still waiting for the answer";
  // 12 frames add 0.2 s, which takes the wait from 4.9 s to about 5.1 s, just past the bound.
  Frames(12);
  EXPECT_TRUE(Loaded()) << "past requestTimeout (5 s of game time) the loading goes on without an answer";
  EXPECT_EQ(engine::HttpClient::ActiveCount(), 1u) << "the request itself is still out: the bound ended the wait";
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count(), 2.0)
      << "the bound counts game time, not wall time";
}

TEST_F(InternetManagerTest, OfflineTheStartUpGoesOnAtOnce) {
  engine::Connectivity::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
  MakeManager("http://127.0.0.1:" + std::to_string(engine::testing::ClosedPort()) + "/", 5.0f);
  // One frame is enough because the start-up check begins on the first frame. A loader held by the
  // 5 s bound would still be waiting after it.
  Frames(1);
  EXPECT_TRUE(Loaded()) << "no network: no answer can come, so no wait";
}

TEST_F(InternetManagerTest, RestoreCallbackOnAReachableNetworkRunsAtOnceWithoutARequest) {
  HttpTestServer server(200);
  InternetManager& manager = MakeManager(server.Url());
  ASSERT_TRUE(RunUntil([&] { return Loaded(); }, &server));
  // The start-up check has already sent a request, so the later count is taken relative to this
  // number.
  const std::size_t requests = server.RequestLines().size();
  engine::Connectivity::SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  int restored = 0;
  // Naming std::function<void()> selects the overload whose callback takes no result, unlike the
  // bool callback used in the tests above.
  manager.CheckNetConnection(std::function<void()>([&restored] { ++restored; }));
  EXPECT_EQ(restored, 1) << "called in the same call";
  EXPECT_EQ(engine::HttpClient::ActiveCount(), 0u);

  engine::Connectivity::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
  manager.CheckNetConnection(std::function<void()>([&restored] { ++restored; }));
  EXPECT_EQ(restored, 1) << "unreachable: only after the check";
  ASSERT_TRUE(RunUntil([&] { return restored == 2; }, &server));
  // One more poll lets the server read a request that is still waiting, so a second, unwanted one
  // would show in the count.
  server.Poll();
  EXPECT_EQ(server.RequestLines().size(), requests + 1);
}

TEST_F(InternetManagerTest, RepeatingCheckRequestsOnlyWhileTheNetworkIsUnreachable) {
  HttpTestServer server(200);
  InternetManager& manager = MakeManager(server.Url());
  // 0.1 s is six frames, so several cycles fit into a short run. It is set before the repeating
  // check is started.
  manager.internetCheckingInterval = 0.1f;
  ASSERT_TRUE(RunUntil([&] { return Loaded(); }, &server));
  ASSERT_EQ(server.RequestLines().size(), 1u);

  engine::Connectivity::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
  manager.StartInternetCheckingInRepeat();
  // One of the three requests is the start-up check, so the repeat must send at least two, which
  // shows that it continues after its first check.
  ASSERT_TRUE(RunUntil([&] { return server.RequestLines().size() >= 3; }, &server))
      << "cycles must go on after each check";

  engine::Connectivity::SetReachabilityOverride(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  ASSERT_TRUE(RunUntil([] { return engine::HttpClient::ActiveCount() == 0; }, &server))
      << "a check still in flight must finish";
  // A last frame and poll let the server record what was sent before the switch. Taken earlier,
  // the settled count could miss a request and make the check below fail.
  Frames(1);
  server.Poll();
  const std::size_t settled = server.RequestLines().size();
  Frames(30);  // 0.5 s: five intervals
  server.Poll();
  EXPECT_EQ(server.RequestLines().size(), settled) << "a reachable network needs no request";
}

TEST(InternetSettingsContentTest, ShippedSettingsNameTheCheckAddressAndInterval) {
  auto settings = engine::Resources::Load<InternetSettingsDataSO>(InternetSettingsDataSO::kPath);
  ASSERT_NE(settings, nullptr) << "content/Resources/Settings/InternetSettings.json";
  EXPECT_TRUE(settings->netCheckURL.starts_with("https://")) << "the check address is authored data";
  // These numbers are pinned to the shipped file, so changing them there means changing them here
  // too. For the address, only the https scheme is fixed.
  EXPECT_FLOAT_EQ(settings->internetCheckingInterval, 10.0f);
  EXPECT_FLOAT_EQ(settings->requestTimeout, 5.0f);
}

}  // namespace
}  // namespace game
