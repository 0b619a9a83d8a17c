#pragma once

#include "engine/core/date_time.h"
#include "frame/prelude.h"

namespace brisvane {

struct CloudDownload;

// The progress that the cloud keeps.
struct SynchronizeInfo {
  // Nothing for what is not a readable record. Coins and bombs are brought into range here, and the
  // levels by those who take them.
  static std::optional<SynchronizeInfo> Parse(const Json& jsonNode);
  static bool HoldsProgress(const Json& jsonNode) {
    return jsonNode.Has("currentLevel") || jsonNode.Has("level");
  }
  Json ConvertToJson() const;
  static CloudDownload ReadDownload(std::string_view answer);

  static SynchronizeInfo OfThisDevice();
  // Replaces this device's progress, in the running game and on disk.
  void Apply() const;

  // The highest story level passed, plus one.
  int currentLevel = 1;
  int bombCount = 0;
  int diamondCount = 0;
  // The crossword's level.
  int dailyChallengeLevel = 0;
  int sideStoryLevel = 0;
  int challengeLevel = 0;
  int challengeDay = 0;
  DateTime challengeWinTime;
};

// The cloud's answer to a download: empty, for this device's progress to fill it, or the progress
// that it holds. Neither for an answer that does not read.
struct CloudDownload {
  bool isEmpty = false;
  std::optional<SynchronizeInfo> cloud;
};

}  // namespace brisvane
