/*
 * Adds lists of numbers and dates with a fallback to the typed prefs, storing a list as text
 * joined by commas.
 */
#include "liveops/rules/ope_cplayer_prefs.h"

#include <fmt/format.h>

#include "frame/helpers/string_util.h"
#include "frame/time/sync_data.h"

namespace brisvane {

void OpeCPlayerPrefs::SetIntList(std::string_view key, const std::vector<int>& numbers) {
  numbers.empty() ? DeleteKey(key) : SetString(key, fmt::format("{}", fmt::join(numbers, ",")));
}

std::optional<std::vector<int>> OpeCPlayerPrefs::GetIntList(std::string_view key) {
  if (!HasKey(key)) return std::nullopt;
  std::vector<int> numbers;
  for (const std::string& piece : StringUtil::Split(GetString(key), ',')) {
    const std::optional<int> number = StringUtil::ParseInt(piece);
    // One bad piece rejects the whole list: "3,x,12" gives nothing, not 3 and 12.
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

DateTime OpeCPlayerPrefs::GetDateTime(std::string_view key, std::optional<DateTime> defaultValue) {
  // A stored date comes first, then the caller's default, then the server's time.
  return FindDateTime(key).value_or(defaultValue.value_or(SyncData::ServerTime()));
}

void OpeCPlayerPrefs::ClearTabOpenRecord() {
  SetInt(OpePrefKeys::IS_ENTERED_TAB_SHOP, 0);
  SetInt(OpePrefKeys::IS_ENTERED_TAB_RANKING, 0);
}

}  // namespace brisvane
