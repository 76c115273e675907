// Parsing and printing of event ids.
#include "engine/audio/EventReference.h"

#include <cstdio>

#include "engine/assets/JsonRead.h"

namespace engine {

namespace {

// Converts event ids between their grouped hex text and four 32-bit numbers, and reads them from
// JSON. Parse goes through the text one character at a time with HexValue, which gives -1 for
// anything but a hex digit; ToString prints the same grouping in lower case, so its output parses
// back to the same id.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<AudioGuid> AudioGuid::Parse(std::string_view text) {
  if (text.size() >= 2 && text.front() == '{' && text.back() == '}') text = text.substr(1, text.size() - 2);
  // Dashes are only accepted at the grouping positions, so a typo cannot shift the digits.
  constexpr std::size_t kDashes[] = {8, 13, 18, 23};
  // 32 digits plus 4 dashes. The exact length keeps `digit` at 31 or less, so the part index below
  // never passes 3.
  if (text.size() != 36) return std::nullopt;
  AudioGuid guid;
  int digit = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dashPlace = i == kDashes[0] || i == kDashes[1] || i == kDashes[2] || i == kDashes[3];
    if (dashPlace) {
      if (text[i] != '-') return std::nullopt;
      continue;
    }
    const int value = HexValue(text[i]);
    if (value < 0) return std::nullopt;
    auto& part = guid.parts[static_cast<std::size_t>(digit / 8)];
    // Each digit moves the earlier ones up by four bits. In "6d1f3a52-8c4b-4e27-..." the first
    // eight digits make parts[0] 0x6d1f3a52 and the next eight make parts[1] 0x8c4b4e27, across
    // the dash.
    part = (part << 4) | static_cast<std::uint32_t>(value);
    ++digit;
  }
  return guid;
}

std::string AudioGuid::ToString() const {
  char buffer[40];
  // The middle two parts are split into halves to fit the 4-4-4-4 groups. The text is 36
  // characters and a terminator, which fits the buffer.
  std::snprintf(buffer, sizeof buffer, "%08x-%04x-%04x-%04x-%04x%08x", parts[0], parts[1] >> 16, parts[1] & 0xffffu,
                parts[2] >> 16, parts[2] & 0xffffu, parts[3]);
  return buffer;
}

std::string EventReference::DisplayName() const { return path.empty() ? guid.ToString() : path; }

void Read(const nlohmann::json& j, AudioGuid& guid, ReadContext& ctx) {
  if (!j.is_string()) {
    ctx.TypeError("event id string", j.type_name());
    return;
  }
  auto parsed = AudioGuid::Parse(j.get_ref<const std::string&>());
  // On failure `guid` keeps the value it had.
  if (!parsed) {
    ctx.FieldError("'" + j.get<std::string>() + "' is not an event id (32 hex digits as 8-4-4-4-12)");
    return;
  }
  guid = *parsed;
}

void Read(const nlohmann::json& j, EventReference& reference, ReadContext& ctx) {
  // The short form gives only an id, so `path` is left as it was and DisplayName falls back to the
  // id when it is empty.
  if (j.is_string()) {
    Read(j, reference.guid, ctx);
    return;
  }
  if (!j.is_object()) {
    ctx.TypeError("event reference object", j.type_name());
    return;
  }
  ReadRequired(j, "guid", reference.guid, ctx);
  ReadOptional(j, "path", reference.path, ctx);
}

}  // namespace engine
