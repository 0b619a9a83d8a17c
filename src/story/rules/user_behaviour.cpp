/*
 * Counts misses and the use of help for each mode's current level and reports them to the platform
 * with the state of play. InfoFor gives the counts for changing and clears them when the level
 * differs from the last one, while CountsOf only reads and gives fresh counts for another level.
 */
#include "story/rules/user_behaviour.h"

#include "frame/reg.h"
#include "home/rules/object_manager.h"
#include "story/rules/currency_manager.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

RunState<UserBehaviour> behaviour;

// None once either the items or the tools have run out.
const ICollectable* NextObjectToReport() {
  const ICollectable* item = ObjectManager::GetNextUnLockItem();
  const ICollectable* tool = ObjectManager::GetNextUnLockTool();
  if (!item || !tool) return nullptr;
  // On equal unlock levels the tool is reported.
  return item->GetUnlockLevel() < tool->GetUnlockLevel() ? item : tool;
}

}  // namespace

UserBehaviour& UserBehaviour::Instance() { return *behaviour; }

// Leaves currentLevel alone, which InfoFor relies on because it stores the new level before
// calling this.
void UserBehaviour::Reset(Story story) {
  UserInfo& info = UserInfos.at(story);
  info.wrongCount = info.illegalCount = info.useHintCount = info.useBombCount = 0;
}

void UserBehaviour::RecordCurrentStatus(Story story) const {
  const UserInfo& info = UserInfos.at(story);
  const LevelProgressRef state = GameData::levelProgressInfo;
  const ICollectable* next = NextObjectToReport();
  // With no level in play the texts are empty, and with nothing left to unlock the level is 0 and
  // the name empty.
  Reg::PlatformAPI->RecordCurrentStatus(
      info.wrongCount, info.illegalCount, info.useHintCount, CurrencyManager::DiamondCount(),
      GameData::CurrentLevel, state ? state->Answer : "", state ? state->Letters : "",
      next ? next->GetUnlockLevel() : 0, next ? next->GetName() : "", info.useBombCount);
}

UserInfo& UserBehaviour::InfoFor(int level, Story story) {
  UserInfo& info = UserInfos.at(story);
  // exchange stores the new level and yields the old one for the comparison. Reset clears the same
  // record that info refers to.
  if (std::exchange(info.currentLevel, level) != level) Reset(story);
  return info;
}

UserInfo UserBehaviour::CountsOf(int level, Story story) const {
  const UserInfo& info = UserInfos.at(story);
  return info.currentLevel == level ? info : UserInfo();
}

}  // namespace brisvane
