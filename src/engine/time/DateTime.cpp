// DateTime calendar math, saturating arithmetic, invariant-culture formatting and parsing.
#include "engine/time/DateTime.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Log.h"
#include "engine/time/Clocks.h"

namespace engine {
namespace {

// Running totals of days before each month: entry m - 1 is the offset of month m's first day, and
// entry 12 is the whole year. A month's length is the difference of two neighbours, so months must
// be 1..12 before they index these tables.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;
// 2^63 is exact as a double, while INT64_MAX is not, so range tests before a cast to int64 compare
// against this value.
constexpr double kTwoPow63 = 9223372036854775808.0;

// Indexed by the numeric value of DayOfWeek, so Sunday must stay first here and in the
// abbreviations; MatchName returns the same index when parsing.
constexpr const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kDayAbbrev[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthAbbrev[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool LeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Does no range check of its own: month has to be 1..12, or the table is read outside its bounds.
int MonthLength(int year, int month) {
  const int* table = LeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return table[month] - table[month - 1];
}

// The order of the tests matters: MonthLength runs last, once the short-circuit has proved the
// month valid.
bool ValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= MonthLength(year, month);
}

// Second 60 and hour 24 are both rejected, so neither a leap second nor "24:00" can be
// represented.
bool ValidTime(int hour, int minute, int second) {
  return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

// Ticks at midnight of a valid date.
std::int64_t DateToTicks(int year, int month, int day) {
  // Example: 2000-03-01 has y = 1999, giving 729635 + 499 - 19 + 4 leap-adjusted days, plus 60 for
  // January and February of a leap year, which is day 730179 counted from 0001-01-01 as day 0.
  const int* table = LeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  std::int64_t y = year - 1;
  std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
  return days * TimeSpan::kTicksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second) {
  return (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::kTicksPerSecond;
}

// Calendar parts as people write them: month, day and dayOfYear all count from 1.
struct CivilDate {
  int year, month, day, dayOfYear;
};

// Inverse of DateToTicks, for ticks that are not negative. It peels off 400-, 100-, 4- and 1-year
// blocks, leaving n as the zero-based day within the year.
CivilDate SplitDate(std::int64_t ticks) {
  int n = static_cast<int>(ticks / TimeSpan::kTicksPerDay);
  int y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  int y100 = n / kDaysPer100Years;
  // Without this cap and the one for y1, the last day of a cycle would land in the next year.
  // 2000-12-31 leaves n = 146096, and 146096 / 36524 is 4; capped to 3, it goes on to y4 = 24,
  // then y1 = 4 capped to 3, n = 365, and so year 2000, day 366.
  if (y100 == 4) y100 = 3;  // Dec 31 of a 400th year
  n -= y100 * kDaysPer100Years;
  int y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  int y1 = n / 365;
  if (y1 == 4) y1 = 3;  // Dec 31 of a leap year
  n -= y1 * 365;
  CivilDate d{};
  d.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  d.dayOfYear = n + 1;
  const int* table = LeapYear(d.year) ? kDaysToMonth366 : kDaysToMonth365;
  // The scan always stops by month 12, because n is below the year's length held in table[12].
  int m = 1;
  while (n >= table[m]) ++m;
  d.month = m;
  d.day = n - table[m - 1] + 1;
  return d;
}

// Shared exit for arithmetic that leaves the supported range: it warns and returns the nearer end,
// keeping the caller's kind.
DateTime SaturatedDate(bool high, DateTimeKind kind) {
  Log::Warning(high ? "DateTime: arithmetic past MaxValue, saturated at MaxValue"
                    : "DateTime: arithmetic before MinValue, saturated at MinValue");
  return DateTime::SpecifyKind(high ? DateTime::MaxValue() : DateTime::MinValue(), kind);
}

// Silent counterpart of SaturatedDate, used where a zone offset pushes a value near either end
// slightly out of range.
std::int64_t ClampTicks(std::int64_t ticks) {
  return ticks < 0 ? 0 : ticks > DateTime::kMaxTicks ? DateTime::kMaxTicks : ticks;
}

// minDigits is a minimum, padded with zeros, and not a limit: 5 with two digits gives "05", while
// 15 with one digit still gives "15".
void AppendNumber(std::string& out, std::int64_t value, int minDigits) {
  char buf[32];
  int n = std::snprintf(buf, sizeof buf, "%0*lld", minDigits, static_cast<long long>(value));
  out.append(buf, static_cast<std::size_t>(n));
}

// "+hh:mm" / "-hh:mm" (hours only when `withMinutes` is false, padded to `hourDigits`).
void AppendOffset(std::string& out, TimeSpan offset, int hourDigits, bool withMinutes) {
  std::int64_t minutes = offset.Ticks() / TimeSpan::kTicksPerMinute;
  // The sign is taken from the total minutes before they are split. For -00:30 the hour part is 0,
  // so a sign read from the hours would be lost.
  out += minutes < 0 ? '-' : '+';
  if (minutes < 0) minutes = -minutes;
  AppendNumber(out, minutes / 60, hourDigits);
  if (withMinutes) {
    out += ':';
    AppendNumber(out, minutes % 60, 2);
  }
}

// ---- Format tokens, shared by ToString(format) and TryParseExact ----

struct Token {
  // A token is either a run of one format letter, with its length in count, or literal text, where
  // count has no meaning.
  char field = 0;  // 0 for literal text
  int count = 0;
  std::string literal;
};

// Case matters: 'T', 'D' and 'Z' are not fields and pass through as literal text, whereas 't', 'd'
// and 'z' are fields.
bool IsField(char c) {
  switch (c) {
    case 'd':
    case 'f':
    case 'F':
    case 'g':
    case 'h':
    case 'H':
    case 'K':
    case 'm':
    case 'M':
    case 's':
    case 't':
    case 'y':
    case 'z': return true;
    default: return false;
  }
}

// Neighbouring literal pieces merge into one token. ParseTokens depends on this shape: it treats a
// '.' before an F field as optional only when the '.' is the whole literal.
void AddLiteral(std::vector<Token>& tokens, std::string_view text) {
  if (!tokens.empty() && tokens.back().field == 0) {
    tokens.back().literal.append(text);
  } else {
    Token t;
    t.literal = std::string(text);
    tokens.push_back(std::move(t));
  }
}

// Splits a format into tokens. On a malformed format it sets error and returns false through the
// comma expression, and tokens may then hold a partial list that must not be used.
bool Tokenize(std::string_view format, std::vector<Token>& tokens, std::string& error) {
  std::size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    if (IsField(c)) {
      std::size_t run = 1;
      while (i + run < format.size() && format[i + run] == c) ++run;
      // One second is 10^7 ticks, so seven digits already show a single tick.
      if ((c == 'f' || c == 'F') && run > 7) return error = "more than 7 fraction digits", false;
      tokens.push_back(Token{c, static_cast<int>(run), {}});
      i += run;
    } else if (c == '\'' || c == '"') {
      std::size_t end = format.find(c, i + 1);
      if (end == std::string_view::npos) return error = "unclosed quote", false;
      // Quoted text is copied as it stands, with no escapes inside the quotes. Empty quotes still
      // add a token.
      AddLiteral(tokens, format.substr(i + 1, end - i - 1));
      i = end + 1;
    } else if (c == '\\') {
      if (i + 1 >= format.size()) return error = "trailing '\\'", false;
      AddLiteral(tokens, format.substr(i + 1, 1));
      i += 2;
    } else if (c == '%') {
      // "%d" is the single specifier d (one character only), so one-letter custom formats can be written.
      if (i + 1 >= format.size() || format[i + 1] == '%') return error = "misplaced '%'", false;
      char next = format[i + 1];
      if (IsField(next)) {
        // Only one letter belongs to the '%', so "%dd" yields two separate one-digit day fields,
        // not "dd".
        tokens.push_back(Token{next, 1, {}});
      } else {
        AddLiteral(tokens, format.substr(i + 1, 1));
      }
      i += 2;
    } else {
      // ':' and '/' are the invariant time and date separators, i.e. themselves.
      AddLiteral(tokens, format.substr(i, 1));
      ++i;
    }
  }
  return true;
}

// Expands a one-letter standard format; `value` may be converted (U prints UTC).
std::string_view StandardPattern(char letter, DateTime& value) {
  // The patterns are string literals, so the returned view stays valid after the call. An empty
  // result means the letter is unknown, and both callers test for that.
  switch (letter) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'M':
    case 'm': return "MMMM dd";
    case 'o':
    case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    // R and u describe UTC but, as in .NET, do not convert: callers pass a UTC value.
    case 'R':
    // The quotes around GMT are needed: unquoted, its 'M' would be read as a month field.
    case 'r': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    // The conversion changes the caller's value, so it has to happen before the tokens are
    // formatted. TryParseExact passes a scratch value, which leaves its parse unaffected.
    case 'U': value = value.ToUniversalTime(); return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'Y':
    case 'y': return "yyyy MMMM";
    default: return {};
  }
}

// Offset printed by z/zz/zzz/K: zero for UTC values, the local zone's offset otherwise.
TimeSpan OffsetFor(DateTime value) {
  // Unspecified values take the same path as Local ones: both are read as wall-clock time in the
  // local zone.
  if (value.Kind() == DateTimeKind::Utc) return TimeSpan::Zero();
  return Clocks::LocalOffsetAt(value);
}

// Splits the value once, then appends the text of each token in order. The tokens must come from a
// successful Tokenize.
std::string FormatTokens(DateTime value, const std::vector<Token>& tokens) {
  std::string out;
  CivilDate date = SplitDate(value.Ticks());
  std::int64_t timeTicks = value.Ticks() % TimeSpan::kTicksPerDay;
  int hour = static_cast<int>(timeTicks / TimeSpan::kTicksPerHour);
  int minute = static_cast<int>(timeTicks / TimeSpan::kTicksPerMinute % 60);
  int second = static_cast<int>(timeTicks / TimeSpan::kTicksPerSecond % 60);
  std::int64_t fraction = timeTicks % TimeSpan::kTicksPerSecond;
  for (const Token& t : tokens) {
    // Longer runs of h, H, m or s count as two, so "HHHH" prints the same as "HH".
    int twoMax = t.count > 2 ? 2 : t.count;
    switch (t.field) {
      case 0: out += t.literal; break;
      case 'd':
        // One or two letters print the day number, three the short weekday name, four or more the
        // full one. Months follow the same scheme.
        if (t.count <= 2) AppendNumber(out, date.day, t.count);
        else out += (t.count == 3 ? kDayAbbrev : kDayNames)[static_cast<int>(value.DayOfWeek())];
        break;
      case 'M':
        if (t.count <= 2) AppendNumber(out, date.month, t.count);
        else out += (t.count == 3 ? kMonthAbbrev : kMonthNames)[date.month - 1];
        break;
      case 'y':
        // For 2005, "yy" prints "05" and "y" prints "5"; three or more letters print the whole
        // year, zero-padded to the run length.
        if (t.count <= 2) AppendNumber(out, date.year % 100, t.count);
        else AppendNumber(out, date.year, t.count);
        break;
      // Hours 0 and 12 both show as 12, and 13 shows as 1.
      case 'h': AppendNumber(out, hour % 12 == 0 ? 12 : hour % 12, twoMax); break;
      case 'H': AppendNumber(out, hour, twoMax); break;
      case 'm': AppendNumber(out, minute, twoMax); break;
      case 's': AppendNumber(out, second, twoMax); break;
      case 'f':
      case 'F': {
        std::int64_t digits = fraction;
        // Cuts the seven-digit tick fraction to the requested digits without rounding: 1234567
        // with "fff" leaves 123.
        for (int i = t.count; i < 7; ++i) digits /= 10;
        int count = t.count;
        if (t.field == 'F') {
          // F drops trailing zeros, and count shrinks with them so that leading zeros survive:
          // fraction 0500000 with "FFF" becomes 050, then 05 with count 2, and prints "05".
          while (count > 0 && digits % 10 == 0) {
            digits /= 10;
            --count;
          }
          // An all-zero F field also drops the decimal point in front of it.
          if (count == 0) {
            // Only a '.' that is the last character written so far is removed, so "ss.FFF" on a
            // whole second prints just the seconds. The break that follows leaves the switch and
            // skips the append below.
            if (!out.empty() && out.back() == '.') out.pop_back();
            break;
          }
        }
        AppendNumber(out, digits, count);
        break;
      }
      case 't':
        if (t.count == 1) out += hour < 12 ? 'A' : 'P';
        else out += hour < 12 ? "AM" : "PM";
        break;
      case 'g': out += "A.D."; break;
      case 'K':
        // An Unspecified value prints nothing for K, so the text makes no claim about a zone that
        // is not known.
        if (value.Kind() == DateTimeKind::Utc) out += 'Z';
        else if (value.Kind() == DateTimeKind::Local) AppendOffset(out, OffsetFor(value), 2, true);
        break;
      // Unlike K, z prints an offset for every kind. For two hours ahead of UTC, "z" gives "+2",
      // "zz" gives "+02" and "zzz" gives "+02:00".
      case 'z': AppendOffset(out, OffsetFor(value), t.count == 1 ? 1 : 2, t.count >= 3); break;
      default: break;
    }
  }
  return out;
}

// ---- Parsing ----

struct Cursor {
  // A read position over text it does not own. Copies are cheap, so a copy can serve as a trial
  // read. Every advance is checked first, which keeps pos at or below text.size().
  std::string_view text;
  std::size_t pos = 0;

  bool AtEnd() const { return pos >= text.size(); }
  char Peek() const { return AtEnd() ? '\0' : text[pos]; }
  bool Eat(char c) {
    // Peek returns '\0' at the end of the text, so the AtEnd test keeps Eat('\0') from matching
    // there.
    if (Peek() != c || AtEnd()) return false;
    ++pos;
    return true;
  }
  void SkipSpaces() {
    while (!AtEnd() && text[pos] == ' ') ++pos;
  }
  // Reads minDigits..maxDigits decimal digits; returns how many were read (0 on failure).
  int Digits(int minDigits, int maxDigits, int& value) {
    int count = 0;
    int v = 0;
    while (count < maxDigits && !AtEnd() && text[pos] >= '0' && text[pos] <= '9') {
      v = v * 10 + (text[pos] - '0');
      ++pos;
      ++count;
    }
    // With too few digits, value stays as it was, but pos remains after the digits already read.
    if (count < minDigits) return 0;
    value = v;
    return count;
  }
  // Compares ASCII letters without regard to case and moves pos only on a full match, so
  // alternatives can be tried one after another.
  bool EatInsensitive(std::string_view word) {
    if (text.size() - pos < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      char a = text[pos + i], b = word[i];
      if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 32);
      if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 32);
      if (a != b) return false;
    }
    pos += word.size();
    return true;
  }
};

// Decides the kind of the parsed result: None gives Unspecified, Utc gives Utc, and Offset gives a
// Local value after conversion, even for "+00:00".
enum class Zone { None, Utc, Offset };

struct Fields {
  // -1 marks a date part the text did not supply, which BuildDateTime fills in. Time parts need no
  // marker, as a missing time means midnight.
  int year = -1, month = -1, day = -1;
  int hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;  // ticks
  int meridiem = -1;          // 0 AM, 1 PM
  // Used only to cross-check the finished date; it never selects one.
  int dayOfWeek = -1;
  Zone zone = Zone::None;
  TimeSpan offset;
};

// Fraction digits after a '.', rounded to ticks (digits past the 7th only round).
bool ParseFraction(Cursor& c, int maxDigits, int minDigits, std::int64_t& ticks) {
  std::int64_t value = 0;
  int count = 0;
  bool roundUp = false;
  while (!c.AtEnd() && c.Peek() >= '0' && c.Peek() <= '9' && count < maxDigits) {
    int digit = c.Peek() - '0';
    // Example: ".12345678" gives value 1234567, and its eighth digit 8 rounds that up to 1234568.
    // Later digits are consumed but have no effect.
    if (count < 7) value = value * 10 + digit;
    else if (count == 7) roundUp = digit >= 5;
    ++count;
    ++c.pos;
  }
  if (count < minDigits) return false;
  // Scales short fractions to ticks, so ".5" becomes 5000000.
  for (int i = count; i < 7; ++i) value *= 10;
  // Rounding can reach a full second: ".99999999" gives 10000000 ticks. BuildDateTime adds the
  // fraction to the total, so the carry moves into the seconds by itself.
  ticks = value + (roundUp ? 1 : 0);
  return true;
}

// "Z", "+hh:mm", "+hhmm" or "+hh"; `required` false lets an absent zone pass.
bool ParseZone(Cursor& c, Fields& f) {
  if (c.Eat('Z') || c.Eat('z')) {
    f.zone = Zone::Utc;
    return true;
  }
  char sign = c.Peek();
  if (sign != '+' && sign != '-') return false;
  ++c.pos;
  int hours = 0, minutes = 0;
  if (!c.Digits(1, 2, hours)) return false;
  if (c.Eat(':')) {
    if (!c.Digits(2, 2, minutes)) return false;
  } else {
    c.Digits(2, 2, minutes);
  }
  if (hours > 14 || minutes > 59) return false;
  f.zone = Zone::Offset;
  f.offset = TimeSpan(0, hours, minutes, 0);
  // The offset is built positive and then negated as a whole, so "-05:30" means minus 330 minutes
  // rather than -5 hours plus 30 minutes.
  if (sign == '-') f.offset = -f.offset;
  return true;
}

// Returns the index of the longest matching name and moves the cursor past it, or returns -1 and
// leaves the cursor alone.
int MatchName(Cursor& c, const char* const* names, int count) {
  // Longest first so "June" is not read as "Jun" + "e" when both tables are tried.
  int best = -1;
  std::size_t bestLen = 0;
  for (int i = 0; i < count; ++i) {
    std::string_view name = names[i];
    // Each name is tried on a copy, so misses and shorter matches do not move the real cursor.
    Cursor probe = c;
    if (name.size() > bestLen && probe.EatInsensitive(name)) {
      best = i;
      bestLen = name.size();
    }
  }
  if (best >= 0) c.pos += bestLen;
  return best;
}

// Turns parsed fields into a value: fills missing date parts, applies AM/PM, validates, then
// settles the zone. The fields are a private copy, and out is written only on success.
bool BuildDateTime(Fields f, DateTime& out) {
  if (f.year < 0 || f.month < 0 || f.day < 0) {
    // The clock is read once, so year, month and day cannot come from either side of midnight. A
    // time alone gets today's date, a year alone gets January 1, and a month and day get the
    // current year, so "February 29" without a year is accepted only in leap years.
    DateTime now = Clocks::Now();
    if (f.month < 0 && f.day < 0) {
      if (f.year < 0) {
        f.year = now.Year();
        f.month = now.Month();
        f.day = now.Day();
      } else {
        f.month = 1;
        f.day = 1;
      }
    } else {
      if (f.year < 0) f.year = now.Year();
      if (f.month < 0) f.month = 1;
      if (f.day < 0) f.day = 1;
    }
  }
  if (f.meridiem >= 0) {
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15, while "13 PM" is refused. With no AM/PM
    // marker the hour is used as read.
    if (f.hour < 0 || f.hour > 12) return false;
    f.hour = f.hour % 12 + (f.meridiem == 1 ? 12 : 0);
  }
  if (!ValidDate(f.year, f.month, f.day) || !ValidTime(f.hour, f.minute, f.second)) return false;
  std::int64_t ticks = DateToTicks(f.year, f.month, f.day) + TimeToTicks(f.hour, f.minute, f.second) + f.fraction;
  // Fraction rounding can carry the last moment of year 9999 past the end, which the component
  // checks above cannot see.
  if (ticks > DateTime::kMaxTicks) return false;
  // The weekday is compared with the date as written, before any zone shift could move it to a
  // neighbouring day.
  if (f.dayOfWeek >= 0 && static_cast<int>(DateTime(ticks).DayOfWeek()) != f.dayOfWeek) return false;
  switch (f.zone) {
    case Zone::None: out = DateTime(ticks, DateTimeKind::Unspecified); break;
    case Zone::Utc: out = DateTime(ticks, DateTimeKind::Utc); break;
    case Zone::Offset: {
      // Like .NET's default styles: the instant is kept and shown as local wall-clock time.
      std::int64_t utc = ticks - f.offset.Ticks();
      // Example: 12:00+02:00 is 10:00 UTC, which reads 11:00 in a zone one hour ahead. The clamp
      // serves the offset lookup alone, where the DateTime constructor would reject ticks outside
      // its range; the sum below uses the unclamped instant.
      TimeSpan local = Clocks::LocalOffsetAt(DateTime(ClampTicks(utc), DateTimeKind::Utc));
      out = DateTime(ClampTicks(utc + local.Ticks()), DateTimeKind::Local);
      break;
    }
  }
  return true;
}

// Walks the tokens and the text side by side, storing values in f. If a field appears twice, the
// later one wins. f may be partly filled on failure, so callers drop it.
bool ParseTokens(std::string_view text, const std::vector<Token>& tokens, Fields& f) {
  Cursor c{text};
  for (std::size_t ti = 0; ti < tokens.size(); ++ti) {
    const Token& t = tokens[ti];
    int v = 0;
    // A single letter accepts one or two digits, while a doubled letter insists on two.
    int fixed = t.count >= 2 ? 2 : 1;
    int maxTwo = 2;
    switch (t.field) {
      case 0: {
        std::string_view lit = t.literal;
        // "ss.FFF" also accepts text with no fraction at all, dropping the '.' with it.
        bool optionalDot = lit.size() == 1 && lit[0] == '.' && ti + 1 < tokens.size() && tokens[ti + 1].field == 'F' &&
                           c.Peek() != '.';
        // Leaves the switch without consuming anything; the F token that follows then accepts zero
        // digits.
        if (optionalDot) break;
        // Literal text must match exactly, including case, whereas names and AM/PM ignore case.
        if (c.text.substr(c.pos, lit.size()) != lit) return false;
        c.pos += lit.size();
        break;
      }
      case 'y':
        if (t.count <= 2) {
          if (!c.Digits(t.count, 2, v)) return false;
          f.year = v < 50 ? 2000 + v : 1900 + v;  // two-digit years cover 1950..2049
        } else {
          // Reads exactly as many digits as there are letters, which is what lets "yyyyMMdd" split
          // "20240315" without separators.
          if (!c.Digits(t.count, t.count, v)) return false;
          f.year = v;
        }
        break;
      case 'M':
        if (t.count <= 2) {
          if (!c.Digits(fixed, maxTwo, v)) return false;
          f.month = v;
        } else {
          int m = MatchName(c, t.count == 3 ? kMonthAbbrev : kMonthNames, 12);
          if (m < 0) return false;
          f.month = m + 1;
        }
        break;
      case 'd':
        if (t.count <= 2) {
          if (!c.Digits(fixed, maxTwo, v)) return false;
          f.day = v;
        } else {
          int d = MatchName(c, t.count == 3 ? kDayAbbrev : kDayNames, 7);
          if (d < 0) return false;
          f.dayOfWeek = d;
        }
        break;
      case 'h':
      case 'H':
        if (!c.Digits(fixed, maxTwo, v)) return false;
        // h and H are stored alike. The AM/PM shift waits for BuildDateTime, so the marker may
        // come before or after the hour.
        f.hour = v;
        break;
      case 'm':
        if (!c.Digits(fixed, maxTwo, v)) return false;
        f.minute = v;
        break;
      case 's':
        if (!c.Digits(fixed, maxTwo, v)) return false;
        f.second = v;
        break;
      case 'f':
      case 'F':
        // f demands exactly its count of digits and F takes any number up to it. Surplus digits
        // stay in the text and must be matched by what follows.
        if (!ParseFraction(c, t.count, t.field == 'f' ? t.count : 0, f.fraction)) return false;
        break;
      case 't':
        if (t.count == 1) {
          if (c.EatInsensitive("A")) f.meridiem = 0;
          else if (c.EatInsensitive("P")) f.meridiem = 1;
          else return false;
        } else {
          if (c.EatInsensitive("AM")) f.meridiem = 0;
          else if (c.EatInsensitive("PM")) f.meridiem = 1;
          else return false;
        }
        break;
      case 'g':
        if (!c.EatInsensitive("A.D.") && !c.EatInsensitive("AD")) return false;
        break;
      case 'K':
        // K may match nothing, mirroring the formatter, which prints no zone for Unspecified
        // values.
        if (c.AtEnd() || (c.Peek() != 'Z' && c.Peek() != '+' && c.Peek() != '-')) break;
        if (!ParseZone(c, f)) return false;
        break;
      case 'z': {
        char sign = c.Peek();
        // Stricter than K: a signed offset is required, 'Z' is not accepted, and "zzz" needs the
        // colon and minutes.
        if (sign != '+' && sign != '-') return false;
        ++c.pos;
        int hours = 0, minutes = 0;
        if (!c.Digits(t.count == 1 ? 1 : 2, 2, hours)) return false;
        if (t.count >= 3 && (!c.Eat(':') || !c.Digits(2, 2, minutes))) return false;
        if (hours > 14 || minutes > 59) return false;
        f.zone = Zone::Offset;
        f.offset = TimeSpan(0, hours, minutes, 0);
        if (sign == '-') f.offset = -f.offset;
        break;
      }
      default: return false;
    }
  }
  // Leftover text after the last token fails the parse.
  return c.AtEnd();
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : kind_(kind) {
  if (ticks < 0 || ticks > kMaxTicks) {
    Log::Error("DateTime: ticks " + std::to_string(ticks) + " out of range, using MinValue");
    // A rejected tick count also loses its requested kind, so the fallback never passes for a real
    // Utc or Local time.
    kind_ = DateTimeKind::Unspecified;
    return;
  }
  ticks_ = ticks;
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
  if (!ValidDate(year, month, day) || !ValidTime(hour, minute, second) || millisecond < 0 || millisecond > 999) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "DateTime: invalid components %d-%d-%d %d:%d:%d.%d, using MinValue", year, month,
                  day, hour, minute, second, millisecond);
    Log::Error(buf);
    kind_ = DateTimeKind::Unspecified;
    return;
  }
  ticks_ = DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) +
           static_cast<std::int64_t>(millisecond) * TimeSpan::kTicksPerMillisecond;
}

