// Calendar date and time in 100 ns ticks since 0001-01-01 with .NET DateTime semantics (invariant culture).
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace engine {

/// Whether a DateTime is a UTC instant, a local wall-clock time, or neither.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// Proleptic Gregorian date/time from 0001-01-01 to 9999-12-31 23:59:59.9999999. Arithmetic past either
/// end clamps to that end and logs one warning; invalid input logs an error and gives MinValue.
class DateTime {
 public:
  static constexpr std::int64_t kMaxTicks = 3155378975999999999;
  /// Ticks of 1970-01-01 00:00:00, for converting Unix times.
  static constexpr std::int64_t kUnixEpochTicks = 621355968000000000;

  /// MinValue, Unspecified kind.
  constexpr DateTime() = default;
  /// Ticks outside [0, kMaxTicks] log an error and give MinValue.
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  /// Month 1..12, day 1..DaysInMonth; invalid components log an error and give MinValue.
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return DateTime(); }
  static constexpr DateTime MaxValue() { return DateTime(Unchecked{}, kMaxTicks, DateTimeKind::Unspecified); }
  /// Current time from Clocks (Local kind), current UTC time, and today's local date at midnight.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today();
  /// Same ticks, different kind.
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind);

  static bool IsLeapYear(int year);
  /// Days in the month (28..31); an invalid year or month logs an error and gives 0.
  static int DaysInMonth(int year, int month);

  /// Parses the round-trip "o" form ("Z" gives Utc, an offset gives Local converted from that offset,
  /// none gives Unspecified), "MM/dd/yyyy[ HH:mm[:ss[.fffffff]]]" and "yyyy-MM-dd[ HH:mm[:ss[.fffffff]]]"
  /// (one-digit month/day/hour accepted, optional AM/PM). Leading/trailing spaces are ignored.
  static bool TryParse(std::string_view text, DateTime& out);
  /// Parses text that must match a custom (or one-letter standard) format exactly. A format with no
  /// date fields takes today's date from Clocks.
  static bool TryParseExact(std::string_view text, std::string_view format, DateTime& out);

  DateTime AddTicks(std::int64_t ticks) const;
  DateTime Add(TimeSpan span) const;
  DateTime Subtract(TimeSpan span) const;
  /// Fractional amounts round to the nearest tick.
  DateTime AddMilliseconds(double milliseconds) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddHours(double hours) const;
  DateTime AddDays(double days) const;
  /// Keeps the time of day; the day clamps to the new month's length (Jan 31 + 1 month = Feb 28/29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  /// Local/Unspecified values are read as local time; the offset comes from Clocks.
  DateTime ToUniversalTime() const;
  /// Utc/Unspecified values are read as UTC.
  DateTime ToLocalTime() const;

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  engine::DayOfWeek DayOfWeek() const;
  /// 1..366.
  int DayOfYear() const;
  /// Midnight of the same day, same kind.
  DateTime Date() const;
  TimeSpan TimeOfDay() const;

  /// Invariant "G": "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;
  /// A one-letter standard format (d D f F g G M o O R s t T u U Y) or a .NET custom format
  /// (yyyy MM dd HH hh mm ss fff FFF tt K zzz ddd MMMM ..., quotes and '\' for literals).
  /// An invalid format logs an error and gives ToString().
  std::string ToString(std::string_view format) const;

  /// Compare instants by ticks only, ignoring kind, as .NET does.
  friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
  friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

 private:
  struct Unchecked {};
  constexpr DateTime(Unchecked, std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

/// Exact: every difference of two DateTimes fits in a TimeSpan.
inline TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.Ticks() - b.Ticks()); }
inline DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
inline DateTime operator-(DateTime a, TimeSpan b) { return a.Subtract(b); }
inline DateTime& operator+=(DateTime& a, TimeSpan b) { return a = a.Add(b); }
inline DateTime& operator-=(DateTime& a, TimeSpan b) { return a = a.Subtract(b); }

}  // namespace engine
