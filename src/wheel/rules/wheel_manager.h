#pragma once

#include "frame/base/singleton.h"
#include "frame/prelude.h"
#include "liveops/rules/activity_detail.h"
#include "wheel/rules/ai_config_info.h"
#include "wheel/rules/wheel_level_info.h"

namespace brisvane::Wheel {

// The wheel game's phrases, prices and robots, and the results that tune the robot.
class WheelManager final : public MonoSingleton<WheelManager> {
 public:
  using Puzzles = std::vector<WheelLevelInfo>;

  static constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static constexpr std::string_view Vowel = "AEIOU";
  static constexpr size_t StartCalculateCount = 3;
  static constexpr size_t RecordCount = 10;

  // The puzzle of a new match: the opening ones in order, then the topic's.
  WheelLevelInfo GetWheelLevelInfo();
  // Falls back to another topic when the current one is missing.
  Puzzles& curLevelInfos();
  // Takes over a new event's topic and mission.
  void SetDetail(const ActivityDetail& detail);

  int GetVowelPrice(char letter) const;
  AiConfigInfo GetLevelAiConfig() const;

  void SaveRecordWin(bool isWin);
  void LevelFinish(bool isWin);
  void Save() const;
  static int LoadWheelCount();

  void RequestLevel(bool force);
  // The answer of the content request, as it came.
  void HandleServerData(const std::string& body);
  void ParseServer(const Json& data);
  static std::string GetCachePath();

  int HintPrice = 0;
  std::map<char, LetterConfigInfo> VowelPriceList;
  Puzzles FirstWheelLevelInfos;
  std::map<std::string, Puzzles> themeLevelInfo;
  std::map<int, AiConfigInfo> AiConfigList;

 private:
  void Created() override;
  void Started() override { RequestLevel(true); }

  void LoadRecordData();
  static void SaveWheelCount();
  void LoadFirstLevelConfig();
  void LoadLevelConfig();
  void AddThemeInfos(const Json& array);
  void ForgetServerData();
  void LoadAiConfig();
  void LoadRecordWin();
  void SetAiLevel(int level);
  void CalculateAiLevel(bool isWin);
  static std::string LoadServerDataFile();

  int totalLevel = 0;
  size_t playLevelIdx = 0;
  std::string topic;
  std::vector<int> RecordWinList;
  int currentAiLevel = 0;
};

}  // namespace brisvane::Wheel