// All current-time reads go through Clocks, so an installed ClockSource controls them too.
DateTime DateTime::Now() { return Clocks::Now(); }
DateTime DateTime::UtcNow() { return Clocks::UtcNow(); }
DateTime DateTime::Today() { return Clocks::Now().Date(); }

// Changes the label only: the ticks stay the same and no zone conversion happens. The unchecked
// constructor is enough because the ticks come from an existing value.
DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(Unchecked{}, value.ticks_, kind); }

bool DateTime::IsLeapYear(int year) {
  if (year < 1 || year > 9999) {
    Log::Error("DateTime: IsLeapYear(" + std::to_string(year) + ") outside 1..9999");
    return false;
  }
  return LeapYear(year);
}

int DateTime::DaysInMonth(int year, int month) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) {
    Log::Error("DateTime: DaysInMonth(" + std::to_string(year) + ", " + std::to_string(month) + ") out of range");
    // 0 is no real month length, so callers can tell a bad argument from an answer.
    return 0;
  }
  return MonthLength(year, month);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
  std::int64_t result = 0;
  // ticks_ is at most ~3.2e18, so only a huge `ticks` can overflow int64 itself.
  if (__builtin_add_overflow(ticks_, ticks, &result)) return SaturatedDate(ticks > 0, kind_);
  if (result < 0) return SaturatedDate(false, kind_);
  if (result > kMaxTicks) return SaturatedDate(true, kind_);
  // Both ends were tested above, so the range check of the public constructor is not repeated.
  return DateTime(Unchecked{}, result, kind_);
}

