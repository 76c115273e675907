// Rich-text colour tags: <color=#RRGGBB(AA)> and named colours, nested; <b>, <i> and <size> stripped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// A byte range of the plain text drawn in one colour.
struct ColorRange {
  std::size_t begin = 0;
  std::size_t end = 0;  // one past the last byte
  Color color;
  /// Whether a colour tag set it (false: the base colour).
  bool tagged = false;
};

/// Text with its tags removed and the colour of every byte.
struct RichText {
  std::string plain;
  /// Cover `plain` in order without gaps (none when it is empty); neighbours differ.
  std::vector<ColorRange> ranges;
};

/// Parses the interface's rich text. Tags: `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<color=#RGB>`,
/// `<color=name>` (optionally quoted) closed by `</color>`, nested to any depth; an unclosed
/// colour lasts to the end; a stray `</color>` is dropped. `<b>`, `<i>`, `<size=N>` and their
/// closing tags are accepted and removed (the game font has one face and one size per text).
/// Anything else in angle brackets, including a colour tag with an unreadable colour, stays as
/// literal text. The alpha of the base colour multiplies every tag colour, so fading a text
/// fades its tagged words too.
class ColorTags {
 public:
  static RichText Parse(std::string_view text, Color baseColor);
  /// The text without any of the tags above.
  static std::string Strip(std::string_view text);
  /// Reads "#RRGGBB", "#RRGGBBAA", "#RGB" or a colour name (case-insensitive: red, green, blue,
  /// white, black, yellow, orange, grey/gray, cyan/aqua, magenta/fuchsia, purple, brown, lime,
  /// maroon, navy, olive, silver, teal, darkblue, lightblue). False (out untouched) otherwise.
  static bool TryParseColor(std::string_view value, Color& out);
  /// "<color=#RRGGBBAA>text</color>", for code that builds rich text.
  static std::string Wrap(std::string_view text, Color color);
  /// "#RRGGBBAA" of a colour (components clamped to 0..1).
  static std::string ToHex(Color color);
};

}  // namespace engine
