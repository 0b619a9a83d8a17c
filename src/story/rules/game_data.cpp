/*
 * Loads the story's content once in Init and then moves the player through it. The position lives
 * in static members and the preference store, the state of the level in play in a file of its own.
 * Winning raises the highest passed level, advances the position and generates a new level state,
 * which is saved at once. The side story runs beside this with its own position and file, and
 * shares only the level content.
 */
#include "story/rules/game_data.h"

#include "commerce/rules/iap_strategy.h"
#include "crossword/rules/cross_game_data.h"
#include "frame/config/config_controller.h"
#include "frame/helpers/records.h"
#include "frame/helpers/string_util.h"
#include "frame/reg.h"
#include "frame/time/time_util.h"
#include "liveops/rules/activity_helper.h"
#include "story/rules/dictionary.h"
#include "story/rules/saved_progress.h"

namespace brisvane {
namespace {

constexpr const char* kProgressFile = "lvlpgr.dat";
constexpr const char* kSideProgressFile = "sidelvlpgr.dat";

struct SupplyLetter {
  static SupplyLetter FromJson(const Json& json) {
    // Capitals, so that the letter compares equal to those on the boards.
    return {StringUtil::ToUpper(json["l"].AsString()), json["r"].AsFloat()};
  }

  std::string letter;
  float chance = 0;
};

struct StoryContent {
  GameVO gameVO;
  GameLevelVOList levelVoList;
  GameLevelVOList hardLevelVoList;
  std::vector<ChapterInfo> ChapterInfos;
  std::vector<SupplyLetter> SupplyLetters;
  Dictionary dictionary;
};
RunState<StoryContent> content;

// These are plain static members outside any RunState, so they have to be cleared by hand.
const OnRunEnd kReset([] {
  GameData::CurrentLevel = GameData::MaxPassedLevel = GameData::SideStoryCurrentLevel = 0;
  GameData::levelProgressInfo = GameData::SideStoryLevelProgressInfo = nullptr;
});

void LoadContent() {
  content->levelVoList = GameLevelVOList::FromJson(Content::Tree("Levels/GameLevels"));
  content->hardLevelVoList = GameLevelVOList::FromJson(Content::Tree("Levels/HardGameLevels"));
  content->dictionary = Dictionary::Load();
  content->SupplyLetters = ReadRecords<SupplyLetter>(Content::Tree("Configs/letters_appear")["data"]);
  content->gameVO = GameVO::FromJson(Content::Tree("Levels/GameChapters"));
  // Built from gameVO, so it has to follow the line that fills it.
  content->ChapterInfos =
      std::vector<ChapterInfo>(content->gameVO.Chapters.begin(), content->gameVO.Chapters.end());
}

// A position from a store or a server may name no level, and the game could not start on that.
void MoveTo(int64_t level) {
  // At least 1 even when the content has no levels, for std::clamp needs its lower bound not to
  // exceed the upper.
  const int last = std::clamp(GameData::GetLevelsCount(), 1, GameData::MAX_LEVEL);
  GameData::CurrentLevel = static_cast<int>(std::clamp<int64_t>(level, 1, last));
  // Keeps the passed level one behind the current one. With 500 levels, a stored position of 9999
  // becomes level 500 with 499 passed.
  GameData::MaxPassedLevel = GameData::CurrentLevel - 1;
}

int ExistingSideStoryLevel(int level) { return std::clamp(level, 1, GameData::kLastSideStoryLevel); }

void PublishMaxPassedLevel() {
  // Stored and saved before the event, so that a listener that reads the preference finds the new
  // value.
  CPlayerPrefs::SetInt(PrefKeys::MAX_PASSED_LEVEL, GameData::MaxPassedLevel);
  CPlayerPrefs::Save();
  Reg::EventDispatcher.DispatchEvent(AppEventType::MaxPassedLevelChanged, GameData::MaxPassedLevel);
}

void StartCurrentLevelAfresh() {
  GameData::levelProgressInfo = LevelProgressInfo::GenerateInfo(GameData::CurrentLevel);
  GameData::SaveProgress();
}

}  // namespace

void GameData::Init() {
  // The content comes first, because MoveTo clamps to the number of levels it holds.
  LoadContent();
  // Widened before adding 1, so that a stored INT_MAX cannot overflow.
  MoveTo(int64_t{CPlayerPrefs::GetInt(PrefKeys::MAX_PASSED_LEVEL)} + 1);
  SideStoryCurrentLevel = ExistingSideStoryLevel(CPlayerPrefs::GetInt(PrefKeys::SIDE_STORY_CURRENT_LEVEL, 1));
  levelProgressInfo = LoadProgressOfThisVersion<LevelProgressInfo>(kProgressFile);
  CrossChallenge::CrossGameData::Init();
  // Needs both the position and the loaded state: it keeps the state only when the two agree.
  TryUpdateProgress();
  IapStrategy::ArrivalDoor();
  ActivityHelper::RefreshBattleAndCollectionActivity(CurrentLevel);
}

const LevelVO* GameData::GetLevelInfoByOrder(int levelOrder) {
  const ChapterInfo* chapter = GetChapterByLevel(levelOrder);
  // The chapter found contains the order, so the index is in range: order 13 in a chapter that
  // starts at 11 is levels[2].
  return chapter ? GetLevelInfoById(chapter->levels[levelOrder - chapter->startLevel]) : nullptr;
}

const LevelVO* GameData::GetLevelInfoById(int levelId) {
  // The hard list may lack a level; the ordinary list then supplies it.
  const LevelVO* hard =
      ConfigController::IsHdlvEnabled() ? content->hardLevelVoList.GetLevelInfo(levelId) : nullptr;
  return hard ? hard : content->levelVoList.GetLevelInfo(levelId);
}

const std::vector<ChapterInfo>& GameData::ChapterInfos() { return content->ChapterInfos; }

const ChapterInfo* GameData::GetChapterByLevel(int levelOrder) {
  return FirstWhere(ChapterInfos(), [&](const ChapterInfo& chapter) {
    return chapter.startLevel <= levelOrder && levelOrder <= chapter.endLevel;
  });
}

const ChapterInfo* GameData::GetChapterByIndex(int index) { return RecordAt(ChapterInfos(), index); }

int GameData::GetChapterCount() { return static_cast<int>(ChapterInfos().size()); }

int GameData::GetLevelsCount() { return content->gameVO.NumberOfLevels; }

bool GameData::IsLastLevel(int order) { return order >= GetLevelsCount(); }

std::string GameData::GetLevelName(int order) {
  const LevelVO* level = GetLevelInfoByOrder(order);
  // A level that does not exist is named with id 0.
  return fmt::format("L{:04}_{:04}", order, level ? level->Id : 0);
}

int GameData::GetMaxLevelCount() {
  const GameLevelVOList& list =
      ConfigController::IsHdlvEnabled() ? content->hardLevelVoList : content->levelVoList;
  // A list of 523 gives 500, and Win then ignores level 500 and above.
  return list.NumLevels - SIDE_STORY_LEVELS_COUNT;
}

bool GameData::ContainsWord(const std::string& word) { return content->dictionary.Contains(word); }

std::string GameData::GetSupplyLetter(std::string_view except) {
  std::vector<SupplyLetter> candidates = content->SupplyLetters;
  std::erase_if(candidates,
                [&](const SupplyLetter& supply) { return StringUtil::Contains(except, supply.letter); });
  float total = 0;
  for (const SupplyLetter& supply : candidates) total += supply.chance;

  // Walks the weights until the draw falls inside one. With weights 2, 3 and 5, a draw of 4 passes
  // the first, becomes 2 and picks the second. When every letter is excluded the loop does not
  // run.
  float draw = Random::Shared().Range(0.f, total);
  for (const SupplyLetter& supply : candidates) {
    if (draw < supply.chance) return supply.letter;
    draw -= supply.chance;
  }
  return {};
}

void GameData::TryUpdateProgress() {
  const LevelProgressRef& state = levelProgressInfo;
  // Null is tested first, for the other checks read the state. A state that already includes the
  // correct answer is finished and gets replaced too.
  const bool fits = state && state->LevelOrder == CurrentLevel && state->LettersContainAnswer() &&
                    !state->IncludeCorrectAnswer();
  if (!fits) StartCurrentLevelAfresh();
}

void GameData::SaveProgress() {
  if (levelProgressInfo) CacheUtil::Save(*levelProgressInfo, kProgressFile);
}

void GameData::Win(int level) {
  if (level >= GetMaxLevelCount()) return;
  // Replaying a level passed earlier publishes nothing, yet still moves on.
  if (level > MaxPassedLevel) {
    MaxPassedLevel = level;
    PublishMaxPassedLevel();
    Reg::expConsumedDiamon = false;
  }
  // Advances from CurrentLevel, not from the level passed in.
  GotoNext();
}

void GameData::GotoNext() {
  // On the last level the position stays, and the same level starts again with a new state.
  if (!IsLastLevel(CurrentLevel)) ++CurrentLevel;
  StartCurrentLevelAfresh();
  ActivityHelper::RefreshBattleAndCollectionActivity(CurrentLevel);
}

bool GameData::TryGotoLevel(int levelOrder) {
  // With 41 levels passed, 42 is the furthest that can be entered, and never one beyond the
  // story's end.
  if (levelOrder < 1 || levelOrder > std::min(GetLevelsCount(), MaxPassedLevel + 1)) return false;
  CurrentLevel = levelOrder;
  TryUpdateProgress();
  return true;
}

void GameData::SyncCurrentLevel(int level) {
  // Can lower MaxPassedLevel as well as raise it, unlike Win.
  MoveTo(level);
  PublishMaxPassedLevel();
}

bool GameData::IsEscaped() { return CPlayerPrefs::GetBool(PrefKeys::PREF_KEY_ESCAPED); }

int GameData::GetLandCount(DateTime currentDateTime, DateTime lastDateTime) {
  const int64_t days = TimeSpace(currentDateTime, lastDateTime);
  // One day apart continues the cycle at the stored count. A longer gap restarts it at 1, and the
  // same day or a clock set back gives 0.
  if (days == 1) return CPlayerPrefs::GetInt(PrefKeys::LANDING_REWARD_COUNT, 1);
  return days > 1 ? 1 : 0;
}

int64_t GameData::TimeSpace(DateTime currentTime, DateTime lastTime) {
  return TimeUtil::CalculateDays(currentTime, lastTime);
}

void GameData::InitSdeStory() {
  SideStoryLevelProgressInfo = LoadSavedProgress<LevelProgressInfo>(kSideProgressFile);
  // Generates from SideStoryCurrentLevel, which Init sets, so Init has to run first. A saved state
  // is used without comparing its level.
  if (!SideStoryLevelProgressInfo) TryUpdateSideStoryProgress();
}

void GameData::TryUpdateSideStoryProgress() {
  // Level 3 has the id 20003.
  SideStoryLevelProgressInfo =
      LevelProgressInfo::GenerateSideStoryInfo(kSideStoryIdBase + SideStoryCurrentLevel);
  SaveSideProgress();
}

void GameData::SaveSideProgress() {
  if (SideStoryLevelProgressInfo) CacheUtil::Save(*SideStoryLevelProgressInfo, kSideProgressFile);
}

void GameData::SideStoryWin(int levelOrder) {
  // The position moves before the new state is generated from it. Winning level 6 leaves the
  // position where it is and starts that level again.
  if (levelOrder < kLastSideStoryLevel) SetSideStoryLevel(levelOrder + 1);
  TryUpdateSideStoryProgress();
}

void GameData::SetSideStoryLevel(int level) {
  SideStoryCurrentLevel = ExistingSideStoryLevel(level);
  CPlayerPrefs::SetInt(PrefKeys::SIDE_STORY_CURRENT_LEVEL, SideStoryCurrentLevel);
  CPlayerPrefs::Save();
}

}  // namespace brisvane
