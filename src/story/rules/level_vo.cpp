/*
 * Turns the shipped JSON of levels, challenge days and chapters into records and looks them up.
 * The list types read their nested records through ReadRecords. Lookups return pointers into the
 * lists' own vectors, so a pointer holds only while its list lives and is not changed, and callers
 * must be ready for null.
 */
#include "story/rules/level_vo.h"

#include "frame/helpers/records.h"

namespace brisvane {

// Designated initializers must follow the order in which the members are declared, so a new field
// takes the same place here as in the struct.
LevelVO LevelVO::FromJson(const Json& json) {
  return {.Id = json["Id"].AsInt(),
          .LettersNum = json["LettersNum"].AsInt(),
          .Answer = json["Answer"].AsString(),
          .Tips = json["Tips"].AsString(),
          .Hint = json["Hint"].AsString(),
          .FrozenLetters = json["FrozenLetters"].AsString(),
          .RewardLetters = json["RewardLetters"].AsString(),
          .GiveLetters = json["GiveLetters"].AsString(),
          .KeepLetters = json["KeepLetters"].AsBool(),
          .ProgressDramaTag = json["ProgressDramaTag"].AsString(),
          .SceneDramaTag = json["SceneDramaTag"].AsString(),
          .Exp = json["Exp"].AsString()};
}

// NumLevels is taken from the content and not counted from Levels, so the two agree only if the
// content does.
GameLevelVOList GameLevelVOList::FromJson(const Json& json) {
  return {json["NumLevels"].AsInt(), ReadRecords<LevelVO>(json["Levels"])};
}

const LevelVO* GameLevelVOList::GetLevelInfo(int levelId) const {
  return FirstWith(Levels, &LevelVO::Id, levelId);
}

ChallengeDayVO ChallengeDayVO::FromJson(const Json& json) {
  return {json["day"].AsInt(), ReadRecords<LevelVO>(json["Levels"])};
}

const LevelVO* ChallengeDayVO::GetLevelInfo(int levelId) const {
  return FirstWith(Levels, &LevelVO::Id, levelId);
}

// Goes by position in the day, whereas GetLevelInfo goes by the level's Id.
const LevelVO* ChallengeDayVO::GetLevelInfoAt(int idx) const { return RecordAt(Levels, idx); }

ChallengeVOList ChallengeVOList::FromJson(const Json& json) {
  return {json["NumDays"].AsInt(), ReadRecords<ChallengeDayVO>(json["Days"])};
}

// Matches the day's own number, while GetChallengeDayInfoAt takes a position in the list.
const ChallengeDayVO* ChallengeVOList::GetChallengeDayInfo(int day) const {
  return FirstWith(Days, &ChallengeDayVO::day, day);
}

const ChallengeDayVO* ChallengeVOList::GetChallengeDayInfoAt(int idx) const { return RecordAt(Days, idx); }

// Levels holds bare ids here, unlike the lists above, so a chapter's levels have to be looked up
// elsewhere.
ChapterVO ChapterVO::FromJson(const Json& json) {
  return {.Name = json["Name"].AsString(),
          .Index = json["Index"].AsInt(),
          .Finish = json["Finish"].AsString(),
          .Task = json["Task"].AsString(),
          .NPCSay = json["NPCSay"].AsStrings(),
          .PlayerSay = json["PlayerSay"].AsStrings(),
          .StartLevelOrder = json["StartLevelOrder"].AsInt(),
          .Levels = json["Levels"].AsInts()};
}

GameVO GameVO::FromJson(const Json& json) {
  return {json["NumberOfLevels"].AsInt(), ReadRecords<ChapterVO>(json["Chapters"])};
}

}  // namespace brisvane
