/*
 * Keeps the player's place in the challenge levels, as a day and a level, along with the progress
 * of the current level. The place is stored in the preferences and the progress in a file of its
 * own. Init reads both and starts the level afresh if no usable progress is found. OnWin and
 * SyncPosition move the place and replace progress that no longer matches it.
 */
#include "story/rules/challenge_game_data.h"

#include "frame/storage/pref_keys.h"
#include "frame/time/time_util.h"
#include "story/rules/debts.h"
#include "story/rules/saved_progress.h"

namespace brisvane {
namespace {

constexpr const char* kProgressFile = "cglvlpgr.dat";

RunState<ChallengeVOList> days;

const OnRunEnd kReset([] {
  ChallengeGameData::CurrentDay = ChallengeGameData::CurrentLevel = 0;
  ChallengeGameData::levelProgressInfo = nullptr;
});

void MoveTo(int day, int level) {
  // The inner max keeps the bounds in order when there are no days, as std::clamp requires.
  ChallengeGameData::CurrentDay = std::clamp(day, 1, std::max(1, days->NumDays));
  ChallengeGameData::CurrentLevel = std::clamp(level, 1, ChallengeGameData::kLevelsPerDay);
}

void StorePosition() {
  CPlayerPrefs::SetInt(PrefKeys::CHALLENGE_CURRENT_LEVEL, ChallengeGameData::CurrentLevel);
  CPlayerPrefs::SetInt(PrefKeys::CHALLENGE_CURRENT_DAY, ChallengeGameData::CurrentDay);
  CPlayerPrefs::Save();
}

void StartCurrentLevelAfresh() {
  ChallengeGameData::levelProgressInfo = ChallengeLevelProgressInfo::GenerateInfo(
      ChallengeGameData::CurrentDay, ChallengeGameData::CurrentLevel);
  ChallengeGameData::SaveProgress();
}

}  // namespace

void ChallengeGameData::Init() {
  *days = ChallengeVOList::FromJson(Content::Tree("Levels/ChallengeLevels"));
  // Needs the days loaded, for the clamp in MoveTo, and must precede TryUpdateProgress, which
  // generates the level at this position.
  ResumeStoredPosition();
  LoadProgress();
  TryUpdateProgress();
}

const ChallengeVOList& ChallengeGameData::challengeVoList() { return *days; }

const LevelVO* ChallengeGameData::GetLevelInfoByOrder(int day, int level) {
  const ChallengeDayVO* info = days->GetChallengeDayInfo(day);
  return info ? info->GetLevelInfo(level) : nullptr;
}

void ChallengeGameData::LoadProgress() {
  levelProgressInfo = LoadProgressOfThisVersion<ChallengeLevelProgressInfo>(kProgressFile);
}

void ChallengeGameData::TryUpdateProgress() {
  if (!levelProgressInfo || !levelProgressInfo->levelProgressInfo) StartCurrentLevelAfresh();
}

void ChallengeGameData::SaveProgress() {
  if (levelProgressInfo) CacheUtil::Save(*levelProgressInfo, kProgressFile);
}

void ChallengeGameData::OnWin(int day, int level) {
  if (level < kLevelsPerDay) {
    CurrentLevel = level + 1;
    // The day is unchanged here, so storing the level is enough.
    CPlayerPrefs::SetInt(PrefKeys::CHALLENGE_CURRENT_LEVEL, CurrentLevel);
    CPlayerPrefs::Save();
  } else {
    CurrentDay = day + 1;
    CurrentLevel = 1;
    // After the last day nothing is stored or generated: the preferences keep the old position,
    // while CurrentDay stays one past the end.
    if (CurrentDay > days->NumDays) return;
    // The save that moves on to the next day owes the prize too, so that a kill keeps both or neither.
    if (CPlayerPrefs::GetInt(PrefKeys::LAST_CLAIM_CHALLENGE_DAY, 0) < CurrentDay) {
      CPlayerPrefs::SetInt(PrefKeys::LAST_CLAIM_CHALLENGE_DAY, CurrentDay);
      Debts::OweAs(DayDebt(CurrentDay), DayPrize(CurrentDay));
    }
    StorePosition();
  }
  StartCurrentLevelAfresh();
}

int ChallengeGameData::DayPrize(int day) {
  constexpr int kDayPrizes[] = {60, 70, 80, 100, 140, 180, 240};
  // The prizes repeat every seven days: day 2 gives 70, day 8 gives 60, and days below 1 count as
  // 1.
  return kDayPrizes[(std::max(day, 1) - 1) % std::size(kDayPrizes)];
}

std::string ChallengeGameData::DayDebt(int day) { return fmt::format("challenge_day_{}", day); }

void ChallengeGameData::ResumeStoredPosition() {
  MoveTo(CPlayerPrefs::GetInt(PrefKeys::CHALLENGE_CURRENT_DAY, 1),
         CPlayerPrefs::GetInt(PrefKeys::CHALLENGE_CURRENT_LEVEL, 1));
}

void ChallengeGameData::SyncPosition(int day, int level) {
  MoveTo(day, level);
  StorePosition();
  const auto& state = levelProgressInfo;
  // Compared after clamping; progress that already belongs to this position is kept.
  if (!state || state->Day != CurrentDay || state->LevelOrder != CurrentLevel) StartCurrentLevelAfresh();
}

bool ChallengeGameData::ContinueToPlay() {
  const DateTime lastWin = CPlayerPrefs::GetDateTime(PrefKeys::LAST_CHALLENGE_WIN_TIME, DateTime());
  return TimeUtil::CalculateDays(DateTime::Now(), lastWin) >= 1;
}

}  // namespace brisvane
