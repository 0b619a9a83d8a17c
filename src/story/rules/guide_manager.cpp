/*
 * Tracks how far the player has got in each tutorial group and which tutorial objects the current
 * scene holds. Init loads the shipped groups first, then one record per group, because a record is
 * resolved against its group's steps. The registry hands out its records as shared pointers, so a
 * step changed through one is seen here at once, while SaveGuideRecord puts it in the preferences
 * and works out the two completion flags again. Scene objects register under their group's key,
 * TriggerGuide offers them a start in turn, and Clear drops them without touching the records.
 */
#include "story/rules/guide_manager.h"

#include "commerce/rules/user_strategy.h"
#include "frame/helpers/records.h"
#include "frame/helpers/string_util.h"
#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"

namespace brisvane {
namespace {

constexpr const char* kStoryType = "normal";
constexpr const char* kChallengeType = "challenge";

struct SceneGuide {
  std::string groupKey;
  Handle<IGuideObject> object;
};

struct Guides {
  Core::Events::CrossEventDispatcher eventBus;
  GuideListVO guideListVO;
  std::vector<SceneGuide> guideDict;
  std::map<std::string, GuideRecordRef> allGuideRecords;
  bool storyDone = false;
  bool challengeDone = false;
};
RunState<Guides> guides;

std::string PrefKeyOf(const std::string& groupKey) { return "guide_" + groupKey; }

// Must run before CheckAllGuidesCompleted, which writes the story key whose absence marks a
// veteran here. That one key decides for both flags. On a first launch both stay false whatever is
// stored.
void ReadStartingFlags() {
  const bool returning = !UserStrategy::IsFirstLaunch();
  // Someone who played before these tutorials existed is spared them.
  const bool veteran = !CPlayerPrefs::HasKey(PrefKeys::IS_ALL_GUIDES_COMPLETED);
  guides->storyDone = returning && (veteran || CPlayerPrefs::GetBool(PrefKeys::IS_ALL_GUIDES_COMPLETED));
  guides->challengeDone =
      returning && (veteran || CPlayerPrefs::GetBool(PrefKeys::IS_ALL_CHALLENGE_GUIDES_COMPLETED));
}

// Also true when no record has this type. A record at or past its group's last step counts as
// finished: with EndStepId 5, step 5 passes and step 4 does not.
bool AllFinished(std::string_view type) {
  return std::ranges::all_of(guides->allGuideRecords, [&](const auto& entry) {
    const GuideGroupVO group = GuideManager::GetGroup(entry.second->GroupKey);
    return group.Type != type || entry.second->StepId >= group.EndStepId;
  });
}

}  // namespace

Core::Events::CrossEventDispatcher& GuideManager::EventBus() { return guides->eventBus; }

void GuideManager::Init() {
  ReadStartingFlags();
  guides->guideListVO = GuideListVO::Load();
  for (const GuideGroupVO& group : guides->guideListVO.Groups) {
    const GuideRecordRef record = LoadGuideRecord(group.Key);
    const std::string type = StringUtil::ToLower(group.Type);
    // Groups of a type that is already done move to their end step, so that the check after the
    // loop finds them finished and keeps the flag set.
    if ((guides->storyDone && type == kStoryType) || (guides->challengeDone && type == kChallengeType)) {
      record->StepId = group.EndStepId;
    }
    guides->allGuideRecords[group.Key] = record;
  }
  // Stores both flags without sending events, so from the next launch on the keys exist and the
  // stored values count.
  CheckAllGuidesCompleted(false);
}

GuideRecordRef GuideManager::LoadGuideRecord(const std::string& groupKey) {
  const GuideGroupVO group = GetGroup(groupKey);
  const Json stored = Json::Parse(CPlayerPrefs::GetString(PrefKeyOf(groupKey))).value_or(Json());
  // Without a stored object the tutorial begins at its first step. at() throws for a group that
  // has no steps, which includes an unknown key.
  if (!stored.IsObject()) return std::make_shared<GuideRecord>(GuideRecord{groupKey, group.Steps.at(0).Id});
  // A stored step 4 whose ResetId is 3 resumes at 3. The cap keeps the result from passing
  // EndStepId, and a step id the group lacks gives 0.
  const int stepId = std::min(group.EndStepId, group.GetStep(stored["StepId"].AsInt()).ResetId);
  return std::make_shared<GuideRecord>(GuideRecord{stored["GroupKey"].AsString(), stepId});
}

GuideGroupVO GuideManager::GetGroup(const std::string& groupKey) {
  const GuideGroupVO* group = FirstWith(guides->guideListVO.Groups, &GuideGroupVO::Key, groupKey);
  return group ? *group : GuideGroupVO();
}

GuideRecordRef GuideManager::GetGuideRecord(const std::string& groupKey) {
  const auto found = guides->allGuideRecords.find(groupKey);
  return found == guides->allGuideRecords.end() ? nullptr : found->second;
}

// The flags are worked out from the registry's records, not from this argument, so the shared
// record must hold the new step before the call.
void GuideManager::SaveGuideRecord(const std::string& groupKey, const GuideRecord& record, bool autoSave) {
  CPlayerPrefs::SetString(PrefKeyOf(groupKey),
                          Json::Object({{"GroupKey", record.GroupKey}, {"StepId", record.StepId}}).Dump());
  CheckAllGuidesCompleted(true);
  if (autoSave) CPlayerPrefs::Save();
}

void GuideManager::CheckAllGuidesCompleted(bool broadcast) {
  guides->storyDone = AllFinished(kStoryType);
  CPlayerPrefs::SetBool(PrefKeys::IS_ALL_GUIDES_COMPLETED, guides->storyDone);
  guides->challengeDone = AllFinished(kChallengeType);
  CPlayerPrefs::SetBool(PrefKeys::IS_ALL_CHALLENGE_GUIDES_COMPLETED, guides->challengeDone);
  if (!broadcast) return;
  // Both events go out on every save and carry the flag's value, so listeners also hear false.
  Reg::EventDispatcher.DispatchEvent(AppEventType::AllGuidesCompleted, guides->storyDone);
  Reg::EventDispatcher.DispatchEvent(AppEventType::AllChallengeGuidesCompleted, guides->challengeDone);
}

bool GuideManager::IsAllGuidesCompleted() { return guides->storyDone; }

bool GuideManager::IsAllChallengeGuidesCompleted() { return guides->challengeDone; }

void GuideManager::Resigter(const std::string& groupKey, IGuideObject& guideObject) {
  const auto known = std::ranges::find(guides->guideDict, groupKey, &SceneGuide::groupKey);
  if (known == guides->guideDict.end()) {
    guides->guideDict.push_back({groupKey, guideObject});
  } else {
    // Replacing the object in place keeps the group's turn in TriggerGuide.
    known->object = guideObject;
  }
}

IGuideObject* GuideManager::Find(const std::string& groupKey) {
  const SceneGuide* guide = FirstWith(guides->guideDict, &SceneGuide::groupKey, groupKey);
  return guide ? guide->object.Get() : nullptr;
}

void GuideManager::Clear() { guides->guideDict.clear(); }

void GuideManager::TriggerGuide() {
  // A tutorial may create another as it acts.
  const std::vector<SceneGuide> asked = guides->guideDict;
  // The loop walks a copy because a push_back in Resigter could move the vector under it. An
  // object registered meanwhile waits for the next call.
  for (const SceneGuide& guide : asked) {
    if (guide.object && guide.object->TryTriggerSelf()) return;
  }
}

}  // namespace brisvane
