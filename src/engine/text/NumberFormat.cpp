// Number formatting on decimal digit strings: exact or shortest digits first, then .NET's layout rules.
#include "engine/text/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Formats floating-point numbers and integers from a spec that is empty, standard ("N2") or custom
// ("#,##0.00"). A number is first turned into a Digits value, a decimal string with a scale, then
// rounded by RoundDigits and laid out by one of the Append functions or by EmitSection. Rounding
// comes before layout because a carry can change the scale, and with it the number of integer
// digits or the exponent. FormatFloating and FormatInteger choose the route; a standard spec they
// cannot honour is logged and replaced by the default text.
constexpr int kMaxPrecision = 999;
// The two digit counts serve twice: as the least width before default text turns scientific, and
// as the precision a value is cut to before a custom format.
constexpr int kDoubleGeneralDigits = 15;
constexpr int kFloatGeneralDigits = 7;
constexpr std::string_view kPermille = "\xE2\x80\xB0";  // U+2030
constexpr std::string_view kCurrency = "\xC2\xA4";      // U+00A4, the invariant currency sign

// value = 0.d1d2d3... × 10^scale; `digits` has no leading or trailing zeros and is empty for zero.
struct Digits {
  // For example, 123.45 is "12345" with scale 3, and 0.05 is "5" with scale -1. Zero keeps scale
  // 0, which the layout functions rely on to print a single "0".
  bool negative = false;
  std::string digits;
  int scale = 0;

  bool IsZero() const { return digits.empty(); }
};

void TrimTrailingZeros(Digits& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.scale = 0;
}

// Reads to_chars scientific output "d.ddde+XX".
Digits FromScientific(std::string_view text, bool negative) {
  // "1.2345e+02" gives digits "12345" and exponent 2, hence scale 3, since the implied point
  // stands before the first digit instead of after it. Callers handle zero beforehand, so the
  // first digit is never '0'.
  Digits d;
  d.negative = negative;
  std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') d.digits += text[i];
  int exponent = 0;
  std::string_view exp = text.substr(e + 1);
  // std::from_chars accepts a leading '-' but not a '+'.
  if (!exp.empty() && exp[0] == '+') exp.remove_prefix(1);
  std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
  d.scale = exponent + 1;
  TrimTrailingZeros(d);
  return d;
}

// Every decimal digit of a finite double (binary fractions always end in decimal).
Digits ExactDigits(double value) {
  // signbit also sees the sign of -0.0, which a comparison with zero would miss.
  bool negative = std::signbit(value);
  double a = std::fabs(value);
  if (a == 0) return Digits{negative, {}, 0};
  int exp2 = 0;
  std::frexp(a, &exp2);
  // a = M × 2^k with M < 2^53: an integer of at most 309 digits when k >= 0, otherwise M × 5^-k has at
  // most 17 + 0.7·(-k) digits. Asking for that many prints the value exactly, with no rounding.
  int k = exp2 - 53;
  // For 1.0, frexp gives exp2 = 1, so k = -52 and 18 + 37 = 55 digits are requested. The surplus
  // comes out as zeros, which FromScientific trims.
  int significant = k >= 0 ? 310 : 18 + static_cast<int>(std::ceil(0.69897000433601886 * -k));
  // No double needs more than 767 significant digits, so the cap loses nothing, and it leaves room
  // in buf for the point and the exponent.
  if (significant > 780) significant = 780;
  char buf[800];
  auto result = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, significant - 1);
  return FromScientific(std::string_view(buf, static_cast<std::size_t>(result.ptr - buf)), negative);
}

// Uses the fewest digits that read back to the same value of type F. The type matters: 0.1f gives
// just "1" here, whereas widening it to double first would bring out the digits of its binary
// error.
template <typename F>
Digits ShortestDigits(F value) {
  bool negative = std::signbit(value);
  F a = std::fabs(value);
  if (a == 0) return Digits{negative, {}, 0};
  char buf[64];
  auto result = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
  return FromScientific(std::string_view(buf, static_cast<std::size_t>(result.ptr - buf)), negative);
}

