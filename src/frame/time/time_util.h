#pragma once

#include "engine/core/date_time.h"
#include "frame/prelude.h"

namespace brisvane {

struct TimeUtil {
  // By the device's clock; SyncData has the server's.
  static int GetCurrentUnixTimeStamp();
  // In the device's zone.
  static DateTime UnixTimeStampToDateTime(double unixTimeStamp);
  // Takes the reading for UTC, so it does not undo the conversion above.
  static int DateTimeToUnixTimeStamp(DateTime dateTime);

  static bool IsSameDay(double unixTimeStamp1, double unixTimeStamp2);
  // Calendar days, negative when `end` is earlier.
  static int64_t CalculateDays(DateTime end, DateTime start) { return end.DaysSince(start); }

  // "25:00:00"
  static std::string TimeFormatInHrsMinSec(int seconds);
  // "May,1th"
  static std::string TimeFormatInMonthDay(int timeStamp);
};

struct DateTimeUtil {
  // "2 days left", "1 day left", "01:02:03" or "02:03".
  static std::string FormatTime(double time);

  static bool IsSameDay(DateTime first, DateTime second) { return first.Date() == second.Date(); }
  static bool IsSameDay(float stamp, DateTime dateTime) {
    return IsSameDay(UnixTimeStampToDateTime(stamp), dateTime);
  }
  static bool IsSameDay(float first, float second) { return TimeUtil::IsSameDay(first, second); }

  static DateTime UnixTimeStampToDateTime(float stamp) { return DateTime::LocalFromUnix(stamp); }
  static float ConvertToUnixTimestamp(DateTime dateTime) {
    return static_cast<float>(dateTime.LocalToUnix());
  }
};

}  // namespace brisvane
