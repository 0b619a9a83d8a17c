#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A reading of a calendar and clock in the years 1 to 9999, without a zone: results beyond that
// range stop at its ends. The default is the earliest one, which stands for "never".
class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // The device's time in its own zone.
  static DateTime Now();
  static DateTime LocalFromUnix(double unixTime);
  static DateTime UtcFromUnix(double unixTime);
  double LocalToUnix() const;
  double UtcToUnix() const;

  // Ticks of 100 ns since the start of the year 1.
  static DateTime FromTicks(int64_t ticks);
  int64_t Ticks() const { return ticks; }

  // "2026-09-21T14:13:20". Parse also passes over a fraction of a second and a zone after that.
  std::string ToString() const;
  static std::optional<DateTime> Parse(std::string_view text);

  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // Midnight at the start of this day.
  DateTime Date() const;

  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const;
  double SecondsSince(DateTime earlier) const;
  // Midnights passed, whatever the times of day.
  int DaysSince(DateTime earlier) const;

  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks = 0;
};

}  // namespace engine
