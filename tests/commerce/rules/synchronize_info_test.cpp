/*
 * Checks that a synchronised record reads win times in both accepted notations, refuses impossible
 * ones and survives being written and read back.
 */
#include "commerce/rules/synchronize_info.h"

#include "support/rules_test.h"

namespace brisvane {
namespace {

using SynchronizeInfoTest = RulesTest;

// Gives nothing when Parse refuses the record, so an unreadable win time costs the whole record
// and not just that field.
std::optional<DateTime> WinTimeOf(const char* text) {
  const auto info = SynchronizeInfo::Parse(Json::Object({{"level", 4}, {"challengeWinTime", text}}));
  return info ? std::optional(info->challengeWinTime) : std::nullopt;
}

TEST_F(SynchronizeInfoTest, TheWinTimeReadsInOurFormAndInTheOlderGeneralOne) {
  const DateTime afternoon(2026, 9, 21, 14, 13, 20);
  // The general form puts the month first, so 21/9 is refused. Twelve AM is hour 0 and twelve PM
  // hour 12, while hour 13 with PM and February 30 are errors, not values to be wrapped.
  const std::pair<const char*, std::optional<DateTime>> cases[] = {
      {"2026-09-21T14:13:20", afternoon},
      {"9/21/2026 2:13:20 PM", afternoon},
      {"09/21/2026 14:13:20", afternoon},
      {"12/1/2026 12:05:00 AM", DateTime(2026, 12, 1, 0, 5, 0)},
      {"12/1/2026 12:05:00 PM", DateTime(2026, 12, 1, 12, 5, 0)},
      {"2/30/2026 1:00:00 PM", std::nullopt},
      {"9/21/2026 13:00:00 PM", std::nullopt},
      {"21/9/2026 14:13:20", std::nullopt},
      {"soon", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(WinTimeOf(text), expected) << text;
}

TEST_F(SynchronizeInfoTest, ARecordRoundTrips) {
  SynchronizeInfo info{.currentLevel = 12, .bombCount = 3, .challengeWinTime = DateTime(2026, 1, 2, 3, 4, 5)};
  const auto read = SynchronizeInfo::Parse(info.ConvertToJson());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->ConvertToJson(), info.ConvertToJson());
}

}  // namespace
}  // namespace brisvane
