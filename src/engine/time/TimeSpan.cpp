// TimeSpan arithmetic (saturating) and text formats.
#include "engine/time/TimeSpan.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Builds tick counts from numbers or components, does arithmetic on them and writes them as text.
// Results that do not fit 64 bits saturate at MinValue or MaxValue with a logged warning. For
// text, Split breaks the ticks into a sign and unit parts that the three formatters share, and an
// invalid custom format is logged and replaced by the constant form.
constexpr double kTwoPow63 = 9223372036854775808.0;

TimeSpan Saturated(bool positive, std::string_view what) {
  Log::Warning(std::string("TimeSpan: ") + std::string(what) + " overflowed, saturated at " +
               (positive ? "MaxValue" : "MinValue"));
  return positive ? TimeSpan::MaxValue() : TimeSpan::MinValue();
}

// Rounds a tick count held in a double to the nearest tick, clamping to the representable range.
TimeSpan FromDoubleTicks(double ticks, std::string_view what) {
  if (std::isnan(ticks)) {
    Log::Error(std::string("TimeSpan: ") + std::string(what) + " of NaN, using Zero");
    return TimeSpan::Zero();
  }
  // Halves round away from zero, so 0.00005 ms, half a tick, becomes 1 tick.
  double rounded = std::round(ticks);
  // INT64_MAX has no exact double, so the upper test uses 2^63 itself with >=. The lower test is
  // strict because -2^63 is a valid tick count. Both must precede the cast, which is undefined for
  // values out of range.
  if (rounded >= kTwoPow63) return Saturated(true, what);
  if (rounded < -kTwoPow63) return Saturated(false, what);
  return TimeSpan(static_cast<std::int64_t>(rounded));
}

