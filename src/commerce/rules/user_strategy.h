#pragma once

#include "engine/core/date_time.h"
#include "frame/prelude.h"
#include "story/rules/story.h"

namespace brisvane {

struct UserAnswerState;

// What the player is shown on which story level: buttons, guides, ads and rewards.
class UserStrategy {
 public:
  static constexpr const char* PREF_KEY_LAUNCH_COUNT = "us_launch_count";
  static constexpr const char* PREF_KEY_FIRST_LAUNCH_TIME = "us_first_launch_time";
  static constexpr const char* PREF_KEY_LUCKY_SPINNED = "us_lucky_spinned";
  static constexpr const char* PREF_KEY_IS_DONE_DYNAMIC_ANSWER_LEVEL_ = "is_dynamic_answer_level_";
  static constexpr const char* PREF_KEY_DYNAMIC_ANSWER_LEVEL_ = "dynamic_kept_answer_level_";
  static constexpr const char* PREF_KEY_DONE_CLUES_AREA_GUIDE = "clues_area_guide";
  static constexpr const char* PREF_KEY_DONE_GUIDE_COLOR_CLICK = "color_click_guide_done";
  static constexpr const char* KEY_LAST_IAP_GUIDE_SHOW_LEVEL = "last_iap_guide_show_level";
  static constexpr const char* KEY_IAP_GUIDE_SHOW_TIMES = "iapgscnt";

  // Start-up asks this, which also counts the launch, once a run.
  static bool IsFirstLaunch();
  static DateTime GetFirstLaunchTime();
  static bool IsFirstLuckySpin();
  static void MarkSpinned();
  // The mode that the install's keyword promised.
  static Story GetLauncherKeyword();

  static bool ShouldShowShuffleBtn(int level) { return level > 4; }
  static bool ShouldShowHintBtn(int level) { return level > 4; }
  static bool ShouldShowFreeHintBtn(int level) { return level > 4; }
  static bool ShouldShowBombBtn(int level) { return level > 3; }
  static bool ShouldHowToPlayBtn(int level) { return level > 3; }
  static bool ShouldShowLuckySpinBtn(int level) { return level != 3; }
  static bool ShouldExtraBtn(int level) { return level > 0; }
  // Otherwise a shuffle moves the tiles and keeps their order.
  static bool ShouldShuffle(int level) { return level != 11; }

  static bool IsGuideInOperationZone(int level) { return level == 1; }
  static bool IsGuideInHowPlay(int level) { return level > 3; }
  static bool ShouldShowCluesAreaGuide(int level, const UserAnswerState& /*answerState*/) {
    return level == 3;
  }
  static void DoneCluesAreaGuide();
  static void DoneColorClickGuide();
  static void ShowNotificationGuide() {}

  // Level 3 teaches the colours, so its answer dodges the first guess and is then fixed.
  static bool IsDnyamicAnswer(int level) { return level == 3; }
  static std::string GetDnaymicAnswer(int level, const std::string& current);
  static void DoneDnaymicAnswer(int level);

  static bool IsChapterEnd(int level) { return level >= 10 && level % 10 == 0; }
  static bool ShouldShowEscapeAnim();

  // Whether the level-clear page offers a rewarded video.
  static bool ShouldShowLevelClearAd(int level);
  static bool ShouldLoadChapterClearAd(int level) {
    return level > 0 && (IsChapterEnd(level) || level % 10 == 9);
  }
  // Loading follows the level alone; showing also waits for a gap since the last ad.
  static bool ShouldLoadInterstialAd(int level);
  static bool ShouldShowInterstialAd(int level);
  static bool IsShowFloatAd();
  static bool IsShowInHouseAdInFinal();

  static int CalculateAnimCoinsFinishPage(int coins) { return std::clamp(coins, 5, 20); }
  static int CalculateAnimDiamond(int diamond) { return std::clamp(diamond, 3, 8); }
  static int GetLevelClearRewardCount();
  static int GetChapterRewardMultiple();
  static int GetChapterClearRewardCount();
  static int GetRewardDiamondsByLevel(int levelOrder);
  static int GetCurrentLevelRewardDiamonds();

  static void RecordLastIAPGuideShowLevel(int level);
  static int GetLastIAPGuideShowLevel();
  // Counts on levels 50 to 99 only.
  static void RecordIAPGuideShowTimes();
  static int GetIAPGuideShowTimes();
};

}  // namespace brisvane
