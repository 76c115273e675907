// Clipboard text kept in memory and handed to the installed backend.
#include "engine/platform/Clipboard.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

struct ClipboardState {
  std::string text;
  Clipboard::Writer writer;
};

ClipboardState& S() {
  static ClipboardState state;
  return state;
}

}  // namespace

void Clipboard::SetText(std::string text) {
  ClipboardState& s = S();
  s.text = std::move(text);
  if (s.writer && !s.writer(s.text)) Log::Warning("Clipboard: the system did not take the copied text");
}

std::string Clipboard::GetText() { return S().text; }

void Clipboard::Install(Writer writer) { S().writer = std::move(writer); }

void Clipboard::Reset() { S() = ClipboardState{}; }

}  // namespace engine
