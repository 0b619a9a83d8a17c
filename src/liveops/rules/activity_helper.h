#pragma once

#include "frame/prelude.h"
#include "liveops/rules/activity_detail.h"

namespace brisvane {

// Battle, Collection, the discounts and Guess have a slot each; the others are only gates.
// clang-format off
enum class ActivityType {
  Battle, Collection, Discount1, Discount2, Discount3, RateUs, Wallpager, PigBank, Elephant, DailyChallenge,
  Hint, BigHint, FreeHint, Rank, Team, Growth, LuckySpin, Guess, Unknown
};
// clang-format on

enum class EntryPosition { HomePage = 1, GamePage, FinishPage };

// Decides which live events run: fills a saved slot when the player reaches a configured level, and
// gates features by level. The configuration is the host's, or else Configs/actcfg.
class ActivityHelper {
 public:
  static constexpr const char* PREF_KEY_LAST_TRIGGER_LEVEL = "last_trigger_level_of_";

  // Every query that needs the configuration loads it, until one load has succeeded.
  static void LoadConfig();
  static void LoadDefaultConfig();
  static void ParseConfig(std::string_view text);
  static std::string GetReContent(std::string_view text);

  // Its name in the configuration, and of its slot's file.
  static std::string_view GetKeyByType(ActivityType type);
  // The slot as it stands; null when it is empty. An activity that has ended stays in it.
  static ActivityRef GetActivityByType(ActivityType type);
  // An empty slot first gets its chance at the current level.
  static ActivityRef GetCurrentActivity(ActivityType type);
  // Starts the activity now for so many seconds; a negative time keeps its start and end.
  static void SetCurrentActivity(ActivityType type, ActivityRef detail, int duringTime);

  // With `isConsiderOtherCondition` it only replaces an activity that has not popped up yet.
  static void TryTriggerActivity(ActivityType type, int levelOrder, bool isConsiderOtherCondition = false);
  static void RefreshBattleAndCollectionActivity(int level);

  static bool ShouldShowEntry(ActivityType type, int levelOrder, EntryPosition position,
                              bool isConsiderOtherCondition = false);
  // Whoever then shows the popup calls SetDonePopupDialog.
  static bool ShouldPopupDialog(ActivityType type, int levelOrder);
  static void SetDonePopupDialog(ActivityType type);
  // One configured level opens the gate from there on; several open it at just those levels.
  static bool ShouldFuncEnable(ActivityType type, int levelOrder);

  // Ends every discount.
  static void PaySucceedDiscountActivity();
  static void ResetAllCurrent();
};

}  // namespace brisvane
