// Colour-tag parsing for interface texts.
#include "engine/text/ColorTags.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {
namespace {

// Turns tagged interface text into plain bytes plus colour ranges, and builds tagged text from a
// colour. Parse scans for '<', lets ReadTag classify what follows, and sends the text between tags
// to Append under the colour on top of a stack. ReadTag relies on TryParseColor for the colour
// value, so an unreadable colour makes the whole tag literal text. Strip runs the same scan and
// keeps only the plain string, while Wrap writes a form that TryParseColor can read back.
struct NamedColor {
  const char* name;
  std::uint8_t r, g, b;
};

// The rich-text names interface authors expect, with their usual values.
constexpr NamedColor kNamed[] = {
    {"red", 255, 0, 0},       {"green", 0, 128, 0},    {"blue", 0, 0, 255},          {"white", 255, 255, 255},
    {"black", 0, 0, 0},       {"yellow", 255, 255, 0}, {"orange", 255, 165, 0},      {"grey", 128, 128, 128},
    {"gray", 128, 128, 128},  {"cyan", 0, 255, 255},   {"aqua", 0, 255, 255},        {"magenta", 255, 0, 255},
    {"fuchsia", 255, 0, 255}, {"purple", 128, 0, 128}, {"brown", 165, 42, 42},       {"lime", 0, 255, 0},
    {"maroon", 128, 0, 0},    {"navy", 0, 0, 128},     {"olive", 128, 128, 0},       {"silver", 192, 192, 192},
    {"teal", 0, 128, 128},    {"darkblue", 0, 0, 160}, {"lightblue", 173, 216, 230},
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// ASCII tags and names need no more than a byte-wise comparison. The casts to unsigned char are
// needed because std::tolower is undefined for negative values other than EOF, which UTF-8 bytes
// can become where char is signed.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Removes one matching pair of quotes. A lone quote or a mismatched pair stays, and the colour
// lookup then rejects the value.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

enum class TagKind { None, ColorOpen, ColorClose, Stripped };

/// Reads the tag starting at text[pos] == '<'. On success `length` is the tag's byte count.
TagKind ReadTag(std::string_view text, std::size_t pos, std::size_t& length, Color& color) {
  const std::size_t close = text.find('>', pos + 1);
  if (close == std::string_view::npos) return TagKind::None;
  const std::string_view body = text.substr(pos + 1, close - pos - 1);
  // Set before the tag is recognised, so it means something only when the result is not None.
  length = close - pos + 1;
  if (EqualsIgnoreCase(body, "/color")) return TagKind::ColorClose;
  if (body.size() > 6 && EqualsIgnoreCase(body.substr(0, 6), "color=")) {
    return ColorTags::TryParseColor(Unquote(body.substr(6)), color) ? TagKind::ColorOpen : TagKind::None;
  }
  for (std::string_view simple : {"b", "/b", "i", "/i", "/size"})
    if (EqualsIgnoreCase(body, simple)) return TagKind::Stripped;
  if (body.size() > 5 && EqualsIgnoreCase(body.substr(0, 5), "size=")) return TagKind::Stripped;
  return TagKind::None;
}

void Append(RichText& out, std::string_view piece, const Color& color, bool tagged) {
  if (piece.empty()) return;
  const std::size_t begin = out.plain.size();
  out.plain.append(piece);
  // Extends the last range when nothing visible changes, so "a<b>b</b>" yields one range 0..2. The
  // tagged flag takes part in the test: a word tagged with exactly the base colour still gets its
  // own range.
  if (!out.ranges.empty() && out.ranges.back().color == color && out.ranges.back().tagged == tagged &&
      out.ranges.back().end == begin) {
    out.ranges.back().end = out.plain.size();
  } else {
    out.ranges.push_back(ColorRange{begin, out.plain.size(), color, tagged});
  }
}

}  // namespace

bool ColorTags::TryParseColor(std::string_view value, Color& out) {
  if (value.empty()) return false;
  if (value.front() == '#') {
    const std::string_view hex = value.substr(1);
    int d[8];
    // Reads at most eight digits because d holds eight; longer values are then refused by the
    // switch on the full size.
    for (std::size_t i = 0; i < hex.size() && i < 8; ++i)
      if ((d[i] = HexDigit(hex[i])) < 0) return false;
    auto byte = [&](int i) { return static_cast<std::uint8_t>(d[i] * 16 + d[i + 1]); };
    // Multiplying by 17 repeats the digit: 'A' is 10, giving 170, the same as "AA".
    auto nibble = [&](int i) { return static_cast<std::uint8_t>(d[i] * 17); };
    switch (hex.size()) {
      case 3: out = Color::FromBytes(nibble(0), nibble(1), nibble(2)); return true;
      case 4: out = Color::FromBytes(nibble(0), nibble(1), nibble(2), nibble(3)); return true;
      case 6: out = Color::FromBytes(byte(0), byte(2), byte(4)); return true;
      case 8: out = Color::FromBytes(byte(0), byte(2), byte(4), byte(6)); return true;
      default: return false;
    }
  }
  for (const NamedColor& n : kNamed) {
    if (EqualsIgnoreCase(value, n.name)) {
      out = Color::FromBytes(n.r, n.g, n.b);
      return true;
    }
  }
  return false;
}

RichText ColorTags::Parse(std::string_view text, Color baseColor) {
  RichText out;
  // The base colour sits at the bottom and is never popped, so back() is valid throughout and a
  // size above 1 means a colour tag is open.
  std::vector<Color> stack{baseColor};
  std::size_t runStart = 0;
  std::size_t pos = 0;
  while ((pos = text.find('<', pos)) != std::string_view::npos) {
    std::size_t length = 0;
    Color tagColor;
    const TagKind kind = ReadTag(text, pos, length, tagColor);
    if (kind == TagKind::None) {
      // Steps over this '<' only, not to the next '>'. In "a < b <color=red>" the first '<' is
      // literal, yet the real tag after it is still found. runStart stays put, so the literal text
      // joins the current run.
      ++pos;
      continue;
    }
    // The pending run must be written before the stack changes, since it belongs to the colour in
    // force ahead of the tag.
    Append(out, text.substr(runStart, pos - runStart), stack.back(), stack.size() > 1);
    // Scales by the base alpha rather than the enclosing tag's, so nesting does not compound: with
    // base alpha 0.5, two nested tags of alpha 1 both end at 0.5.
    if (kind == TagKind::ColorOpen) stack.push_back(tagColor.WithAlpha(tagColor.a * baseColor.a));
    if (kind == TagKind::ColorClose && stack.size() > 1) stack.pop_back();
    pos += length;
    runStart = pos;
  }
  Append(out, text.substr(runStart), stack.back(), stack.size() > 1);
  return out;
}

std::string ColorTags::Strip(std::string_view text) { return Parse(text, Color::White()).plain; }

std::string ColorTags::ToHex(Color color) {
  static const char* digits = "0123456789ABCDEF";
  std::string out = "#";
  for (float c : {color.r, color.g, color.b, color.a}) {
    // Rounds to the nearest byte: 0.5 becomes 127.5, then 128, written as "80".
    const int v = static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
    out += digits[v / 16];
    out += digits[v % 16];
  }
  return out;
}

std::string ColorTags::Wrap(std::string_view text, Color color) {
  return "<color=" + ToHex(color) + ">" + std::string(text) + "</color>";
}

}  // namespace engine
