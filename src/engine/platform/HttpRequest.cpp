// A request leaves the shared client when it is aborted or released.
#include "engine/platform/HttpRequest.h"

#include "engine/platform/HttpClient.h"

namespace engine {

HttpRequest::~HttpRequest() { Abort(); }

void HttpRequest::Abort() {
  if (!easy_) return;
  HttpClient::Detach(*this);
  if (result_.outcome == HttpOutcome::InProgress) {
    result_.outcome = HttpOutcome::ConnectionError;
    result_.error = "aborted";
  }
}

}  // namespace engine