Digits IntegerDigits(text_detail::IntegerValue v) {
  Digits d;
  d.negative = v.negative;
  if (v.magnitude == 0) return d;
  char buf[32];
  auto result = std::to_chars(buf, buf + sizeof buf, v.magnitude);
  d.digits.assign(buf, result.ptr);
  // Must be taken before trimming: 1200 has scale 4 and then shrinks to digits "12".
  d.scale = static_cast<int>(d.digits.size());
  TrimTrailingZeros(d);
  return d;
}

// Keeps `keep` significant digits, rounding half away from zero; keep <= 0 may round to zero or up to 10^scale.
void RoundDigits(Digits& d, int keep) {
  if (d.IsZero()) return;
  // The first dropped place lies above the leading digit, so the value is below half a unit and
  // becomes zero. With keep == 0 the leading digit itself decides: 0.5 with no decimals has digits
  // "5" and scale 0, and turns into "1" with scale 1.
  if (keep < 0) {
    d.digits.clear();
    d.scale = 0;
    return;
  }
  if (static_cast<int>(d.digits.size()) <= keep) return;
  // One digit is enough to round half away from zero, whatever follows it.
  bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  // Nines that carry become trailing zeros, which are not stored, so they are simply removed:
  // "1299" kept to 3 gives "129", then "12", then "13". If all are nines, the carry makes a new
  // leading digit: "9996" with scale 1 kept to 3 becomes "1" with scale 2, which is 10.
  if (up) {
    while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
    if (d.digits.empty()) {
      d.digits = "1";
      ++d.scale;
    } else {
      ++d.digits.back();
    }
  }
  TrimTrailingZeros(d);
}

// Positions outside the stored digits read as '0'. This supplies the trimmed trailing zeros and,
// through negative indexes, the zeros between the point and the first digit of a small number.
char DigitAt(const Digits& d, int index) {
  return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)] : '0';
}

// minDigits pads with zeros and never truncates: exponent 5 with 3 digits and plusSign gives
// "E+005".
void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool plusSign) {
  out += letter;
  if (exponent < 0) {
    out += '-';
    exponent = -exponent;
  } else if (plusSign) {
    out += '+';
  }
  std::string digits = std::to_string(exponent);
  if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
  out += digits;
}

// Integer part (grouped by 3 if asked) and exactly `decimals` fraction digits.
void AppendFixed(std::string& out, const Digits& d, int decimals, bool grouping) {
  if (d.scale > 0) {
    for (int i = 0; i < d.scale; ++i) {
      // A comma goes before a digit when the count of integer digits still to write is a multiple
      // of 3; i > 0 prevents one at the front.
      if (grouping && i > 0 && (d.scale - i) % 3 == 0) out += ',';
      out += DigitAt(d, i);
    }
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += '.';
    // For 0.05 with two decimals, scale is -1, so the indexes are -1 and 0, giving "05" after the
    // point.
    for (int i = 0; i < decimals; ++i) out += DigitAt(d, d.scale + i);
  }
}

// .NET "G" layout: plain digits unless the decimal point would sit past maxDigits or before 0.0001.
void AppendGeneral(std::string& out, const Digits& d, int maxDigits, char expLetter) {
  int pos = d.scale;
  bool scientific = false;
  // 0.0001 has scale -3 and stays plain; 0.00001 has scale -4 and becomes "1E-05". In scientific
  // form pos is set to 1 so that a single digit precedes the point.
  if (pos > maxDigits || pos < -3) {
    pos = 1;
    scientific = true;
  }
  std::size_t i = 0;
  if (pos > 0) {
    do {
      // Fills with zeros once the stored digits run out, so "12" with scale 4 prints 1200.
      out += i < d.digits.size() ? d.digits[i++] : '0';
    } while (--pos > 0);
  } else {
    out += '0';
  }
  if (i < d.digits.size() || pos < 0) {
    out += '.';
    for (; pos < 0; ++pos) out += '0';
    out.append(d.digits, i);
  }
  if (scientific) AppendExponent(out, d.scale - 1, expLetter, 2, true);
}