DateTime DateTime::Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

DateTime DateTime::Subtract(TimeSpan span) const {
  // Subtracting TimeSpan::MinValue adds 2^63 ticks, past MaxValue from anywhere.
  if (span.Ticks() == INT64_MIN) return SaturatedDate(true, kind_);
  return AddTicks(-span.Ticks());
}

namespace {
// Adds value × unit rounded to whole ticks; amounts beyond int64 ticks saturate like any other overflow.
DateTime AddUnits(DateTime base, double value, std::int64_t unit, const char* name) {
  if (std::isnan(value)) {
    Log::Error(std::string("DateTime: ") + name + "(NaN) ignored");
    return base;
  }
  // Scaling comes before rounding, so fractions of a unit survive down to one tick:
  // AddMilliseconds(0.00005) is 0.5 ticks, which rounds away from zero to 1.
  double scaled = std::round(value * static_cast<double>(unit));
  // The bounds differ on purpose: -2^63 fits in int64 but 2^63 does not, and casting a double
  // outside the range is undefined. Infinities also end here and saturate.
  if (scaled >= kTwoPow63 || scaled < -kTwoPow63) return SaturatedDate(scaled > 0, base.Kind());
  return base.AddTicks(static_cast<std::int64_t>(scaled));
}
}  // namespace

