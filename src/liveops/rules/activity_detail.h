#pragma once

#include "engine/storage/stored_types.h"
#include "frame/prelude.h"

namespace brisvane {

enum class ActivitySubType { WordDice, Wheel, DriftBottle, Constellation, Discount, Guess, Unknown };

// One step of an activity, with its reward.
struct TargetInfo {
  TargetInfo() = default;
  explicit TargetInfo(const Json& json)
      : target(json["target"].AsInt()), coin(json["coin"].AsInt()), star(json["star"].AsInt()) {}

  // "5+100+1"
  std::string ToString() const { return fmt::format("{}+{}+{}", target, coin, star); }

  int target = 0;
  int coin = 0;
  int star = 0;

  static constexpr const char* kStoredName = "TargetInfo";
  void StoredMembers(auto& member) {
    member("target", target);
    member("coin", coin);
    member("star", star);
  }
};

struct ActivityDetail;
using ActivityRef = std::shared_ptr<ActivityDetail>;

// One live event: first an entry of the configuration, then the saved record of a slot.
struct ActivityDetail {
  ActivityDetail() = default;
  explicit ActivityDetail(const Json& json);

  static void WriteToFile(const ActivityDetail* activity, std::string_view filename);
  // Null when the file is missing or unreadable.
  static ActivityRef ReadFromFile(std::string_view filename);

  // The last step's target.
  int TaskTarget() const;
  ActivitySubType GetSubType() const;
  // A battle or wheel event goes on past its end, until the player has taken its result.
  bool IsOnGoing() const;
  void SetClickedFinish();
  // Seconds; negative after the end.
  int LeftTime() const;
  // "25:01:01"
  std::string GetLeftTime() const;
  std::string ToString() const;

  int id = 0;
  // Decides the kind.
  std::string name;
  // A web address.
  std::string picture;
  std::string topic;
  std::string targetType;
  StoredArray<TargetInfo> targets;
  // Unix seconds on the server's clock.
  int startTime = 0;
  int endTime = 0;
  bool clickedFinish = false;
  bool donePopup = false;

  static constexpr const char* kStoredName = "ActivityDetail";
  void StoredMembers(auto& member) {
    member("id", id);
    member("name", name);
    member("picture", picture);
    member("topic", topic);
    member("targetType", targetType);
    member("targets", targets);
    member("startTime", startTime);
    member("endTime", endTime);
    member("clickedFinish", clickedFinish);
    member("donePopup", donePopup);
  }
};

}  // namespace brisvane
