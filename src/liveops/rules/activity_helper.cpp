/*
 * Decides by level which live events start and which features are open. The schedule kept for the
 * run holds the control node, the configured activities by id and the activity now in each slot.
 * Queries that need the configuration go through EnsureConfig, which loads it and the saved slots
 * on demand. TryTriggerActivity matches a level against the triggers and passes the chosen
 * activity to SetCurrentActivity, which stamps its times and saves it. The entry and popup queries
 * try a trigger first, so asking them can change a slot.
 */
#include "liveops/rules/activity_helper.h"

#include "frame/config/test_helper.h"
#include "frame/dialogs/cache_manager.h"
#include "frame/helpers/string_util.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/time/sync_data.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/rules/web_image_download_manager.h"

namespace brisvane {
namespace {

using enum ActivityType;

// Indexed by ActivityType, so the order must follow the enum: RateUs is 5 and gives "rate". The
// keys also name the slot files and the saved trigger levels, so a renamed key loses touch with
// both.
constexpr std::string_view kKeys[] = {"battle", "collection", "discount1", "discount2", "discount3",
                                      "rate",   "wallpaper",  "pig",       "elephant",  "dychl",
                                      "hint",   "bighint",    "freehint",  "rank",      "team",
                                      "growth", "luckyspin",  "guess"};
constexpr ActivityType kSlotTypes[] = {Battle, Collection, Discount1, Discount2, Discount3, Guess};
// Any negative time makes SetCurrentActivity leave start and end alone.
constexpr int kKeepTimes = -1;

struct Schedule {
  // Null while there is no usable configuration.
  Json controlJsonNode;
  // Slots share these records: a triggered activity is the very object kept here, not a copy.
  std::map<int, ActivityRef> activityDict;
  std::map<ActivityType, ActivityRef> slots;
};
RunState<Schedule> schedule;

bool EnsureConfig() {
  // A null control node means no load has succeeded yet, so each query tries again.
  if (schedule->controlJsonNode.IsNull()) ActivityHelper::LoadConfig();
  return !schedule->controlJsonNode.IsNull();
}

const Json& ControlOf(ActivityType type) {
  return schedule->controlJsonNode[ActivityHelper::GetKeyByType(type)];
}

std::optional<size_t> PositionIn(const Json& list, int value) {
  const std::vector<int> values = list.AsInts();
  const auto found = std::ranges::find(values, value);
  return found == values.end() ? std::nullopt : std::optional<size_t>(found - values.begin());
}

// Null when the position lies past the list or the id has no entry among the details.
ActivityRef ConfiguredActivity(const Json& ids, size_t position) {
  if (position >= ids.Size()) return nullptr;
  const auto found = schedule->activityDict.find(ids.At(position).AsInt());
  return found == schedule->activityDict.end() ? nullptr : found->second;
}

// A level ahead of an activity, so that its popup opens with its picture in place. Without a stage, as
// when the rules run alone, there is nothing to prepare.
void Prepare(const ActivityRef& activity) {
  if (!activity || activity->picture.empty() || !WebImageDownloadManager::Instance || !CacheManager::Instance)
    return;
  WebImageDownloadManager::Instance->Prefetch(activity->picture);
  if (StringUtil::IsEqualToIgnoreCase(activity->name, "WordDice")) {
    CacheManager::PreloadOpeDialogTemplate("WordDiceEventInfoDialog");
  } else if (StringUtil::IsEqualToIgnoreCase(activity->name, "Wheel")) {
    CacheManager::PreloadOpeDialogTemplate("WheelInfoDialog");
  }
}

bool MayRefill(const ActivityRef& current, bool isConsiderOtherCondition) {
  // By default a slot is refilled when it is empty or its activity is over. With the other
  // condition it must hold an activity whose popup is still to come, even if that one is running.
  return isConsiderOtherCondition ? current && !current->donePopup : !current || !current->IsOnGoing();
}

// Which of the key's triggers fires at this level.
std::optional<size_t> FindTrigger(const Json& control, int level) {
  const Json& levels = control["trigger_levels"];
  const Json& tails = control["trigger_level_tails"];
  // The position found here later picks the activity. Exact levels come first, then last digits:
  // with the tail 5, levels 15 and 25 both match. Preparing for the next level happens only where
  // no tails are configured.
  if (const auto position = PositionIn(levels, level)) return position;
  if (tails.Size() > 0) return PositionIn(tails, level % 10);
  if (const auto next = PositionIn(levels, level + 1))
    Prepare(ConfiguredActivity(control["activities"], *next));
  return std::nullopt;
}

}  // namespace

void ActivityHelper::LoadConfig() {
  schedule->activityDict.clear();
  const std::string text = OpeReg::PlatformAPI->GetActConfig();
  OpeReg::PlatformAPI->PrintLog("ActivityHelper LoadConfig config:" + text);
  text.empty() ? LoadDefaultConfig() : ParseConfig(text);
  // The saved slots are read even if the configuration turned out unusable.
  for (const ActivityType type : kSlotTypes)
    schedule->slots[type] = ActivityDetail::ReadFromFile(GetKeyByType(type));
}

void ActivityHelper::LoadDefaultConfig() {
  if (const auto packed = Content::TryText("Configs/actcfg")) ParseConfig(GetReContent(*packed));
}

void ActivityHelper::ParseConfig(std::string_view text) {
  // Text that is not JSON gives a null control node, which leaves EnsureConfig to retry.
  const Json config = Json::Parse(text).value_or(Json());
  for (const Json& entry : config["details"].Items()) {
    const auto activity = std::make_shared<ActivityDetail>(entry);
    schedule->activityDict[activity->id] = activity;
  }
  schedule->controlJsonNode = config["control"];
}

std::string ActivityHelper::GetReContent(std::string_view text) { return TestHelper::GetReContent(text); }

std::string_view ActivityHelper::GetKeyByType(ActivityType type) {
  const auto index = static_cast<size_t>(type);
  return index < std::size(kKeys) ? kKeys[index] : "unknown";
}

// The lookup adds a null entry for a type not seen before, so a type without a slot yields null.
// It does not load the configuration.
ActivityRef ActivityHelper::GetActivityByType(ActivityType type) { return schedule->slots[type]; }

ActivityRef ActivityHelper::GetCurrentActivity(ActivityType type) {
  if (EnsureConfig() && !GetActivityByType(type)) TryTriggerActivity(type, OpeReg::GameApi->CurrentLevel());
  return GetActivityByType(type);
}

void ActivityHelper::SetCurrentActivity(ActivityType type, ActivityRef detail, int duringTime) {
  if (!detail) return;
  if (duringTime >= 0) {
    detail->startTime = SyncData::GetServerTimestamp();
    // Added in 64 bits and capped, so a very long duration ends at the largest int instead of
    // wrapping to the past.
    detail->endTime = static_cast<int>(std::min<int64_t>(int64_t{detail->startTime} + duringTime, INT32_MAX));
  }
  // A type without a slot gets its times set, but nothing is saved or kept.
  if (std::ranges::count(kSlotTypes, type) == 0) return;
  ActivityDetail::WriteToFile(detail.get(), GetKeyByType(type));
  schedule->slots[type] = std::move(detail);
}

void ActivityHelper::TryTriggerActivity(ActivityType type, int levelOrder, bool isConsiderOtherCondition) {
  if (!EnsureConfig()) return;
  const std::string lastLevelKey = fmt::format("{}{}", PREF_KEY_LAST_TRIGGER_LEVEL, GetKeyByType(type));
  // Each key remembers the last level that triggered it, so replaying that level or an earlier one
  // starts nothing.
  if (levelOrder <= CPlayerPrefs::GetInt(lastLevelKey)) return;
  if (!MayRefill(GetActivityByType(type), isConsiderOtherCondition)) return;

  const Json& control = ControlOf(type);
  const Json& ids = control["activities"];
  const std::optional<size_t> trigger = FindTrigger(control, levelOrder);
  if (!trigger || ids.Size() == 0) return;
  // Activities repeat when there are more triggers than ids: with levels 20, 40 and 60 and two
  // ids, level 60 is at position 2, and 2 % 2 = 0 picks the first again.
  const ActivityRef activity = ConfiguredActivity(ids, *trigger % ids.Size());
  if (!activity) return;

  // The same record may have run before in this run of the game.
  activity->clickedFinish = activity->donePopup = false;
  SetCurrentActivity(type, activity, control["during_time"].AsInt());
  // Stored only after an activity has started, so a level that started none may be tried again.
  CPlayerPrefs::SetInt(lastLevelKey, levelOrder);
}

void ActivityHelper::RefreshBattleAndCollectionActivity(int level) {
  for (const ActivityType type : {Battle, Collection, Discount1, Guess}) TryTriggerActivity(type, level);
}

bool ActivityHelper::ShouldShowEntry(ActivityType type, int levelOrder, EntryPosition position,
                                     bool isConsiderOtherCondition) {
  TryTriggerActivity(type, levelOrder, isConsiderOtherCondition);
  const ActivityRef activity = GetActivityByType(type);
  return activity && PositionIn(ControlOf(type)["entry_pos"], static_cast<int>(position)) &&
         activity->IsOnGoing();
}

bool ActivityHelper::ShouldPopupDialog(ActivityType type, int levelOrder) {
  TryTriggerActivity(type, levelOrder);
  const ActivityRef activity = GetActivityByType(type);
  return activity && ControlOf(type)["popup"].AsInt() == 1 && !activity->donePopup;
}

void ActivityHelper::SetDonePopupDialog(ActivityType type) {
  const ActivityRef activity = GetCurrentActivity(type);
  if (!activity) return;
  activity->donePopup = true;
  // Saves the flag without restarting the activity's time.
  SetCurrentActivity(type, activity, kKeepTimes);
}

bool ActivityHelper::ShouldFuncEnable(ActivityType type, int levelOrder) {
  if (!EnsureConfig()) return false;
  const Json& levels = ControlOf(type)["trigger_levels"];
  // With the single level 5, level 7 is open; with 5 and 8 it is closed. Without levels the gate
  // stays shut.
  return levels.Size() == 1 ? levelOrder >= levels.At(0).AsInt() : PositionIn(levels, levelOrder).has_value();
}

void ActivityHelper::PaySucceedDiscountActivity() {
  // Zero seconds puts the end at the present moment; empty slots are passed over.
  for (const ActivityType type : {Discount1, Discount2, Discount3})
    SetCurrentActivity(type, GetActivityByType(type), 0);
}

void ActivityHelper::ResetAllCurrent() {
  for (const ActivityType type : kSlotTypes) {
    const ActivityRef activity = GetActivityByType(type);
    // Needed because a battle or wheel ignores its end time and would go on without this flag.
    if (activity) activity->SetClickedFinish();
    SetCurrentActivity(type, activity, 0);
  }
}

}  // namespace brisvane