DateTime DateTime::AddMilliseconds(double milliseconds) const {
  return AddUnits(*this, milliseconds, TimeSpan::kTicksPerMillisecond, "AddMilliseconds");
}
DateTime DateTime::AddSeconds(double seconds) const {
  return AddUnits(*this, seconds, TimeSpan::kTicksPerSecond, "AddSeconds");
}
DateTime DateTime::AddMinutes(double minutes) const {
  return AddUnits(*this, minutes, TimeSpan::kTicksPerMinute, "AddMinutes");
}
DateTime DateTime::AddHours(double hours) const { return AddUnits(*this, hours, TimeSpan::kTicksPerHour, "AddHours"); }
DateTime DateTime::AddDays(double days) const { return AddUnits(*this, days, TimeSpan::kTicksPerDay, "AddDays"); }

namespace {
// Takes 64-bit months so that AddYears can multiply any int by 12 without overflow.
DateTime AddMonthsWide(DateTime value, std::int64_t months) {
  CivilDate d = SplitDate(value.Ticks());
  // Counts months from year 0, so years and months carry together. January 2024 is 24288; one more
  // is 24289, which splits into year 2024 and month 2.
  std::int64_t index = static_cast<std::int64_t>(d.year) * 12 + (d.month - 1) + months;
  if (index < 12) return SaturatedDate(false, value.Kind());          // before year 1
  if (index >= 10000 * 12) return SaturatedDate(true, value.Kind());  // after year 9999
  int year = static_cast<int>(index / 12);
  int month = static_cast<int>(index % 12) + 1;
  // A day the target month lacks becomes its last day: 2024-01-31 plus one month is 2024-02-29.
  // Adding another month then gives March 29, so repeated steps can differ from one larger step.
  int day = d.day < MonthLength(year, month) ? d.day : MonthLength(year, month);
  std::int64_t ticks = DateToTicks(year, month, day) + value.Ticks() % TimeSpan::kTicksPerDay;
  return DateTime::SpecifyKind(DateTime(ticks), value.Kind());
}
}  // namespace