void AppendScientific(std::string& out, const Digits& d, int decimals, char expLetter) {
  out += DigitAt(d, 0);
  if (decimals > 0) {
    out += '.';
    for (int i = 1; i <= decimals; ++i) out += DigitAt(d, i);
  }
  // Zero has scale 0, which would otherwise give exponent -1.
  AppendExponent(out, d.IsZero() ? 0 : d.scale - 1, expLetter, 3, true);
}

std::string Shortest(const Digits& d, int generalDigits) {
  std::string out;
  if (d.negative) out += '-';
  // Widened to the digit count so that a value whose own digits fill the integer part stays plain:
  // 1234567890123456.0 has 16 digits and prints in full, while 1e15 has one digit and scale 16,
  // above 15, and prints "1E+15".
  int maxDigits = static_cast<int>(d.digits.size());
  if (maxDigits < generalDigits) maxDigits = generalDigits;
  AppendGeneral(out, d, maxDigits, 'E');
  return out;
}

// ---- Standard formats ----

struct StandardSpec {
  bool isStandard = false;
  char letter = 0;     // upper-case
  bool lower = false;  // letter was lower case (lower-case exponent / hex digits)
  int precision = -1;  // -1 when absent
};

// A standard format is one letter and at most nine digits; anything else is custom.
bool ParseStandard(std::string_view spec, StandardSpec& out) {
  if (spec.empty()) return false;
  char c = spec[0];
  bool upper = c >= 'A' && c <= 'Z';
  bool lower = c >= 'a' && c <= 'z';
  if (!upper && !lower) return false;
  // Nine digits keep precision within int; the stricter limit of kMaxPrecision is left to the
  // callers, which log it.
  if (spec.size() > 10) return false;
  int precision = -1;
  for (std::size_t i = 1; i < spec.size(); ++i) {
    if (spec[i] < '0' || spec[i] > '9') return false;
    precision = (precision < 0 ? 0 : precision) * 10 + (spec[i] - '0');
  }
  // out is written only on success. An unknown letter such as "Z" still counts as standard here
  // and is reported later, whereas "00" or "yyyy" goes to the custom path.
  out.isStandard = true;
  out.letter = upper ? c : static_cast<char>(c - 32);
  out.lower = lower;
  out.precision = precision;
  return true;
}

// Fixed-point family (F, N, P, C) and E on an exact digit string; false for letters this layer lacks.
bool FormatFromDigits(Digits d, const StandardSpec& s, std::string& out) {
  int p = s.precision;
  switch (s.letter) {
    case 'F':
    case 'N': {
      if (p < 0) p = 2;
      RoundDigits(d, d.scale + p);
      if (d.negative) out += '-';
      AppendFixed(out, d, p, s.letter == 'N');
      return true;
    }
    case 'P': {
      if (p < 0) p = 2;
      // Adding 2 to scale multiplies by 100: 0.1234 goes from scale 0 to 2 and prints "12.34 %".
      // Zero is left out because a scale of 2 would print it as "00".
      if (!d.IsZero()) d.scale += 2;
      RoundDigits(d, d.scale + p);
      if (d.negative) out += '-';
      AppendFixed(out, d, p, true);
      out += " %";
      return true;
    }
    case 'C': {
      if (p < 0) p = 2;
      RoundDigits(d, d.scale + p);
      if (d.negative) out += '(';
      out += kCurrency;
      AppendFixed(out, d, p, true);
      if (d.negative) out += ')';
      return true;
    }
    case 'E': {
      if (p < 0) p = 6;
      // One digit before the point plus p after it: 1234.5 with E2 keeps "123" and prints
      // "1.23E+003".
      RoundDigits(d, p + 1);
      if (d.negative) out += '-';
      AppendScientific(out, d, p, s.lower ? 'e' : 'E');
      return true;
    }
    default: return false;
  }
}

// ---- Custom formats ----

