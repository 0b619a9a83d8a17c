/*
 * Holds the running wheel event's goal and rewards and keeps them in OpeCPlayerPrefs. Of turns an
 * event's detail into a mission, SetMission makes it current and saves it, and PushMission hands
 * progress of the matching type to AddProgress. When AddProgress lands on a stage not yet claimed,
 * it books the coins in Debts and records the claim before it saves, so the two must stay
 * together.
 */
#include "wheel/rules/wheel_mission.h"

#include "frame/helpers/collection_helper.h"
#include "liveops/rules/ope_cplayer_prefs.h"
#include "story/rules/debts.h"

namespace brisvane::Wheel {

namespace {

constexpr char kProgressKey[] = "wheel_mission_progress";
constexpr char kTypeKey[] = "wheel_mission_type";
constexpr std::pair<const char*, std::vector<int> WheelMission::*> kLists[] = {
    {"wheel_mission_stage", &WheelMission::missionStage},
    {"wheel_mission_rewardCoins", &WheelMission::rewardCoins},
    {"wheel_mission_rewardStars", &WheelMission::rewardStars},
    {"wheel_mission_claimRecord", &WheelMission::claimRecord}};

// A name other than "play" becomes win, so an unknown type still gives a valid mission.
EWheelMission TypeNamed(std::string_view name) {
  return name == "play" ? EWheelMission::play : EWheelMission::win;
}

RunState<WheelMissionManager> manager;

}  // namespace

WheelMission WheelMission::Of(const ActivityDetail& detail) {
  WheelMission mission{.missionType = TypeNamed(detail.targetType)};
  for (const TargetInfo& step : detail.targets) {
    mission.missionStage.push_back(step.target);
    mission.rewardCoins.push_back(step.coin);
    mission.rewardStars.push_back(step.star);
  }
  return mission;
}

int WheelMission::stage() const {
  return static_cast<int>(
      std::ranges::count_if(missionStage, [this](int target) { return target <= progress; }));
}

// With targets 3, 5 and 10, progress 5 gives 2 and progress 6 gives 0, while stage() gives 2 for
// both.
int WheelMission::StageAtProgress() const {
  return CollectionHelper::FindIndex(missionStage, [this](int target) { return target == progress; }) + 1;
}

std::string WheelMission::ToUnReachString(int number) const {
  return fmt::format("{} {} matches to get it", missionType == EWheelMission::win ? "Win" : "Play",
                     missionStage.at(number - 1));
}

void WheelMission::AddProgress(int count) {
  lastAppend = 0;
  // A mission without stages has a target of 0 and so leaves here too, with lastAppend 0 and
  // nothing saved.
  if (progress >= targetCount()) return;
  progress = std::min(progress + count, targetCount());
  lastAppend = count;
  const int reached = count > 0 ? StageAtProgress() : 0;
  if (reached == 0 || IsClaimStageReward(reached)) return Save();
  // Only this match's end dialog would hand the stage out, so a kill must not lose it.
  Debts::OweAs(StageDebt(reached), rewardCoins.at(reached - 1));
  RecordClaimReward(reached);
  OpeCPlayerPrefs::Save();
}

std::string WheelMission::StageDebt(int number) { return fmt::format("wheel_stage_{}", number); }

bool WheelMission::IsStageRewardOwed(int number) const { return Debts::IsOwed(StageDebt(number)); }

void WheelMission::RecordClaimReward(int number) {
  claimRecord.push_back(number);
  Save();
}

void WheelMission::Load() {
  progress = OpeCPlayerPrefs::GetInt(kProgressKey);
  missionType = TypeNamed(OpeCPlayerPrefs::GetString(kTypeKey));
  for (const auto& [key, list] : kLists)
    this->*list = OpeCPlayerPrefs::GetIntList(key).value_or(std::vector<int>());
  // Reward lists shorter than the stages are filled up with zeros, or the at() in AddProgress
  // would throw for a stage without a stored reward.
  rewardCoins.resize(missionStage.size());
  rewardStars.resize(missionStage.size());
}

void WheelMission::Save() const {
  OpeCPlayerPrefs::SetInt(kProgressKey, progress);
  OpeCPlayerPrefs::SetString(kTypeKey, missionType == EWheelMission::win ? "win" : "play");
  for (const auto& [key, list] : kLists) OpeCPlayerPrefs::SetIntList(key, this->*list);
}

WheelMissionManager& WheelMissionManager::Instance() { return *manager; }

void WheelMissionManager::SetMission(WheelMission mission) {
  // A fresh object, so whoever still holds the old WheelMissionRef keeps the old mission
  // unchanged.
  Mission = std::make_shared<WheelMission>(std::move(mission));
  Mission->Save();
}

void WheelMissionManager::PushMission(EWheelMission type, int progress) {
  if (type == Mission->missionType) Mission->AddProgress(progress);
}

}  // namespace brisvane::Wheel