DateTime DateTime::AddMonths(int months) const { return AddMonthsWide(*this, months); }

DateTime DateTime::AddYears(int years) const { return AddMonthsWide(*this, static_cast<std::int64_t>(years) * 12); }

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // An Unspecified value is taken as local time here but as UTC in ToLocalTime, so it is shifted
  // in both directions; only a value already of the target kind comes back unchanged.
  TimeSpan offset = Clocks::LocalOffsetAt(SpecifyKind(*this, DateTimeKind::Local));
  return DateTime(Unchecked{}, ClampTicks(ticks_ - offset.Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  TimeSpan offset = Clocks::LocalOffsetAt(SpecifyKind(*this, DateTimeKind::Utc));
  return DateTime(Unchecked{}, ClampTicks(ticks_ + offset.Ticks()), DateTimeKind::Local);
}

// Each date getter splits the ticks anew, while the time getters below need only a division and a
// remainder.
int DateTime::Year() const { return SplitDate(ticks_).year; }
int DateTime::Month() const { return SplitDate(ticks_).month; }
int DateTime::Day() const { return SplitDate(ticks_).day; }
int DateTime::DayOfYear() const { return SplitDate(ticks_).dayOfYear; }
int DateTime::Hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000); }

// Day 0 gives (0 + 1) % 7 = 1, which must be Monday in the enum, with Sunday as 0. For 2000-01-01,
// day 730119, the result is 6, Saturday.
engine::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
}