struct CustomLayout {
  // For "#,##0.00" this layout holds intCount 4, fracCount 2, minInt 1, minFrac 2 and grouping on.
  int intCount = 0;   // digit placeholders before the decimal point
  int fracCount = 0;  // digit placeholders after it
  int minInt = 0;     // integer digits forced by '0' placeholders
  int minFrac = 0;    // fraction digits forced by '0' placeholders
  bool grouping = false;
  int scaleAdjust = 0;  // powers of ten from '%', '‰' and scaling commas
  bool scientific = false;
};

// Splits on ';' outside quotes and escapes. At most three sections are meaningful.
std::vector<std::string_view> SplitSections(std::string_view format) {
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      std::size_t end = format.find(c, i + 1);
      // An unclosed quote runs to the end of the format, so a later ';' is part of the quoted
      // text. AnalyzeSection and EmitSection treat quotes the same way, and the three must agree.
      i = end == std::string_view::npos ? format.size() : end;
    } else if (c == ';') {
      sections.push_back(format.substr(start, i - start));
      start = i + 1;
    }
  }
  // Always adds the last piece, so the result has at least one section, and a format ending in ';'
  // gets an empty last one.
  sections.push_back(format.substr(start < format.size() ? start : format.size()));
  return sections;
}

// Length of an exponent marker ("E+00", "e0", "E-000") at `i`, or 0 when the 'E' is plain text.
std::size_t ExponentLength(std::string_view s, std::size_t i, int* zeros = nullptr, bool* plus = nullptr) {
  std::size_t j = i + 1;
  bool hasPlus = false;
  if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
    hasPlus = s[j] == '+';
    ++j;
  }
  std::size_t firstZero = j;
  while (j < s.size() && s[j] == '0') ++j;
  if (j == firstZero) return 0;
  if (zeros) *zeros = static_cast<int>(j - firstZero);
  if (plus) *plus = hasPlus;
  return j - i;
}

CustomLayout AnalyzeSection(std::string_view s) {
  CustomLayout layout;
  int digitCount = 0;
  int decimalPos = -1;
  int firstZero = -1;
  int lastZero = -1;
  int thousandPos = -1;
  int thousandCount = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    switch (c) {
      case '#': ++digitCount; break;
      case '0':
        // Placeholders are numbered from 0 across the point. The first '0' forces all integer
        // places to its right, so "0##" has minInt 3; the last '0' does the same for the fraction
        // places up to it.
        if (firstZero < 0) firstZero = digitCount;
        lastZero = digitCount;
        ++digitCount;
        break;
      case '.':
        if (decimalPos < 0) decimalPos = digitCount;
        break;
      case ',':
        // A comma run right before the point (or the end) scales by 1000 each; one between digits groups.
        if (digitCount > 0 && decimalPos < 0) {
          if (thousandPos >= 0) {
            if (thousandPos == digitCount) {
              ++thousandCount;
              break;
            }
            layout.grouping = true;
          }
          thousandPos = digitCount;
          thousandCount = 1;
        }
        break;
      case '%': layout.scaleAdjust += 2; break;
      case '\\': ++i; break;
      case '\'':
      case '"': {
        std::size_t end = s.find(c, i + 1);
        i = end == std::string_view::npos ? s.size() : end;
        break;
      }
      case 'E':
      case 'e': {
        std::size_t len = ExponentLength(s, i);
        if (len > 0) {
          layout.scientific = true;
          // Skips the marker so that its zeros are not counted as digit placeholders.
          i += len - 1;
        }
        break;
      }
      default:
        if (s.substr(i, kPermille.size()) == kPermille) {
          layout.scaleAdjust += 3;
          i += kPermille.size() - 1;
        }
        break;
    }
  }
  if (decimalPos < 0) decimalPos = digitCount;
  if (thousandPos >= 0) {
    // "0,,0" has its run at position 1 and the point at 2, so it groups. "0,," has both at 1 with
    // two commas, so scaleAdjust is -6 and 12345678 prints as "12".
    if (thousandPos == decimalPos) layout.scaleAdjust -= 3 * thousandCount;
    else layout.grouping = true;
  }
  layout.intCount = decimalPos;
  layout.fracCount = digitCount - decimalPos;
  layout.minInt = firstZero >= 0 && firstZero < decimalPos ? decimalPos - firstZero : 0;
  layout.minFrac = lastZero >= decimalPos ? lastZero - decimalPos + 1 : 0;
  return layout;
}

