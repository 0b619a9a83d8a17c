#pragma once

#include "frame/prelude.h"
#include "story/rules/story.h"
#include "story/rules/user_info.h"

namespace brisvane {

// Counts mistakes and helps on the level in play of each mode, for analytics. Nothing is saved.
class UserBehaviour {
 public:
  static UserBehaviour& Instance();

  // The first record for another level starts that mode's counters from zero.
  void RecordWrongLevel(int level, Story story) { ++InfoFor(level, story).wrongCount; }
  void RecordIllegalLevel(int level, Story story) { ++InfoFor(level, story).illegalCount; }
  void RecordUseHint(int level, Story story) { ++InfoFor(level, story).useHintCount; }
  void RecordUseBomb(int level, Story story) { ++InfoFor(level, story).useBombCount; }

  int GetWrongCount(int level, Story story) const { return CountsOf(level, story).wrongCount; }
  int GetIllegalCount(int level, Story story) const { return CountsOf(level, story).illegalCount; }
  int GetUseHintCount(int level, Story story) const { return CountsOf(level, story).useHintCount; }
  int GetUseBombCount(int level, Story story) const { return CountsOf(level, story).useBombCount; }

  void Reset(Story story);
  // Tells the host where the player left off, which its reminders draw on.
  void RecordCurrentStatus(Story story) const;

 private:
  UserInfo& InfoFor(int level, Story story);
  UserInfo CountsOf(int level, Story story) const;

  std::map<Story, UserInfo> UserInfos{
      {Story::stickman, {}}, {Story::uniform, {}}, {Story::challenge, {}}, {Story::cross, {}}};
};

}  // namespace brisvane