// Removes the time within the day and keeps the kind, so Today() is a Local midnight.
DateTime DateTime::Date() const { return DateTime(Unchecked{}, ticks_ - ticks_ % TimeSpan::kTicksPerDay, kind_); }

TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

std::string DateTime::ToString() const { return ToString("G"); }

std::string DateTime::ToString(std::string_view format) const {
  DateTime value = *this;
  std::string_view pattern = format.empty() ? std::string_view("G") : format;
  // One character always means a standard format; a custom format of a single field has to be
  // written with '%', as in "%d".
  if (pattern.size() == 1) {
    pattern = StandardPattern(pattern[0], value);
    if (pattern.empty()) {
      Log::Error("DateTime: unknown standard format \"" + std::string(format) + "\"");
      // The fallback cannot recurse further, since "G" is a known letter with a well-formed
      // pattern.
      return ToString("G");
    }
  }
  std::vector<Token> tokens;
  std::string error;
  if (!Tokenize(pattern, tokens, error)) {
    Log::Error("DateTime: invalid format \"" + std::string(format) + "\": " + error);
    return ToString("G");
  }
  return FormatTokens(value, tokens);
}

// Accepts year-month-day with '-' or month/day/year with '/', then an optional time, AM/PM and
// zone. Text that does not fit returns false without logging and leaves out unchanged.
bool DateTime::TryParse(std::string_view text, DateTime& out) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  Cursor c{text};
  Fields f;
  int first = 0;
  int firstDigits = c.Digits(1, 4, first);
  // The first number's length and the separator after it choose the layout: "2024-" starts with
  // the year, "3/" with the month.
  if (firstDigits == 4 && c.Eat('-')) {
    f.year = first;
    if (!c.Digits(1, 2, f.month) || !c.Eat('-') || !c.Digits(1, 2, f.day)) return false;
  } else if (firstDigits >= 1 && firstDigits <= 2 && c.Eat('/')) {
    f.month = first;
    if (!c.Digits(1, 2, f.day) || !c.Eat('/') || !c.Digits(4, 4, f.year)) return false;
  } else {
    return false;
  }
  if (!c.AtEnd()) {
    if (!c.Eat('T')) {
      if (c.Peek() != ' ') return false;
      c.SkipSpaces();
    }
    if (!c.Digits(1, 2, f.hour) || !c.Eat(':') || !c.Digits(2, 2, f.minute)) return false;
    if (c.Eat(':')) {
      if (!c.Digits(2, 2, f.second)) return false;
      // Long fractions are accepted and rounded to ticks, but a '.' with no digit after it is
      // refused.
      if (c.Eat('.') && !ParseFraction(c, 64, 1, f.fraction)) return false;
    }
    c.SkipSpaces();
    if (c.EatInsensitive("AM")) f.meridiem = 0;
    else if (c.EatInsensitive("PM")) f.meridiem = 1;
    c.SkipSpaces();
    if (!c.AtEnd() && !ParseZone(c, f)) return false;
  }
  if (!c.AtEnd()) return false;
  return BuildDateTime(f, out);
}

// A bad format is logged as an error in the call, while text that merely does not match returns
// false quietly.
bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& out) {
  DateTime unused;
  std::string_view pattern = format;
  if (pattern.size() == 1) {
    pattern = StandardPattern(pattern[0], unused);
    if (pattern.empty()) {
      Log::Error("DateTime: unknown standard format \"" + std::string(format) + "\"");
      return false;
    }
  }
  std::vector<Token> tokens;
  std::string error;
  // An empty format is refused here, although ToString reads it as "G".
  if (pattern.empty() || !Tokenize(pattern, tokens, error)) {
    Log::Error("DateTime: invalid parse format \"" + std::string(format) + "\": " + error);
    return false;
  }
  Fields f;
  if (!ParseTokens(text, tokens, f)) return false;
  return BuildDateTime(f, out);
}

}  // namespace engine
