/*
 * Converts between Unix seconds and DateTime, and turns dates and durations into text. Whatever
 * becomes an int from a double passes through Truncate, and FormatTime hands durations of an hour
 * up to a day to TimeFormatInHrsMinSec.
 */
#include "frame/time/time_util.h"

namespace brisvane {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

constexpr std::array kMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};

// Clamped first, since casting a double outside int's range is undefined. The cast drops the
// fraction: 59.9 becomes 59.
int Truncate(double seconds) { return static_cast<int>(std::clamp<double>(seconds, INT32_MIN, INT32_MAX)); }

}  // namespace

int TimeUtil::GetCurrentUnixTimeStamp() { return Truncate(Clock::UnixNow()); }
DateTime TimeUtil::UnixTimeStampToDateTime(double unixTimeStamp) {
  return DateTime::LocalFromUnix(unixTimeStamp);
}
int TimeUtil::DateTimeToUnixTimeStamp(DateTime dateTime) { return Truncate(dateTime.UtcToUnix()); }

bool TimeUtil::IsSameDay(double unixTimeStamp1, double unixTimeStamp2) {
  // Compared as local dates, so the day changes at the device's midnight and not at UTC's.
  return UnixTimeStampToDateTime(unixTimeStamp1).Date() == UnixTimeStampToDateTime(unixTimeStamp2).Date();
}

std::string TimeUtil::TimeFormatInHrsMinSec(int seconds) {
  // Hours do not wrap at 24: 90061 seconds give "25:01:01".
  return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::string TimeUtil::TimeFormatInMonthDay(int timeStamp) {
  const DateTime date = UnixTimeStampToDateTime(timeStamp);
  // Month() counts from 1, the array from 0.
  return fmt::format("{},{}th", kMonthNames.at(static_cast<size_t>(date.Month() - 1)), date.Day());
}

std::string DateTimeUtil::FormatTime(double time) {
  const int seconds = Truncate(time);
  // Only whole days are shown: 172799 seconds is "1 day left", 172800 is "2 days left".
  if (const int days = seconds / kDay; days > 0)
    return fmt::format("{} {} left", days, days > 1 ? "days" : "day");
  // 3600 gives "01:00:00", 3599 gives "59:59".
  if (seconds / kHour != 0) return TimeUtil::TimeFormatInHrsMinSec(seconds);
  return fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
}

}  // namespace brisvane