TimeSpan FromComponents(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                        std::int64_t milliseconds) {
  // int components keep the millisecond total below 2^63; only the final tick scaling can overflow.
  std::int64_t totalMs = (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
  std::int64_t ticks = 0;
  // The largest int day count is about 1.86e17 ms, which fits; scaling that to ticks does not. An
  // overflowing total is never 0, so its sign picks the end.
  if (__builtin_mul_overflow(totalMs, TimeSpan::kTicksPerMillisecond, &ticks))
    return Saturated(totalMs > 0, "constructor");
  return TimeSpan(ticks);
}

// Magnitude of the span in ticks; unsigned so MinValue has one too.
std::uint64_t Magnitude(std::int64_t ticks) {
  // Unsigned subtraction wraps, so MinValue gives 2^63; negating it as a signed value would
  // overflow.
  return ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
}

void AppendPadded(std::string& out, std::uint64_t value, int minDigits) {
  char buf[32];
  int n = std::snprintf(buf, sizeof buf, "%0*llu", minDigits, static_cast<unsigned long long>(value));
  out.append(buf, static_cast<std::size_t>(n));
}

// The sign is kept apart from the parts, so minus 90 minutes is negative, 1 hour, 30 minutes.
struct Parts {
  bool negative = false;
  std::uint64_t days = 0;
  int hours = 0, minutes = 0, seconds = 0;
  std::uint64_t fraction = 0;  // ticks within the second, 0..9999999
};

Parts Split(std::int64_t ticks) {
  Parts p;
  p.negative = ticks < 0;
  std::uint64_t m = Magnitude(ticks);
  p.days = m / TimeSpan::kTicksPerDay;
  // Each smaller unit is the whole total in that unit, wrapped by the next larger one: 93784 s
  // gives 1 day, 2 h, 3 min, 4 s.
  p.hours = static_cast<int>((m / TimeSpan::kTicksPerHour) % 24);
  p.minutes = static_cast<int>((m / TimeSpan::kTicksPerMinute) % 60);
  p.seconds = static_cast<int>((m / TimeSpan::kTicksPerSecond) % 60);
  p.fraction = m % TimeSpan::kTicksPerSecond;
  return p;
}

// Appends the first `digits` fraction digits; `trim` drops trailing zeros (the F specifier).
void AppendFraction(std::string& out, std::uint64_t fraction, int digits, bool trim) {
  std::uint64_t value = fraction;
  // Surplus digits are cut, not rounded: 1234567 with 3 digits becomes 123.
  for (int i = digits; i < 7; ++i) value /= 10;
  int count = digits;
  if (trim) {
    // Lowering count with each dropped zero keeps the leading zeros: 500000 (0.05 s) at 7 digits
    // ends as value 5, count 2, printed "05".
    while (count > 0 && value % 10 == 0) {
      value /= 10;
      --count;
    }
    if (count == 0) return;
  }
  AppendPadded(out, value, count);
}

// One day, 2:03:04.5 prints as "1.02:03:04.5000000"; zero days and a zero fraction are left out.
std::string FormatConstant(const Parts& p) {
  std::string out;
  if (p.negative) out += '-';
  if (p.days != 0) {
    AppendPadded(out, p.days, 1);
    out += '.';
  }
  AppendPadded(out, static_cast<std::uint64_t>(p.hours), 2);
  out += ':';
  AppendPadded(out, static_cast<std::uint64_t>(p.minutes), 2);
  out += ':';
  AppendPadded(out, static_cast<std::uint64_t>(p.seconds), 2);
  if (p.fraction != 0) {
    out += '.';
    AppendFraction(out, p.fraction, 7, false);
  }
  return out;
}

// The same span is "1:2:03:04.5" in short form and "1:02:03:04.5000000" in long form.
std::string FormatGeneral(const Parts& p, bool longForm) {
  std::string out;
  if (p.negative) out += '-';
  if (longForm || p.days != 0) {
    AppendPadded(out, p.days, 1);
    out += ':';
  }
  AppendPadded(out, static_cast<std::uint64_t>(p.hours), longForm ? 2 : 1);
  out += ':';
  AppendPadded(out, static_cast<std::uint64_t>(p.minutes), 2);
  out += ':';
  AppendPadded(out, static_cast<std::uint64_t>(p.seconds), 2);
  if (longForm || p.fraction != 0) {
    out += '.';
    AppendFraction(out, p.fraction, 7, !longForm);
  }
  return out;
}

// Custom format; returns false (with `error` set) on anything .NET would reject.
bool FormatCustom(const Parts& p, std::string_view format, std::string& out, std::string& error) {
  std::size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    // For specifiers, the run length sets the digit count, so "hh" pads to two. The sign is not
    // written by this formatter.
    std::size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    switch (c) {
      case 'd':
        // The comma expression stores the message and then returns false.
        if (run > 8) return error = "too many 'd'", false;
        AppendPadded(out, p.days, static_cast<int>(run));
        i += run;
        break;
      case 'h':
      case 'm':
      case 's': {
        if (run > 2) return error = std::string("too many '") + c + "'", false;
        int value = c == 'h' ? p.hours : c == 'm' ? p.minutes : p.seconds;
        AppendPadded(out, static_cast<std::uint64_t>(value), static_cast<int>(run));
        i += run;
        break;
      }
      case 'f':
      case 'F':
        if (run > 7) return error = std::string("too many '") + c + "'", false;
        AppendFraction(out, p.fraction, static_cast<int>(run), c == 'F');
        i += run;
        break;
      case '\\':
        if (i + 1 >= format.size()) return error = "trailing '\\'", false;
        out += format[i + 1];
        // Moves by two whatever the run length, so a doubled backslash prints one.
        i += 2;
        break;
      case '\'':
      case '"': {
        // Only the same quote character closes the literal, so the other kind can appear inside
        // it.
        std::size_t end = format.find(c, i + 1);
        if (end == std::string_view::npos) return error = "unclosed quote", false;
        out.append(format.substr(i + 1, end - i - 1));
        i = end + 1;
        break;
      }
      case '%':
        // "%h" lets a single specifier stand alone; the next character is formatted normally.
        if (i + 1 >= format.size() || format[i + 1] == '%') return error = "misplaced '%'", false;
        ++i;
        break;
      default: return error = std::string("unescaped literal '") + c + "' (write \\" + c + ")", false;
    }
  }
  return true;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(FromComponents(0, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : TimeSpan(FromComponents(days, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : TimeSpan(FromComponents(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  return FromDoubleTicks(milliseconds * kTicksPerMillisecond, "FromMilliseconds");
}
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromDoubleTicks(seconds * kTicksPerSecond, "FromSeconds"); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromDoubleTicks(minutes * kTicksPerMinute, "FromMinutes"); }
TimeSpan TimeSpan::FromHours(double hours) { return FromDoubleTicks(hours * kTicksPerHour, "FromHours"); }
TimeSpan TimeSpan::FromDays(double days) { return FromDoubleTicks(days * kTicksPerDay, "FromDays"); }

TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? Negate() : *this; }

TimeSpan TimeSpan::Negate() const {
  // The negation of MinValue is 2^63, one more than MaxValue.
  if (ticks_ == INT64_MIN) return Saturated(true, "negation");
  return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
  std::int64_t result = 0;
  // Addition overflows only when both signs agree, so the sign of either operand tells the
  // direction.
  if (__builtin_add_overflow(ticks_, other.ticks_, &result)) return Saturated(other.ticks_ > 0, "addition");
  return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
  std::int64_t result = 0;
  // Subtraction overflows only when the signs differ; taking away a negative span runs past the
  // upper end.
  if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) return Saturated(other.ticks_ < 0, "subtraction");
  return TimeSpan(result);
}

TimeSpan TimeSpan::Multiply(double factor) const {
  // A double holds whole numbers exactly only up to 2^53, so spans beyond about 28 years may lose
  // their lowest ticks, even with factor 1.
  return FromDoubleTicks(static_cast<double>(ticks_) * factor, "multiplication");
}

TimeSpan TimeSpan::Divide(double divisor) const {
  if (divisor == 0.0 && ticks_ == 0) return Zero();
  // signbit tells -0.0 from 0.0: a positive span divided by -0.0 gives MinValue, as the limit from
  // below would.
  if (divisor == 0.0) return Saturated((ticks_ > 0) != std::signbit(divisor), "division by zero");
  return FromDoubleTicks(static_cast<double>(ticks_) / divisor, "division");
}

double operator/(TimeSpan a, TimeSpan b) {
  // Unlike Divide, a zero divisor here logs an error and gives 0, since a plain ratio has no end
  // to saturate at.
  if (b.Ticks() == 0) {
    Log::Error("TimeSpan: ratio with a Zero divisor, using 0");
    return 0.0;
  }
  return static_cast<double>(a.Ticks()) / static_cast<double>(b.Ticks());
}

std::string TimeSpan::ToString() const { return FormatConstant(Split(ticks_)); }

std::string TimeSpan::ToString(std::string_view format) const {
  Parts parts = Split(ticks_);
  if (format.empty() || format == "c" || format == "t" || format == "T") return FormatConstant(parts);
  if (format == "g") return FormatGeneral(parts, false);
  if (format == "G") return FormatGeneral(parts, true);
  std::string out;
  std::string error;
  // On failure, out may already hold part of the text, so it is dropped and the constant form is
  // returned.
  if (!FormatCustom(parts, format, out, error)) {
    Log::Error("TimeSpan: invalid format \"" + std::string(format) + "\": " + error);
    return FormatConstant(parts);
  }
  return out;
}

}  // namespace engine