std::string EmitSection(std::string_view s, const CustomLayout& layout, const Digits& d, bool sign) {
  // Integer digits (with the exponent taken out in scientific mode) and fraction digits.
  int intScale = layout.scientific ? layout.intCount : (d.scale > 0 ? d.scale : 0);
  // The mantissa takes intCount digits, and the exponent makes up the rest: 1234 under "0.00E+00"
  // has scale 4 and intCount 1, so the exponent is 3 and the text "1.23E+03".
  int exponent = layout.scientific && !d.IsZero() ? d.scale - layout.intCount : 0;
  int fracStart = layout.scientific ? layout.intCount : d.scale;
  std::string intDigits;
  for (int i = 0; i < intScale; ++i) intDigits += DigitAt(d, i);
  if (layout.scientific) {
    // Leading zeros of a short mantissa are not digits of the number.
    std::size_t nonZero = intDigits.find_first_not_of('0');
    intDigits.erase(0, nonZero == std::string::npos ? intDigits.size() : nonZero);
  }
  // Adds the zeros forced by '0' placeholders: 5 under "000" becomes "005".
  if (static_cast<int>(intDigits.size()) < layout.minInt)
    intDigits.insert(0, static_cast<std::size_t>(layout.minInt) - intDigits.size(), '0');
  std::string fracDigits;
  for (int i = 0; i < layout.fracCount; ++i) fracDigits += DigitAt(d, fracStart + i);
  while (static_cast<int>(fracDigits.size()) > layout.minFrac && fracDigits.back() == '0') fracDigits.pop_back();

  std::string out;
  if (sign) out += '-';
  const int total = static_cast<int>(intDigits.size());
  // Separators depend on the digit's distance from the right end, not on where the commas stood in
  // the format, so surplus digits are grouped too.
  auto emitInt = [&](int index) {
    out += intDigits[static_cast<std::size_t>(index)];
    int remaining = total - 1 - index;
    if (layout.grouping && remaining > 0 && remaining % 3 == 0) out += ',';
  };
  int intSeen = 0;
  int fracSeen = 0;
  bool afterPoint = false;
  bool pointDone = false;
  bool exponentDone = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    switch (c) {
      case '#':
      case '0':
        if (!afterPoint) {
          int k = intSeen++;
          int fromRight = layout.intCount - 1 - k;
          // The first placeholder also writes the digits that have no placeholder of their own:
          // 12345 under "00-0" has total 5 and intCount 3, so it writes "123", and the rest gives
          // "1234-5".
          if (k == 0 && total > layout.intCount) {
            for (int j = 0; j <= total - layout.intCount; ++j) emitInt(j);
          } else if (fromRight < total) {
            emitInt(total - 1 - fromRight);
          }
        } else {
          int k = fracSeen++;
          if (k < static_cast<int>(fracDigits.size())) out += fracDigits[static_cast<std::size_t>(k)];
        }
        break;
      case '.':
        if (!pointDone) {
          pointDone = true;
          afterPoint = true;
          // With no integer placeholders the integer digits still have to appear somewhere.
          if (layout.intCount == 0)
            for (int j = 0; j < total; ++j) emitInt(j);
          // The point is left out when the optional fraction digits have all been trimmed: 5 under
          // "0.##" prints "5".
          if (!fracDigits.empty()) out += '.';
        }
        break;
      // Commas were already interpreted by AnalyzeSection; emitInt writes the actual separators.
      case ',': break;
      case '%': out += '%'; break;
      case '\\':
        if (i + 1 < s.size()) out += s[++i];
        break;
      case '\'':
      case '"': {
        std::size_t end = s.find(c, i + 1);
        std::size_t stop = end == std::string_view::npos ? s.size() : end;
        out.append(s.substr(i + 1, stop - i - 1));
        i = stop;
        break;
      }
      case 'E':
      case 'e': {
        int zeros = 0;
        bool plus = false;
        std::size_t len = ExponentLength(s, i, &zeros, &plus);
        if (len == 0) {
          out += c;
          break;
        }
        i += len - 1;
        // Only the first exponent marker prints the exponent; later ones are consumed without
        // output.
        if (!exponentDone) {
          exponentDone = true;
          afterPoint = true;  // placeholders after the exponent would otherwise be read as integer digits
          AppendExponent(out, exponent, c, zeros, plus);
        }
        break;
      }
      // Copies literal text byte by byte, which also carries UTF-8 sequences such as the per-mille
      // sign through intact.
      default: out += c; break;
    }
  }
  return out;
}

