// Link checking before the system sees it: nothing but web links may leave the game.
#include "engine/platform/Browser.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Checks links before they reach the installed opener. OpenURL validates the text with
// IsOpenableUrl, remembers it, then passes it to the opener or, with none installed, just logs it.
// The opener and the last link live in one static state that Install and Reset change.
struct BrowserState {
  std::unique_ptr<BrowserUrlOpener> opener;
  std::string last;
};

BrowserState& B() {
  static BrowserState state;
  return state;
}

// `prefix` must be lower case, since only `text` is lowered. The unsigned cast keeps tolower
// defined for bytes above 0x7f.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool Browser::IsOpenableUrl(std::string_view url) {
  std::size_t hostStart = 0;
  if (StartsWithNoCase(url, "https://")) hostStart = 8;
  else if (StartsWithNoCase(url, "http://")) hostStart = 7;
  else return false;
  if (url.size() <= hostStart || url[hostStart] == '/') return false;
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool Browser::OpenURL(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Warning("Browser: refused to open '" + std::string(url) + "': only http and https links open");
    return false;
  }
  BrowserState& b = B();
  // Stored before the opener runs, so LastOpenedUrl also reports a link the system did not take.
  b.last = std::string(url);
  if (!b.opener) {
    Log::Info("Browser: would open " + b.last);
    return true;
  }
  const bool opened = b.opener->Open(b.last);
  if (!opened) Log::Warning("Browser: the system did not open " + b.last);
  return opened;
}

void Browser::Install(std::unique_ptr<BrowserUrlOpener> opener) { B().opener = std::move(opener); }

std::string Browser::LastOpenedUrl() { return B().last; }

void Browser::Reset() {
  B().opener.reset();
  B().last.clear();
}

}  // namespace engine
