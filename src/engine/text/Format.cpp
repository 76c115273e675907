// Composite format parsing: literal text, escaped braces and "{index,alignment:format}" items.
#include "engine/text/Format.h"

#include "engine/core/Log.h"

namespace engine {
namespace text_detail {
namespace {

// .NET's limits: larger indexes or widths are certainly typos, and would allocate absurdly.
constexpr int kMaxIndex = 1'000'000;
constexpr int kMaxAlignment = 1'000'000;

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a three-byte character
// such as the euro sign counts as one.
std::size_t Utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

// Reads decimal digits at i and leaves i at the first character not consumed, which gives the
// error its offset. It fails when there is no digit or the value reaches limit. Checking after
// each digit keeps value below limit before the next multiplication, so a long digit run cannot
// overflow int.
bool ReadNumber(std::string_view format, std::size_t& i, int limit, int& value) {
  std::size_t start = i;
  value = 0;
  while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
    value = value * 10 + (format[i] - '0');
    if (value >= limit) return false;
    ++i;
  }
  return i > start;
}

void SkipSpaces(std::string_view format, std::size_t& i) {
  while (i < format.size() && format[i] == ' ') ++i;
}

}  // namespace

std::string FormatArg::Render(std::string_view format) const {
  switch (kind_) {
    case Kind::Bool: return bool_ ? "True" : "False";
    case Kind::Char: return std::string(1, char_);
    case Kind::Text: return std::string(text_);
    case Kind::Float: return FormatNumber(float_, format);
    case Kind::Double: return FormatNumber(double_, format);
    case Kind::Integer: return FormatInteger(integer_, format);
    case Kind::Object: return render_(object_, format);
  }
  return {};
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  // Any error discards the output built so far and returns the whole format string.
  auto fail = [&](std::string_view why, std::size_t at) {
    Log::Error("Format: " + std::string(why) + " at offset " + std::to_string(at) + " in \"" + std::string(format) +
               "\"");
    return std::string(format);
  };
  std::size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      return fail("unmatched '}'", i);
    }
    if (c != '{') {
      // c is not a brace here, so next lies beyond i and the loop always advances.
      std::size_t next = format.find_first_of("{}", i);
      if (next == std::string_view::npos) next = format.size();
      out.append(format.substr(i, next - i));
      i = next;
      continue;
    }
    // Tested before an item is parsed, so "{{0}}" gives "{0}" as text, while "{{{0}}}" gives the
    // argument inside braces.
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    std::size_t itemStart = i;
    ++i;
    int index = 0;
    if (!ReadNumber(format, i, kMaxIndex, index)) return fail("expected an argument index", i);
    SkipSpaces(format, i);
    int alignment = 0;
    if (i < format.size() && format[i] == ',') {
      ++i;
      SkipSpaces(format, i);
      bool left = i < format.size() && format[i] == '-';
      if (left) ++i;
      if (!ReadNumber(format, i, kMaxAlignment, alignment)) return fail("expected an alignment", i);
      if (left) alignment = -alignment;
      SkipSpaces(format, i);
    }
    std::string_view itemFormat;
    if (i < format.size() && format[i] == ':') {
      // The item format runs to the first brace and has no escapes: in "{0:N0}}" the item ends at
      // the first '}', and the second is then reported as unmatched.
      std::size_t end = format.find_first_of("{}", i + 1);
      if (end == std::string_view::npos || format[end] == '{') return fail("unclosed format item", itemStart);
      itemFormat = format.substr(i + 1, end - i - 1);
      i = end;
    }
    // Also catches stray characters after the index or alignment, as in "{0 x}".
    if (i >= format.size() || format[i] != '}') return fail("unclosed format item", itemStart);
    ++i;
    // Checked before args is indexed; with no arguments, even "{0}" ends here.
    if (static_cast<std::size_t>(index) >= args.size())
      return fail("index " + std::to_string(index) + " out of range (" + std::to_string(args.size()) + " arguments)",
                  itemStart);
    std::string text = args[static_cast<std::size_t>(index)].Render(itemFormat);
    // The sign only picks the side. For "{0,-8}" and "abc", width is 8 and length 3, so five
    // spaces follow the text. Text wider than the field is kept whole, and the test on pad keeps
    // the unsigned subtraction from wrapping.
    std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    std::size_t length = Utf8Length(text);
    std::size_t pad = width > length ? width - length : 0;
    if (alignment > 0) out.append(pad, ' ');
    out += text;
    if (alignment < 0) out.append(pad, ' ');
  }
  return out;
}

}  // namespace text_detail
}  // namespace engine
