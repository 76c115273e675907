// libcurl multi interface: transfers progress only inside curl_multi_perform, called from Poll.
#include "engine/platform/HttpClient.h"

#include <algorithm>
#include <vector>

#include <curl/curl.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Browser.h"

#ifndef TOVREN_VERSION_NAME
#define TOVREN_VERSION_NAME "dev"
#endif

namespace engine {

namespace {

// Shared by all requests. `active` holds plain pointers and owns nothing, so a request must leave
// it through Detach before its memory goes. `hookAlive` expires together with the frame hook that
// owns its token, which tells EnsureFrameHook to add another.
struct ClientState {
  CURLM* multi = nullptr;
  bool globalReady = false;
  std::vector<HttpRequest*> active;  // requests unregister themselves before they die
  std::weak_ptr<const void> hookAlive;
};

ClientState& C() {
  // Never destroyed: requests held by routines may be released during static destruction.
  static ClientState* state = new ClientState;
  return *state;
}

// Sorts a finished transfer by the library's code first and the HTTP status second. An HTTP error
// page is still CURLE_OK here, because failing on error statuses is not switched on, so the status
// has to be checked: 204 gives Success, 404 gives ProtocolError, and so does 0, meaning no status
// was received. Codes not listed, such as too many redirects, end as ProtocolError.
HttpOutcome OutcomeOf(CURLcode code, long status) {
  switch (code) {
    case CURLE_OK: return status >= 400 || status == 0 ? HttpOutcome::ProtocolError : HttpOutcome::Success;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_ABORTED_BY_CALLBACK: return HttpOutcome::ConnectionError;
    default: return HttpOutcome::ProtocolError;
  }
}

// Creates the multi handle on first use and keeps it. `globalReady` is tracked separately so that
// a retry after curl_multi_init failed does not repeat the global initialisation.
bool EnsureMulti() {
  ClientState& c = C();
  if (c.multi) return true;
  if (!c.globalReady) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      Log::Error("HttpClient: the transfer library failed to initialise");
      return false;
    }
    c.globalReady = true;
  }
  c.multi = curl_multi_init();
  if (!c.multi) Log::Error("HttpClient: cannot create the transfer handle");
  return c.multi != nullptr;
}

}  // namespace

std::shared_ptr<HttpRequest> HttpClient::Head(std::string_view url, double timeoutSeconds) {
  // The constructor is private and open to this class as a friend, which std::make_shared could
  // not use.
  std::shared_ptr<HttpRequest> request(new HttpRequest(std::string(url)));
  if (!Browser::IsOpenableUrl(url)) {
    Log::Warning("HttpClient: refused '" + std::string(url) + "': only http and https URLs are requested");
    request->result_ = HttpResult{HttpOutcome::ConnectionError, 0, "not an http or https URL"};
    return request;
  }
  if (!EnsureMulti()) {
    request->result_ = HttpResult{HttpOutcome::ConnectionError, 0, "HTTP client unavailable"};
    return request;
  }
  CURL* easy = curl_easy_init();
  if (!easy) {
    request->result_ = HttpResult{HttpOutcome::ConnectionError, 0, "cannot create a transfer"};
    return request;
  }
  // libcurl reads a time-out of 0 as "no limit", so the value is held at 1 ms or more: 2.5 s
  // becomes 2500, while 0.0004 s truncates to 0 and is raised to 1.
  const long timeoutMs = std::max(1L, static_cast<long>(timeoutSeconds * 1000.0));
  curl_easy_setopt(easy, CURLOPT_URL, request->url_.c_str());
  curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);    // HEAD
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // time-outs never raise SIGALRM
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Tovrenvale/" TOVREN_VERSION_NAME);
  // libcurl keeps this address and the private pointer below without owning them. Both stay valid
  // because the request cannot be copied and its destructor detaches the handle before the memory
  // is released.
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->errorBuffer_);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
  if (curl_multi_add_handle(C().multi, easy) != CURLM_OK) {
    // `easy_` is not set yet, so the request's destructor would not free this handle.
    curl_easy_cleanup(easy);
    request->result_ = HttpResult{HttpOutcome::ConnectionError, 0, "cannot start the transfer"};
    return request;
  }
  // From here the request owns the handle, and Detach is what releases it.
  request->easy_ = easy;
  C().active.push_back(request.get());
  EnsureFrameHook();
  // Start connecting now rather than a frame later; this never blocks.
  Poll();
  // The transfer may already be over at this point, for instance when it fails at once, so the
  // returned request can be done already.
  return request;
}

void HttpClient::Poll() {
  ClientState& c = C();
  if (!c.multi || c.active.empty()) return;
  int running = 0;
  curl_multi_perform(c.multi, &running);
  int left = 0;
  // One perform call can finish several transfers, so the queue is read until it is empty. A
  // message is valid only until its handle is removed, hence everything needed from `msg` is
  // copied out before Complete runs.
  while (CURLMsg* msg = curl_multi_info_read(c.multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    char* priv = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
    auto* request = reinterpret_cast<HttpRequest*>(priv);
    // Only requests still registered are touched: an aborted one has already left the list.
    if (std::find(c.active.begin(), c.active.end(), request) == c.active.end()) continue;
    HttpResult result;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &result.statusCode);
    const CURLcode code = msg->data.result;
    result.outcome = OutcomeOf(code, result.statusCode);
    if (code != CURLE_OK) {
      // The buffer holds the more specific text but may be empty; the generic text for the code
      // then stands in. Either is copied into the result's own string.
      result.error = request->errorBuffer_[0] ? request->errorBuffer_ : curl_easy_strerror(code);
    } else if (result.outcome == HttpOutcome::ProtocolError) {
      result.error = "HTTP status " + std::to_string(result.statusCode);
    }
    Complete(*request, std::move(result));
  }
}

std::size_t HttpClient::ActiveCount() { return C().active.size(); }

// Leaves `result_` alone, so Abort and Complete can each set their own ending afterwards. The
// handle is taken out of the multi handle before it is cleaned up, the order libcurl requires.
// Clearing `easy_` turns a later Abort, including the destructor's, into a no-op.
void HttpClient::Detach(HttpRequest& request) {
  ClientState& c = C();
  if (request.easy_) {
    auto* easy = static_cast<CURL*>(request.easy_);
    if (c.multi) curl_multi_remove_handle(c.multi, easy);
    curl_easy_cleanup(easy);
    request.easy_ = nullptr;
  }
  c.active.erase(std::remove(c.active.begin(), c.active.end(), &request), c.active.end());
}

void HttpClient::EnsureFrameHook() {
  ClientState& c = C();
  // A live token means the hook is still registered; adding another would poll more than once per
  // frame.
  if (!c.hookAlive.expired()) return;
  // The lambda owns the token; Engine::Reset drops the hook and with it the token.
  auto token = std::make_shared<const int>(0);
  c.hookAlive = token;
  Engine::Instance().AddHook(FramePhase::BeginFrame, [token] {
    (void)token;
    HttpClient::Poll();
  });
}

void HttpClient::Complete(HttpRequest& request, HttpResult result) {
  // `request` must still be alive here, which Poll ensures by looking it up in `active` first.
  Detach(request);
  request.result_ = std::move(result);
}

}  // namespace engine
