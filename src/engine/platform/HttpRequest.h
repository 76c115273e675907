// One HTTP request in flight on the shared client, and its outcome.
#pragma once

#include <memory>
#include <string>

namespace engine {

/// How a request ended.
enum class HttpOutcome {
  InProgress,
  Success,          // a response arrived with a status below 400
  ConnectionError,  // no usable response: refused, unreachable, timed out, TLS failure, aborted
  ProtocolError,    // a response arrived but was an HTTP error (400 and up) or malformed
};

struct HttpResult {
  HttpOutcome outcome = HttpOutcome::InProgress;
  /// Status of the final response (after redirects); 0 when none arrived.
  long statusCode = 0;
  /// Why it failed, for log lines; empty on success.
  std::string error;
};

/// Made by HttpClient; completes while the main loop polls the client (no threads). Releasing
/// the last reference to a request in flight aborts it. Not copyable.
class HttpRequest {
 public:
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  const std::string& Url() const { return url_; }
  /// Whether the outcome is known.
  bool IsDone() const { return result_.outcome != HttpOutcome::InProgress; }
  /// InProgress until done.
  const HttpResult& Result() const { return result_; }
  /// Ends a request in flight as a ConnectionError "aborted"; a finished request is left alone.
  void Abort();

 private:
  friend class HttpClient;
  explicit HttpRequest(std::string url) : url_(std::move(url)) {}

  std::string url_;
  void* easy_ = nullptr;  // the transfer handle while in flight, owned here
  HttpResult result_;
  char errorBuffer_[256] = {};  // the transfer library writes its failure text here
};

}  // namespace engine
