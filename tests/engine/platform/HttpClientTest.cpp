// HEAD requests against a local server: outcomes, time-out, redirects, abort, no threads.
#include "engine/platform/HttpClient.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include "tests/engine/EngineTestFixture.h"
#include "tests/engine/platform/HttpTestServer.h"

namespace engine {
namespace {

using engine::testing::ClosedPort;
using engine::testing::HttpTestServer;
using engine::testing::ThreadCount;

// Runs HttpClient::Head against a local HttpTestServer on the test's own thread and checks the
// outcome, status code, request lines and number of active transfers. Nothing moves by itself: the
// server answers only inside Poll and the client advances with the frames, so FramesUntilDone
// pumps both until the request is done. The tests of refused URLs and of aborting call no pump
// before their checks, because those results must be there at once.
class HttpClientTest : public engine::testing::EngineTest {
 protected:
  /// Runs frames (the client polls from its frame hook) with short real pauses until the request
  /// is done or `wallSeconds` have passed. Returns whether it finished.
  bool FramesUntilDone(const std::shared_ptr<HttpRequest>& request, HttpTestServer* server, double wallSeconds = 5.0) {
    // The limit is real time on the steady clock, not a number of frames, so a request that never
    // ends fails the test instead of hanging it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                            std::chrono::duration<double>(wallSeconds));
    while (!request->IsDone() && std::chrono::steady_clock::now() < end) {
      // The server goes first, so a request that has already arrived is answered before the client
      // polls in the same pass. Null means there is no server to pump.
      if (server) server->Poll();
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked again because the loop also ends on the time limit, and the last pass may have
    // finished the request.
    return request->IsDone();
  }
};

struct StatusCase {
  const char* name;
  int status;
  HttpOutcome outcome;
};

// Joins the frame pump with the parameter interface, so a TEST_P body can use both FramesUntilDone
// and GetParam.
class HttpClientStatusTest : public HttpClientTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(HttpClientStatusTest, FinalStatusDecidesTheOutcome) {
  HttpTestServer server(GetParam().status);
  ASSERT_TRUE(server.Ok()) << "could not bind a local test port";
  // The request's 2 s are shorter than the pump's 5 s, so a stalled transfer ends with a result to
  // inspect.
  auto request = HttpClient::Head(server.Url(), 2.0);
  ASSERT_TRUE(FramesUntilDone(request, &server)) << "the request never completed; is the frame hook polling?";
  EXPECT_EQ(request->Result().outcome, GetParam().outcome);
  // The code is kept on a protocol error too: the 404 row expects ProtocolError together with 404,
  // while a time-out leaves 0.
  EXPECT_EQ(request->Result().statusCode, GetParam().status);
  ASSERT_EQ(server.RequestLines().size(), 1u);
  EXPECT_EQ(server.RequestLines()[0], "HEAD / HTTP/1.1") << "the check must be a HEAD request";
  EXPECT_EQ(HttpClient::ActiveCount(), 0u) << "a finished transfer must leave the client";
}

INSTANTIATE_TEST_SUITE_P(Statuses, HttpClientStatusTest,
                         ::testing::Values(StatusCase{"Ok", 200, HttpOutcome::Success},
                                           StatusCase{"NoContent", 204, HttpOutcome::Success},
                                           StatusCase{"NotFound", 404, HttpOutcome::ProtocolError},
                                           StatusCase{"ServerError", 503, HttpOutcome::ProtocolError}),
                         [](const ::testing::TestParamInfo<StatusCase>& info) { return info.param.name; });

TEST_F(HttpClientTest, SilentServerTimesOutAsConnectionErrorWithoutStartingThreads) {
  // Silent still accepts and reads the request but holds the socket open, so the client sees
  // neither a response nor a close.
  HttpTestServer server(200, HttpTestServer::Mode::Silent);
  ASSERT_TRUE(server.Ok());
  // Counted before Head, so a thread started by the request would show up as a difference.
  const int threadsBefore = ThreadCount();
  const auto started = std::chrono::steady_clock::now();
  auto request = HttpClient::Head(server.Url(), 0.3);
  int threadsDuring = ThreadCount();
  ASSERT_TRUE(FramesUntilDone(request, &server)) << "the time-out did not end the request";
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  threadsDuring = std::max(threadsDuring, ThreadCount());
  EXPECT_EQ(request->Result().outcome, HttpOutcome::ConnectionError);
  EXPECT_EQ(request->Result().statusCode, 0);
  EXPECT_FALSE(request->Result().error.empty());
  // The lower bound leaves 0.05 s of slack under 0.3 s. The upper one allows for a slow machine
  // yet stays below the pump's 5 s.
  EXPECT_GE(waited, 0.25) << "ended before its time-out";
  EXPECT_LT(waited, 3.0) << "the time-out of 0.3 s was not applied";
  EXPECT_EQ(threadsDuring, threadsBefore) << "a numeric address must not start a resolver or worker thread";
  EXPECT_EQ(ThreadCount(), threadsBefore);
}

TEST_F(HttpClientTest, RefusedConnectionIsAConnectionError) {
  // ClosedPort binds a free port and releases it on return, so the connection meets no listener.
  auto request = HttpClient::Head("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", 2.0);
  ASSERT_TRUE(FramesUntilDone(request, nullptr));
  EXPECT_EQ(request->Result().outcome, HttpOutcome::ConnectionError);
}

TEST_F(HttpClientTest, RedirectIsFollowedToTheFinalStatus) {
  HttpTestServer server(200);
  server.Redirect("/old", "/new");
  auto request = HttpClient::Head(server.Url("/old"), 2.0);
  ASSERT_TRUE(FramesUntilDone(request, &server));
  EXPECT_EQ(request->Result().outcome, HttpOutcome::Success);
  EXPECT_EQ(request->Result().statusCode, 200) << "the final response after the redirect counts";
  // The 302 closes its connection and "/new" does not match the redirect, so exactly two requests
  // arrive: "/old", then "/new".
  ASSERT_EQ(server.RequestLines().size(), 2u);
  EXPECT_EQ(server.RequestLines()[1], "HEAD /new HTTP/1.1");
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsUrlsAreRequested) {
  for (const char* url : {"ftp://127.0.0.1/", "file:///etc/passwd", "127.0.0.1", "", "http://", "http://a b/"}) {
    SCOPED_TRACE(url);
    // A new capture for each URL, so every refusal has to log its own line.
    LogCapture capture;
    auto request = HttpClient::Head(url, 1.0);
    EXPECT_TRUE(request->IsDone()) << "a refused URL must be done at once";
    EXPECT_EQ(request->Result().outcome, HttpOutcome::ConnectionError);
    EXPECT_TRUE(capture.Contains("only http and https URLs are requested"));
  }
  EXPECT_EQ(HttpClient::ActiveCount(), 0u);
}

TEST_F(HttpClientTest, DroppingARequestInFlightAbortsIt) {
  HttpTestServer server(200, HttpTestServer::Mode::Silent);
  auto request = HttpClient::Head(server.Url(), 5.0);
  EXPECT_EQ(HttpClient::ActiveCount(), 1u);
  request->Abort();
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Result().error, "aborted");
  auto second = HttpClient::Head(server.Url(), 5.0);
  // Dropped without Abort. The zero below covers both transfers, the aborted one and this one.
  second.reset();
  EXPECT_EQ(HttpClient::ActiveCount(), 0u) << "the last reference going must end the transfer";
  Frames(3);  // polling with nothing left must be harmless
}

TEST_F(HttpClientTest, FrameHookIsRearmedAfterEngineReset) {
  HttpTestServer server(200);
  Restart();  // the engine reset drops every hook, the client's included
  auto request = HttpClient::Head(server.Url(), 2.0);
  ASSERT_TRUE(FramesUntilDone(request, &server)) << "after Engine::Reset no hook polled the client";
  EXPECT_EQ(request->Result().statusCode, 200);
}

}  // namespace
}  // namespace engine
