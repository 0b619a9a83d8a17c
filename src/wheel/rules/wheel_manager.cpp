/*
 * Keeps the player's progress, supplies the next puzzle, and adapts the robot's level to recent
 * results. Phrases come from a cached server file when its stored version is newer than the
 * shipped lists, and otherwise from those lists. A server answer is checked, written to the cache
 * and given its version before the phrases are loaded again. The current topic selects the puzzle
 * list, and both it and the level count are kept in the preferences.
 */
#include "wheel/rules/wheel_manager.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "frame/helpers/collection_helper.h"
#include "frame/helpers/string_util.h"
#include "frame/storage/file_util.h"
#include "liveops/rules/ope_cplayer_prefs.h"
#include "liveops/rules/ope_reg.h"
#include "wheel/rules/wheel_api.h"
#include "wheel/rules/wheel_mission.h"

namespace brisvane::Wheel {

namespace {

constexpr char kTotalKey[] = "wheel_total_level";
constexpr char kTopicKey[] = "wheel_event_topic";
constexpr char kAiLevelKey[] = "current_ai_level";
constexpr char kResultsKey[] = "record_win_wheel";
constexpr char kCountKey[] = "record_wheel_count";
constexpr int kFirstAiLevel = 2;
constexpr float kFairWinRate = 0.4f;
// Server content up to this version is no newer than the shipped lists.
constexpr int kShippedVersion = 4;
constexpr int kContentUnchanged = 120;

WheelManager::Puzzles ReadPuzzles(const Json& levels) {
  WheelManager::Puzzles puzzles;
  for (const Json& level : levels.Items()) {
    // Skipped ahead of Parse, which would log an error for a missing text.
    if (StringUtil::Trim(level["text"].AsString()).empty()) continue;
    if (auto puzzle = WheelLevelInfo::Parse(level); puzzle && puzzle->FitsBoard())
      puzzles.push_back(std::move(*puzzle));
  }
  return puzzles;
}

// One puzzle that fits the board is enough.
bool IsUsableTopic(const Json& list) { return list.Has("topic") && !ReadPuzzles(list["levels"]).empty(); }

void Report(const std::string& action, const std::string& label = {}) {
  OpeReg::PlatformAPI->ReportRealTimeEvent("wheel_level", action, label);
}

void StoreVersion(int vid) {
  OpeCPlayerPrefs::SetInt(OpePrefKeys::WHEEL_LEVEL_VID, vid);
  OpeCPlayerPrefs::Save();
}

}  // namespace

void WheelManager::Created() {
  MonoSingleton::Created();
  // The order matters: the topic must be known before the phrases load, as its list is the one
  // shuffled, and the robot's levels must be loaded before the stored level is limited to their
  // number.
  LoadRecordData();
  LoadFirstLevelConfig();
  LoadLevelConfig();
  LoadAiConfig();
  LoadRecordWin();
  // Each result stands for a level played, so with five results a stored total of 3 is raised to
  // 5.
  if (totalLevel < std::ssize(RecordWinList)) {
    totalLevel = static_cast<int>(RecordWinList.size());
    Save();
  }
}

void WheelManager::LoadRecordData() {
  totalLevel = OpeCPlayerPrefs::GetInt(kTotalKey);
  topic = StringUtil::ToUpper(OpeCPlayerPrefs::GetString(kTopicKey, "Tasty Kitchen"));
}

void WheelManager::LoadFirstLevelConfig() {
  FirstWheelLevelInfos = ReadPuzzles(Content::Tree("wheel_levels_first")["levels"]);
}

void WheelManager::LoadLevelConfig() {
  // This also runs after a server update, when emplace would otherwise keep the old list of a
  // topic.
  themeLevelInfo.clear();
  if (OpeCPlayerPrefs::GetInt(OpePrefKeys::WHEEL_LEVEL_VID) <= kShippedVersion) {
    Files::Remove(GetCachePath());
  } else {
    AddThemeInfos(Json::Parse(LoadServerDataFile()).value_or(Json()));
    // A cache without a usable puzzle is given up, and the shipped lists below take its place.
    if (themeLevelInfo.empty()) ForgetServerData();
  }
  if (themeLevelInfo.empty()) AddThemeInfos(Content::Tree("wheel_levels")["lists"]);
}

// The stored version would tell the server that the lost phrases are here already.
void WheelManager::ForgetServerData() {
  if (Files::Exists(GetCachePath())) Files::SetAside(GetCachePath());
  StoreVersion(kShippedVersion);
}

void WheelManager::AddThemeInfos(const Json& array) {
  for (const Json& list : array.Items()) {
    const std::string name = StringUtil::ToUpper(list["topic"].AsString());
    Puzzles puzzles = ReadPuzzles(list["levels"]);
    // Only the current topic is played in sequence now; SetDetail shuffles the list of a later
    // one.
    if (name == topic) CollectionHelper::Shuffle(puzzles);
    // The first list of a topic wins, and a topic without puzzles is left out, so every stored
    // list has something to play.
    if (list.Has("topic") && !puzzles.empty()) themeLevelInfo.emplace(name, std::move(puzzles));
  }
}

void WheelManager::LoadAiConfig() {
  const Json config = Content::Tree("wheel_config");
  HintPrice = config["hint_price"].AsInt();
  for (const Json& item : config["vowels"].Items()) {
    const LetterConfigInfo vowel = LetterConfigInfo::Parse(item);
    VowelPriceList.emplace(vowel.Letter, vowel);
  }
  for (const Json& item : config["ai_levels"].Items())
    AiConfigList.emplace(item["id"].AsInt(), AiConfigInfo::Parse(item));
}

void WheelManager::LoadRecordWin() {
  // Limited by the number of robot levels, which LoadAiConfig has filled in.
  SetAiLevel(OpeCPlayerPrefs::GetInt(kAiLevelKey, kFirstAiLevel));
  RecordWinList = OpeCPlayerPrefs::GetIntList(kResultsKey).value_or(std::vector<int>());
}

void WheelManager::Save() const {
  OpeCPlayerPrefs::SetInt(kTotalKey, totalLevel);
  OpeCPlayerPrefs::SetString(kTopicKey, topic);
}

// ---- Puzzles and prices.

WheelLevelInfo WheelManager::GetWheelLevelInfo() {
  // Counted and saved when the puzzle is handed out, not when it is finished. With three opening
  // puzzles, totals 1 to 3 take indexes 0 to 2 and total 4 goes on to the topic's list.
  ++totalLevel;
  Save();
  if (totalLevel <= std::ssize(FirstWheelLevelInfos)) return FirstWheelLevelInfos[totalLevel - 1];
  const Puzzles& puzzles = curLevelInfos();
  // Once the list has been played through, puzzles are drawn at random and can repeat.
  return playLevelIdx < puzzles.size() ? puzzles[playLevelIdx++] : CollectionHelper::GetRandomItem(puzzles);
}

WheelManager::Puzzles& WheelManager::curLevelInfos() {
  // A topic without a list is replaced by a random one that has a list, and this changes the field
  // itself. At least one topic has to be loaded, as the lookup below throws otherwise.
  if (!themeLevelInfo.contains(topic) && !themeLevelInfo.empty()) {
    topic =
        std::next(themeLevelInfo.begin(), Random::Shared().Range(0, static_cast<int>(themeLevelInfo.size())))
            ->first;
  }
  return themeLevelInfo.at(topic);
}

void WheelManager::SetDetail(const ActivityDetail& detail) {
  topic = StringUtil::ToUpper(detail.topic);
  // Comes before saving, because the lookup may replace the topic.
  CollectionHelper::Shuffle(curLevelInfos());
  Save();
  WheelMissionManager::Instance().SetMission(WheelMission::Of(detail));
}

int WheelManager::GetVowelPrice(char letter) const {
  return VowelPriceList.contains(letter) ? VowelPriceList.at(letter).Price : 0;
}

// ---- Results and the robot's level.

AiConfigInfo WheelManager::GetLevelAiConfig() const {
  // A level without an entry gets a config whose rates are all 0.
  return AiConfigList.contains(currentAiLevel) ? AiConfigList.at(currentAiLevel) : AiConfigInfo();
}

int WheelManager::LoadWheelCount() { return OpeCPlayerPrefs::GetInt(kCountKey); }

void WheelManager::SaveWheelCount() { OpeCPlayerPrefs::AddInt(kCountKey); }

void WheelManager::SaveRecordWin(bool isWin) {
  // The oldest result makes room, so the win rate covers only the latest RecordCount matches.
  if (RecordWinList.size() >= RecordCount) RecordWinList.erase(RecordWinList.begin());
  RecordWinList.push_back(isWin);
  OpeCPlayerPrefs::SetIntList(kResultsKey, RecordWinList);
  SaveWheelCount();
  // Comes last, since the rate has to include the result just added.
  CalculateAiLevel(isWin);
}

void WheelManager::SetAiLevel(int level) {
  // The lower bound is applied last, so the level is 1 even when no robot levels are loaded.
  currentAiLevel = std::max(1, std::min(level, static_cast<int>(AiConfigList.size())));
}

void WheelManager::CalculateAiLevel(bool isWin) {
  if (RecordWinList.size() < StartCalculateCount) return;
  const bool isWinning =
      static_cast<float>(std::ranges::count(RecordWinList, 1)) / RecordWinList.size() >= kFairWinRate;
  // The level moves only when the latest result agrees with the trend. With 5 wins in 10 (0.5 >=
  // 0.4) a win raises it and a loss leaves it; with 3 in 10 a loss lowers it and a win leaves it.
  if (isWinning == isWin) SetAiLevel(currentAiLevel + (isWin ? 1 : -1));
  OpeCPlayerPrefs::SetInt(kAiLevelKey, currentAiLevel);
}

void WheelManager::LevelFinish(bool isWin) {
  // A loss is pushed too, with an amount of 0, while the play mission counts either way.
  WheelMissionManager::Instance().PushMission(EWheelMission::win, isWin ? 1 : 0);
  WheelMissionManager::Instance().PushMission(EWheelMission::play, 1);
}

// ---- Newer phrases from the server.

std::string WheelManager::GetCachePath() { return DataFolder::PathOf("online_wheel_levels.json"); }

std::string WheelManager::LoadServerDataFile() {
  std::string text;
  FileUtil::LoadString(GetCachePath(), text);
  text = StringUtil::Trim(text);
  // Keeps only the last line. Without a line break rfind gives npos, and adding 1 wraps to 0,
  // which keeps the whole text. Trimming first prevents a final line break from leaving nothing.
  return text.substr(text.rfind('\n') + 1);
}

void WheelManager::RequestLevel(bool force) {
  ApiWheelLevelInfo api(this);
  api.OnSuccess = [this](const std::string& body) { HandleServerData(body); };
  api.OnError = [](const std::string& msg, int code) {
    OpeReg::PlatformAPI->PrintLog(fmt::format("XXXXXXXXXXXXX  OnApiError. msg： {}code:{}", msg, code));
  };
  api.OnOtherParm = [](const HttpClient&, int code) {
    if (code == kContentUnchanged) ApiLevelInfo::ReSaveCache();
  };
  // The stored version goes along, so it must match the phrases held here.
  api.Request(OpeCPlayerPrefs::GetInt(OpePrefKeys::WHEEL_LEVEL_VID), force);
}

void WheelManager::HandleServerData(const std::string& body) {
  // An empty body is dropped silently, while text that cannot be decoded or parsed is reported.
  if (body.empty()) return;
  const std::string text = OpeReg::PlatformAPI->eud(body);
  if (text.empty()) return Report("decode_error");
  const Json answer = Json::Parse(text).value_or(Json());
  if (!answer.IsObject()) return Report("parse_error");
  ParseServer(answer["data"]);
}

void WheelManager::ParseServer(const Json& data) {
  if (data.IsNull()) return;
  if (!data.Has("vid")) return Report("parse_error");
  const int vid = data["vid"].AsInt();
  // Such a version withdraws the server's phrases. The lists in memory stay in use, and the next
  // load finds a version no higher than the shipped one and takes the shipped lists.
  if (vid <= 0) {
    if (Files::Remove(GetCachePath())) Report("delete_file");
    Report("vid_0");
    return StoreVersion(vid);
  }
  const Json& lists = data["lists"];
  if (lists.Items().empty()) return Report("server_null", std::to_string(vid));
  // Saving is part of the condition, so a failed write leaves the old version stored.
  if (std::ranges::none_of(lists.Items(), IsUsableTopic) ||
      !FileUtil::SaveString(GetCachePath(), lists.Dump()))
    return Report("parse_error");
  // Must precede the reload, which reads this version and deletes the cache file if it is not
  // above the shipped one.
  StoreVersion(vid);
  LoadLevelConfig();
}

REGISTER_COMPONENT(WheelManager);

}  // namespace brisvane::Wheel