std::string FormatCustom(const Digits& value, std::string_view format) {
  std::vector<std::string_view> sections = SplitSections(format);
  // A missing or empty section falls back to the first one.
  auto pick = [&](std::size_t wanted) -> std::size_t {
    return wanted < sections.size() && !sections[wanted].empty() ? wanted : 0;
  };
  std::size_t section = value.IsZero() ? pick(2) : value.negative ? pick(1) : 0;
  for (;;) {
    CustomLayout layout = AnalyzeSection(sections[section]);
    // Each pass starts again from value, since another section can have a different scale and
    // number of decimals.
    Digits d = value;
    if (!d.IsZero()) {
      d.scale += layout.scaleAdjust;
      // Must precede EmitSection, which derives the exponent from the rounded scale: 9.99 under
      // "0.0E+0" rounds to "1" with scale 2 and prints "1.0E+1".
      RoundDigits(d, layout.scientific ? layout.intCount + layout.fracCount : d.scale + layout.fracCount);
      // A value that rounds to zero is formatted by the zero section when there is one.
      if (d.IsZero()) {
        std::size_t zeroSection = pick(2);
        // With "0;(0);zero", -0.3 starts in section 1, rounds to zero and moves to section 2.
        // pick(2) gives the same answer on the second pass, so the loop cannot switch again.
        if (zeroSection != section) {
          section = zeroSection;
          continue;
        }
      }
    }
    // Only the first section adds a sign; the negative section writes its own. "-0" is not shown.
    bool sign = d.negative && section == 0 && !d.IsZero();
    return EmitSection(sections[section], layout, d, sign);
  }
}

void LogBadFormat(std::string_view spec, std::string_view why) {
  Log::Error("FormatNumber: " + std::string(why) + " \"" + std::string(spec) + "\", using the default text");
}

template <typename F>
std::string FormatFloating(F value, std::string_view spec) {
  constexpr bool kIsFloat = std::is_same_v<F, float>;
  constexpr int kGeneralDigits = kIsFloat ? kFloatGeneralDigits : kDoubleGeneralDigits;
  // NaN and infinities must leave here, because the digit extraction below needs a finite value.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  StandardSpec s;
  if (!ParseStandard(spec, s)) {
    if (spec.empty()) return Shortest(ShortestDigits(value), kGeneralDigits);
    Digits d = ExactDigits(static_cast<double>(value));
    // Rounding to 7 or 15 digits first hides binary error. The double 2.675 is really 2.67499...,
    // yet "0.00" gives "2.68" because it becomes 2.675 at this step; "F2" works on the exact
    // digits and gives "2.67".
    RoundDigits(d, kGeneralDigits);
    return FormatCustom(d, spec);
  }
  if (s.precision > kMaxPrecision) {
    LogBadFormat(spec, "precision above 999 in");
    return Shortest(ShortestDigits(value), kGeneralDigits);
  }
  // R ignores its precision, and G treats an absent or zero precision as a request for the
  // shortest text.
  if (s.letter == 'R' || (s.letter == 'G' && s.precision <= 0)) {
    std::string out = Shortest(ShortestDigits(value), kGeneralDigits);
    if (s.lower)
      for (char& c : out)
        if (c == 'E') c = 'e';
    return out;
  }
  Digits d = ExactDigits(static_cast<double>(value));
  std::string out;
  if (s.letter == 'G') {
    RoundDigits(d, s.precision);
    if (d.negative) out += '-';
    AppendGeneral(out, d, s.precision, s.lower ? 'e' : 'E');
    return out;
  }
  // FormatFromDigits leaves out untouched when it returns false, and the default text is returned
  // instead.
  if (FormatFromDigits(d, s, out)) return out;
  LogBadFormat(spec,
               s.letter == 'D' || s.letter == 'X' ? "integer-only format for a floating value" : "unknown format");
  return Shortest(ShortestDigits(value), kGeneralDigits);
}

