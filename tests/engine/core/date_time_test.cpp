/*
 * Checks conversion between local time and Unix seconds, calendar arithmetic at both ends of the
 * range, and parsing of the text form.
 */
#include "engine/core/date_time.h"

#include "support/engine_test.h"
#include "support/time_zone.h"

namespace engine {
namespace {

using DateTimeTest = EngineTest;

TEST_F(DateTimeTest, LocalTimeUsesTheOffsetOfItsOwnInstant) {
  const TimeZone zone(TimeZone::kCentralEurope);
  EXPECT_EQ(DateTime::Now().ToString(), "2026-09-21T16:13:20");
  EXPECT_EQ(DateTime::LocalFromUnix(0).ToString(), "1970-01-01T01:00:00");
  EXPECT_EQ(DateTime::Now().LocalToUnix(), kStartTime);
  // Half an hour before the clocks jump from 02:00 to 03:00. 01:30 still has the winter offset of
  // one hour, though Now() above has two.
  const DateTime justBeforeSummer(2026, 3, 29, 1, 30);
  EXPECT_EQ(DateTime::LocalFromUnix(justBeforeSummer.LocalToUnix()), justBeforeSummer);
}

TEST_F(DateTimeTest, CountsFromTheYearOneAndStopsAtTheEnds) {
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
  EXPECT_EQ(DateTime(2024, 12, 31, 23).DayOfYear(), 366);
  EXPECT_EQ(DateTime(2024, 12, 31, 23).Date().AddDays(1), DateTime(2025, 1, 1));
  EXPECT_EQ(DateTime().AddDays(-1), DateTime());
  EXPECT_EQ(DateTime::LocalFromUnix(1e300).Year(), 9999);
}

TEST_F(DateTimeTest, ReadsItsOwnTextAndNoImpossibleDate) {
  for (const DateTime date : {DateTime(), DateTime(2024, 2, 29, 23, 59, 58)}) {
    EXPECT_EQ(DateTime::Parse(date.ToString()), date);
    // The fraction and the offset are accepted but change nothing: +02:00 does not shift the hour.
    EXPECT_EQ(DateTime::Parse(date.ToString() + ".25+02:00"), date);
  }
  for (const char* text : {"", "soon", "2025-02-29T00:00:00", "2025-13-01T00:00:00", "2025-01-01T24:00:00",
                           "0000-00-00T00:00:00", "-001-01-01T00:00:00", "2025-01-01T00:00:00 or so"}) {
    EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace engine
