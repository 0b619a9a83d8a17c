/*
 * Answers questions about rewards, guides and the first run from stored preferences, remote
 * triggers and the current level. The launch and spin counts are read into one shared Launch
 * record, which later queries use instead of going back to the store. Each write ends in a Save
 * before its method returns, so a value recorded here does not wait for some later flush.
 */
#include "commerce/rules/user_strategy.h"

#include "frame/config/config_controller.h"
#include "frame/helpers/string_util.h"
#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

constexpr int kFirstLevelReward = 60;
constexpr int kDefaultVideoReward = 25;
constexpr int kDefaultChapterMultiple = 2;
constexpr int kDefaultChapterReward = 16;
constexpr int kFirstLevelCountingOffers = 50;
constexpr int kLastLevelCountingOffers = 99;

void Store(const std::string& key, int value) {
  CPlayerPrefs::SetInt(key, value);
  CPlayerPrefs::Save();
}

void SetFlag(const std::string& key) { Store(key, 1); }

struct Launch {
  Launch() {
    // The member initialisers run before this body, so launchCount already includes the present
    // run: a stored 0 gives 1 and the time is stamped. SetString has no Save of its own and relies
    // on the one inside Store, so it has to come first.
    if (launchCount == 1) {
      CPlayerPrefs::SetString(UserStrategy::PREF_KEY_FIRST_LAUNCH_TIME,
                              std::to_string(DateTime::Now().Ticks()));
    }
    Store(UserStrategy::PREF_KEY_LAUNCH_COUNT, launchCount);
  }

  int launchCount = CPlayerPrefs::GetInt(UserStrategy::PREF_KEY_LAUNCH_COUNT) + 1;
  int spinnedCount = CPlayerPrefs::GetInt(UserStrategy::PREF_KEY_LUCKY_SPINNED);
};
RunState<Launch> launch;

// The default stands in when the trigger as a whole is null. Once the trigger exists, the number
// under the key is returned as read, whatever the default.
int RemoteNumber(const char* trigger, const char* key, int withoutTrigger) {
  const Json json = ConfigController::GetTrigger(trigger);
  return json.IsNull() ? withoutTrigger : json[key].AsInt();
}

}  // namespace

bool UserStrategy::IsFirstLaunch() { return launch->launchCount < 2; }

DateTime UserStrategy::GetFirstLaunchTime() {
  const Json ticks = CPlayerPrefs::GetString(PREF_KEY_FIRST_LAUNCH_TIME);
  return DateTime::FromTicks(ticks.AsInt64(DateTime::Now().Ticks()));
}

bool UserStrategy::IsFirstLuckySpin() { return launch->spinnedCount == 0; }

// Raises the count in memory and stores the same value, so IsFirstLuckySpin turns false at once
// and not just from the next run.
void UserStrategy::MarkSpinned() { Store(PREF_KEY_LUCKY_SPINNED, ++launch->spinnedCount); }

Story UserStrategy::GetLauncherKeyword() {
  std::string keyword = CPlayerPrefs::GetString(PrefKeys::LAUNCHER_KEYWORD);
  Reg::PlatformAPI->ReportEvent("UserKeyword", "tarvo_" + keyword, "");
  // The stored keyword is reported before this fallback, so an empty one produces two events, the
  // second with the platform's keyword.
  if (keyword.empty()) {
    keyword = Reg::PlatformAPI->GetUserKeyword();
    Reg::PlatformAPI->ReportEvent("UserKeyword", "u_a_" + keyword, "");
  }
  return StringUtil::IsEqualToIgnoreCase(keyword, "change") ? Story::uniform : Story::stickman;
}

void UserStrategy::DoneCluesAreaGuide() { SetFlag(PREF_KEY_DONE_CLUES_AREA_GUIDE); }

void UserStrategy::DoneColorClickGuide() { SetFlag(PREF_KEY_DONE_GUIDE_COLOR_CLICK); }

std::string UserStrategy::GetDnaymicAnswer(int level, const std::string& current) {
  if (!IsDnyamicAnswer(level)) return current;
  const std::string answerKey = PREF_KEY_DYNAMIC_ANSWER_LEVEL_ + std::to_string(level);
  const bool fixed = CPlayerPrefs::GetBool(PREF_KEY_IS_DONE_DYNAMIC_ANSWER_LEVEL_ + std::to_string(level));
  // Until DoneDnaymicAnswer sets the flag, the word is chosen again on each call: "CAR" contains a
  // C and stores "EAT", while "SEA" stores "CAT". After that the kept word is returned whatever
  // current holds. The HasKey test covers a flag that has no word beside it.
  if (!fixed || !CPlayerPrefs::HasKey(answerKey)) {
    CPlayerPrefs::SetString(answerKey, StringUtil::Contains(current, 'C') ? "EAT" : "CAT");
    CPlayerPrefs::Save();
  }
  return CPlayerPrefs::GetString(answerKey);
}

void UserStrategy::DoneDnaymicAnswer(int level) {
  SetFlag(PREF_KEY_IS_DONE_DYNAMIC_ANSWER_LEVEL_ + std::to_string(level));
}

bool UserStrategy::ShouldShowEscapeAnim() {
  return !GameData::IsEscaped() && GameData::CurrentLevel >= GameData::ESAPE_LEVEL;
}

int UserStrategy::GetLevelClearRewardCount() {
  return RemoteNumber("levelReward", "watch_ad_bonus", kDefaultVideoReward);
}

int UserStrategy::GetChapterRewardMultiple() {
  return RemoteNumber("levelReward", "chapter_multiple", kDefaultChapterMultiple);
}

int UserStrategy::GetChapterClearRewardCount() {
  return RemoteNumber("chapter", "clear_reward", kDefaultChapterReward);
}

int UserStrategy::GetRewardDiamondsByLevel(int levelOrder) {
  // Tested first, so level 20 pays the chapter reward and not the length of its answer. An order
  // without level info pays 0.
  if (IsChapterEnd(levelOrder)) return GetChapterClearRewardCount();
  const LevelVO* level = GameData::GetLevelInfoByOrder(levelOrder);
  return level ? level->LengthOfAnswer() : 0;
}

int UserStrategy::GetCurrentLevelRewardDiamonds() {
  return GameData::CurrentLevel == 1 ? kFirstLevelReward : GetRewardDiamondsByLevel(GameData::CurrentLevel);
}

void UserStrategy::RecordLastIAPGuideShowLevel(int level) { Store(KEY_LAST_IAP_GUIDE_SHOW_LEVEL, level); }

int UserStrategy::GetLastIAPGuideShowLevel() { return CPlayerPrefs::GetInt(KEY_LAST_IAP_GUIDE_SHOW_LEVEL); }

void UserStrategy::RecordIAPGuideShowTimes() {
  if (GameData::CurrentLevel < kFirstLevelCountingOffers || GameData::CurrentLevel > kLastLevelCountingOffers)
    return;
  Store(KEY_IAP_GUIDE_SHOW_TIMES, GetIAPGuideShowTimes() + 1);
}

int UserStrategy::GetIAPGuideShowTimes() { return CPlayerPrefs::GetInt(KEY_IAP_GUIDE_SHOW_TIMES); }

}  // namespace brisvane