std::string PlainInteger(text_detail::IntegerValue v) {
  char buf[32];
  char* p = buf;
  if (v.negative) *p++ = '-';
  auto result = std::to_chars(p, buf + sizeof buf, v.magnitude);
  return std::string(buf, result.ptr);
}

}  // namespace

namespace text_detail {

std::string FormatInteger(IntegerValue v, std::string_view spec) {
  if (spec.empty()) return PlainInteger(v);
  StandardSpec s;
  if (!ParseStandard(spec, s)) return FormatCustom(IntegerDigits(v), spec);
  if (s.precision > kMaxPrecision) {
    LogBadFormat(spec, "precision above 999 in");
    return PlainInteger(v);
  }
  std::string out;
  switch (s.letter) {
    case 'R': return PlainInteger(v);
    case 'G': {
      if (s.precision <= 0) return PlainInteger(v);
      Digits d = IntegerDigits(v);
      RoundDigits(d, s.precision);
      if (d.negative) out += '-';
      // The precision also limits the plain form: 1234 with G2 rounds to "12" with scale 4, above
      // 2, and prints "1.2E+03".
      AppendGeneral(out, d, s.precision, s.lower ? 'e' : 'E');
      return out;
    }
    case 'D': {
      char buf[32];
      auto result = std::to_chars(buf, buf + sizeof buf, v.magnitude);
      std::string_view digits(buf, static_cast<std::size_t>(result.ptr - buf));
      if (v.negative) out += '-';
      // Precision counts digits without the sign, so -5 with D3 gives "-005".
      if (static_cast<int>(digits.size()) < s.precision)
        out.append(static_cast<std::size_t>(s.precision) - digits.size(), '0');
      out += digits;
      return out;
    }
    case 'X': {
      // Hex shows a negative value in two's complement at the width given by bits: -1 with 8 bits
      // becomes all ones masked to "FF". Width 64 is handled apart because shifting a 64-bit value
      // by 64 is undefined.
      std::uint64_t mask = v.bits >= 64 ? ~0ULL : (1ULL << v.bits) - 1;
      std::uint64_t bits = (v.negative ? 0 - v.magnitude : v.magnitude) & mask;
      char buf[32];
      auto result = std::to_chars(buf, buf + sizeof buf, bits, 16);
      std::string digits(buf, result.ptr);
      if (!s.lower)
        for (char& c : digits)
          if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 32);
      if (static_cast<int>(digits.size()) < s.precision)
        out.append(static_cast<std::size_t>(s.precision) - digits.size(), '0');
      out += digits;
      return out;
    }
    default:
      if (FormatFromDigits(IntegerDigits(v), s, out)) return out;
      LogBadFormat(spec, "unknown format");
      return PlainInteger(v);
  }
}

}  // namespace text_detail

// An empty spec selects the shortest text that reads back to the same value; the float overload
// keeps its own type so that float precision decides the digits.
std::string ToString(float value) { return FormatFloating(value, {}); }
std::string ToString(double value) { return FormatFloating(value, {}); }
std::string ToString(bool value) { return value ? "True" : "False"; }

std::string FormatNumber(double value, std::string_view spec) { return FormatFloating(value, spec); }
std::string FormatNumber(float value, std::string_view spec) { return FormatFloating(value, spec); }

}  // namespace engine
