#pragma once

#include "frame/prelude.h"
#include "liveops/rules/activity_detail.h"

namespace brisvane::Wheel {

enum class EWheelMission { win, play };

// An event's goal: so many matches won or played, with rewards on the way. Stages count from 1.
struct WheelMission {
  static WheelMission Of(const ActivityDetail& detail);

  bool HasStages() const { return targetCount() > 0; }
  int targetCount() const { return missionStage.empty() ? 0 : missionStage.back(); }
  bool IsComplete() const { return HasStages() && progress >= targetCount(); }
  // How many stages are reached.
  int stage() const;
  // The stage whose target is just the progress, or 0.
  int StageAtProgress() const;
  bool IsClaimStageReward(int number) const { return std::ranges::count(claimRecord, number) > 0; }
  // The debt (see Debts) that a stage's coins are owed under, from the match that reaches the
  // stage until its reward is handed out.
  static std::string StageDebt(int number);
  bool IsStageRewardOwed(int number) const;
  std::string ToUnReachString(int number) const;

  // A stage that this reaches is claimed and its coins owed in the same save.
  void AddProgress(int count);
  void RecordClaimReward(int number);
  void Load();
  void Save() const;

  EWheelMission missionType = EWheelMission::win;
  int progress = 0;
  // Not stored.
  int lastAppend = 0;
  std::vector<int> missionStage;
  std::vector<int> rewardCoins;
  std::vector<int> rewardStars;
  std::vector<int> claimRecord;
};

using WheelMissionRef = std::shared_ptr<WheelMission>;

struct WheelMissionManager {
  static WheelMissionManager& Instance();
  WheelMissionManager() { Mission->Load(); }

  void SetMission(WheelMission mission);
  // Counts only for a mission of that type.
  void PushMission(EWheelMission type, int progress);

  WheelMissionRef Mission = std::make_shared<WheelMission>();
};

}  // namespace brisvane::Wheel
