/*
 * Holds the rules of a single live event: its kind, whether it is still running, and how it is
 * saved. The kind is not stored but worked out from the name each time, and it decides both
 * whether the end time counts and which slot file a finished event is written to. Times are
 * compared with the server's clock.
 */
#include "liveops/rules/activity_detail.h"

#include "frame/helpers/string_util.h"
#include "frame/time/sync_data.h"
#include "frame/time/time_util.h"
#include "liveops/rules/activity_helper.h"
#include "liveops/rules/ope_cache_util.h"

namespace brisvane {
namespace {

using enum ActivitySubType;

constexpr int kDefaultTaskTarget = 10;
// The first that the name contains wins.
constexpr std::pair<std::string_view, ActivitySubType> kKindsByName[] = {
    {"wheel", Wheel},   {"worddice", WordDice}, {"bottle", DriftBottle}, {"constellation", Constellation},
    {"sale", Discount}, {"discount", Discount}, {"video guess", Guess}};

bool IsBattle(ActivitySubType kind) { return kind == WordDice || kind == Wheel; }

}  // namespace

// The configured start is not read: startTime stays 0 until ActivityHelper::SetCurrentActivity
// stamps it. The configured end counts only if that call keeps the times.
ActivityDetail::ActivityDetail(const Json& json)
    : id(json["id"].AsInt()),
      name(json["name"].AsString()),
      picture(json["picture"].AsString()),
      topic(json["topic"].AsString()),
      targetType(json["target_type"].AsString()),
      endTime(json["endTime"].AsInt()) {
  for (const Json& step : json["targets"].Items()) targets.emplace_back(step);
}

void ActivityDetail::WriteToFile(const ActivityDetail* activity, std::string_view filename) {
  if (activity) OpeCacheUtil<ActivityDetail>::Save(*activity, filename);
}

ActivityRef ActivityDetail::ReadFromFile(std::string_view filename) {
  try {
    auto stored = OpeCacheUtil<ActivityDetail>::Load(filename);
    return stored ? std::make_shared<ActivityDetail>(std::move(*stored)) : nullptr;
  } catch (const std::runtime_error& error) {
    Log::Warning("The activity slot {} is unreadable: {}", filename, error.what());
    return nullptr;
  }
}

int ActivityDetail::TaskTarget() const {
  return targets.empty() ? kDefaultTaskTarget : targets.back().target;
}

ActivitySubType ActivityDetail::GetSubType() const {
  const std::string lowerName = StringUtil::ToLower(name);
  // Table order settles names with two words: "Wheel Sale" is a Wheel, because "wheel" is tried
  // before "sale".
  for (const auto& [word, kind] : kKindsByName) {
    if (StringUtil::Contains(lowerName, word)) return kind;
  }
  return Unknown;
}

bool ActivityDetail::IsOnGoing() const {
  const int now = SyncData::GetServerTimestamp();
  // The end is exclusive: at now == endTime an event is over, unless it is a battle or wheel that
  // still waits for clickedFinish.
  return !clickedFinish && startTime <= now && (now < endTime || IsBattle(GetSubType()));
}

void ActivityDetail::SetClickedFinish() {
  clickedFinish = true;
  const ActivitySubType kind = GetSubType();
  // Only the battle and collection kinds are saved here; for the others the flag changes in memory
  // alone.
  if (IsBattle(kind)) {
    WriteToFile(this, ActivityHelper::GetKeyByType(ActivityType::Battle));
  } else if (kind == DriftBottle || kind == Constellation) {
    WriteToFile(this, ActivityHelper::GetKeyByType(ActivityType::Collection));
  }
}

int ActivityDetail::LeftTime() const { return endTime - SyncData::GetServerTimestamp(); }

std::string ActivityDetail::GetLeftTime() const {
  // Held at zero, so an ended event shows no negative time.
  return TimeUtil::TimeFormatInHrsMinSec(std::max(LeftTime(), 0));
}

std::string ActivityDetail::ToString() const {
  std::string text = fmt::format("{}-{}-{}-{} - {}", name, topic, startTime, endTime, targetType);
  for (const TargetInfo& step : targets) text += " - " + step.ToString();
  return text;
}

}  // namespace brisvane
