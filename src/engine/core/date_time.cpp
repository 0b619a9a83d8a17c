/*
 * Holds a date as a single count of ticks and works out the calendar fields when asked.
 * Construction and arithmetic end in FromTicks, whose clamp keeps the count from going negative;
 * the divisions and remainders here rely on that. Unix times are distances from 1970, with the
 * zone's offset added or taken off for local readings.
 */
#include "engine/core/date_time.h"

#include <charconv>
#include <chrono>
#include <ctime>

#include "engine/core/clock.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kTicksPerDay = kSecondsPerDay * DateTime::kTicksPerSecond;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr int64_t kDayCount = (chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count();
constexpr double kLongestSpan = kDayCount * kSecondsPerDay;
// Just its length is used: the 19 characters that Parse compares in full.
constexpr std::string_view kTextShape = "0000-00-00T00:00:00";

DateTime Epoch() { return {1970, 1, 1}; }

chrono::year_month_day Calendar(int64_t ticks) { return kFirstDay + chrono::days(ticks / kTicksPerDay); }
int SecondOfDay(int64_t ticks) { return static_cast<int>(ticks % kTicksPerDay / DateTime::kTicksPerSecond); }
// Keeps tick sums within int64: the whole range is about 3.2e18 ticks, so a date plus the longest
// span stays below 6.4e18, under the limit of 9.2e18. NaN counts as 0.
double Bounded(double seconds) {
  return std::isnan(seconds) ? 0 : std::clamp(seconds, -kLongestSpan, kLongestSpan);
}

// Seconds east of UTC at that instant, or 0 if localtime_r fails. tzset picks up a changed zone,
// which localtime_r need not do; floor puts -0.5 in the last second before 1970.
double ZoneOffset(double unixTime) {
  const auto instant = static_cast<std::time_t>(std::floor(Bounded(unixTime)));
  std::tm local{};
  tzset();
  return localtime_r(&instant, &local) ? static_cast<double>(local.tm_gmtoff) : 0;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // A day past the end of its month spills over: 30 February 2023 becomes 2 March.
  const chrono::sys_days date = chrono::year(year) / month / day;
  *this = AddSeconds(static_cast<double>((date - kFirstDay).count() * kSecondsPerDay) + hour * 3600.0 +
                     minute * 60.0 + second);
}

DateTime DateTime::Now() { return LocalFromUnix(Clock::UnixNow()); }
DateTime DateTime::LocalFromUnix(double unixTime) { return UtcFromUnix(unixTime + ZoneOffset(unixTime)); }
DateTime DateTime::UtcFromUnix(double unixTime) { return Epoch().AddSeconds(unixTime); }
double DateTime::UtcToUnix() const { return SecondsSince(Epoch()); }

double DateTime::LocalToUnix() const {
  // The first guess may lie on the wrong side of a change of the clocks.
  const double guess = UtcToUnix() - ZoneOffset(UtcToUnix());
  // Say the offset goes from +1 to +2 hours at 01:00 UTC. Local 01:30 first finds +2 and guesses
  // 23:30 the day before; the offset there is +1, which gives the right 00:30.
  return UtcToUnix() - ZoneOffset(guess);
}

DateTime DateTime::FromTicks(int64_t ticks) {
  DateTime result;
  result.ticks = std::clamp<int64_t>(ticks, 0, kDayCount * kTicksPerDay - 1);
  return result;
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                     Second());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  if (text.size() < kTextShape.size()) return std::nullopt;
  // What follows the seconds is checked for its characters and then ignored: a zone does not shift
  // the result.
  if (text.find_first_not_of("0123456789.Z+-:", kTextShape.size()) != text.npos) return std::nullopt;
  const auto number = [text](size_t start, size_t length) {
    int value = 0;
    std::from_chars(text.data() + start, text.data() + start + length, value);
    return value;
  };
  // "2023-02-30" turns into 2 March here and "xx" into 0, so neither matches its own text again.
  const DateTime read(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
  // Only a real date in the right shape reads back as it was written.
  return text.starts_with(read.ToString()) ? std::optional(read) : std::nullopt;
}

int DateTime::Year() const { return static_cast<int>(Calendar(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar(ticks).day())); }
int DateTime::DayOfYear() const { return DaysSince({Year(), 1, 1}) + 1; }
int DateTime::Hour() const { return SecondOfDay(ticks) / 3600; }
int DateTime::Minute() const { return SecondOfDay(ticks) / 60 % 60; }
int DateTime::Second() const { return SecondOfDay(ticks) % 60; }
DateTime DateTime::Date() const { return FromTicks(ticks - ticks % kTicksPerDay); }

DateTime DateTime::AddSeconds(double seconds) const {
  // Whole seconds apart from the fraction: a double cannot hold centuries to the tick.
  double whole = 0;
  // Both parts carry the sign: -1.5 takes off 1 s and another 5,000,000 ticks.
  const double fraction = std::modf(Bounded(seconds), &whole);
  return FromTicks(ticks + static_cast<int64_t>(whole) * kTicksPerSecond +
                   std::llround(fraction * kTicksPerSecond));
}

DateTime DateTime::AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }

double DateTime::SecondsSince(DateTime earlier) const {
  // Divided as integers first, because a double holds tick counts exactly only up to 2^53, about
  // 28.5 years.
  const auto span = std::lldiv(ticks - earlier.ticks, kTicksPerSecond);
  return static_cast<double>(span.quot) + static_cast<double>(span.rem) / kTicksPerSecond;
}

int DateTime::DaysSince(DateTime earlier) const {
  // Subtracts day numbers, not times: from 23:59 to 00:01 is 1. Negative if `earlier` is the later
  // day.
  return static_cast<int>(ticks / kTicksPerDay - earlier.ticks / kTicksPerDay);
}

}  // namespace engine
