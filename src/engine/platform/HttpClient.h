// Non-blocking HTTP client on one multi-transfer handle, polled once per frame on the main thread.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/HttpRequest.h"

namespace engine {

/// Starts transfers that the client advances from a BeginFrame hook (re-armed after
/// Engine::Reset) without blocking and without threads of its own. Signals are never used for
/// time-outs. Debian's libcurl resolves host names on a short-lived resolver thread; numeric
/// addresses ("127.0.0.1") need no resolver. Loopback addresses bypass any configured proxy.
/// Only http and https URLs are accepted. Main thread only.
class HttpClient {
 public:
  HttpClient() = delete;

  /// Starts a HEAD request that fails as a ConnectionError after `timeoutSeconds` of wall time
  /// (connection included). Redirects are followed (at most 5). A URL that is not http(s) gives a
  /// request that is already done as a ConnectionError, with one log line.
  static std::shared_ptr<HttpRequest> Head(std::string_view url, double timeoutSeconds);
  /// Advances every transfer and completes the finished ones; the frame hook calls it.
  static void Poll();
  /// Requests in flight.
  static std::size_t ActiveCount();

 private:
  friend class HttpRequest;
  static void Detach(HttpRequest& request);
  static void Complete(HttpRequest& request, HttpResult result);
  static void EnsureFrameHook();
};

}  // namespace engine
