// Signed duration in 100 ns ticks with .NET TimeSpan semantics; arithmetic saturates instead of overflowing.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A duration of whole 100 ns ticks. Every operation that would leave [MinValue, MaxValue] clamps to
/// the nearest bound and logs one warning, so game code never sees an exception or signed overflow.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 600'000'000;
  static constexpr std::int64_t kTicksPerHour = 36'000'000'000;
  static constexpr std::int64_t kTicksPerDay = 864'000'000'000;

  /// Zero duration.
  constexpr TimeSpan() = default;
  /// Exactly `ticks` 100 ns units.
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  /// Components may be negative or out of their usual range (90 minutes is fine); totals saturate.
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds);

  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }

  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  /// Rounds value × unit to the nearest tick; out of range saturates (warning), NaN gives Zero (error).
  static TimeSpan FromMilliseconds(double milliseconds);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromDays(double days);

  constexpr std::int64_t Ticks() const { return ticks_; }
  /// Whole-unit components; all carry the sign of the span (-1.5 h has Hours() -1, Minutes() -30).
  int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  int Hours() const { return static_cast<int>((ticks_ / kTicksPerHour) % 24); }
  int Minutes() const { return static_cast<int>((ticks_ / kTicksPerMinute) % 60); }
  int Seconds() const { return static_cast<int>((ticks_ / kTicksPerSecond) % 60); }
  int Milliseconds() const { return static_cast<int>((ticks_ / kTicksPerMillisecond) % 1000); }

  double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

  /// Absolute value; Duration() of MinValue saturates to MaxValue.
  TimeSpan Duration() const;
  TimeSpan Negate() const;
  TimeSpan Add(TimeSpan other) const;
  TimeSpan Subtract(TimeSpan other) const;
  /// Scales by a factor, rounding to the nearest tick; NaN gives Zero (error).
  TimeSpan Multiply(double factor) const;
  /// Divides by a factor; dividing by zero saturates by sign (Zero / 0 gives Zero) with a warning.
  TimeSpan Divide(double divisor) const;

  /// .NET constant format "[-][d.]hh:mm:ss[.fffffff]".
  std::string ToString() const;
  /// "c"/"t"/"T" constant, "g" short general, "G" long general, or a custom format of d..dddddddd,
  /// h, hh, m, mm, s, ss, f..fffffff, F..FFFFFFF with '\' escapes and quoted literals
  /// (e.g. "hh\\:mm\\:ss"). Components are unsigned; an invalid format logs an error and gives ToString().
  std::string ToString(std::string_view format) const;

  friend constexpr bool operator==(TimeSpan a, TimeSpan b) { return a.ticks_ == b.ticks_; }
  friend constexpr std::strong_ordering operator<=>(TimeSpan a, TimeSpan b) { return a.ticks_ <=> b.ticks_; }

 private:
  std::int64_t ticks_ = 0;
};

inline TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
inline TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
inline TimeSpan operator-(TimeSpan a) { return a.Negate(); }
inline TimeSpan operator*(TimeSpan a, double factor) { return a.Multiply(factor); }
inline TimeSpan operator*(double factor, TimeSpan a) { return a.Multiply(factor); }
inline TimeSpan operator/(TimeSpan a, double divisor) { return a.Divide(divisor); }
/// Ratio of two spans; dividing by Zero gives 0 (error log).
double operator/(TimeSpan a, TimeSpan b);
inline TimeSpan& operator+=(TimeSpan& a, TimeSpan b) { return a = a.Add(b); }
inline TimeSpan& operator-=(TimeSpan& a, TimeSpan b) { return a = a.Subtract(b); }

}  // namespace engine
