/*
 * Keeps the drift-bottle event's state: the stars, the free picks of each day and the messages
 * found. Counters and flags live in the prefs, while the history is a JSON file that is read on
 * first use and then held in memory. Stars are added only while the event runs and stop at the
 * activity's target. Several setters change the prefs without saving, so their values wait for a
 * later Prefs::Save.
 */
#include "liveops/rules/drift_bottle_manager.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "frame/helpers/engine_util.h"
#include "frame/storage/file_util.h"
#include "frame/time/sync_data.h"
#include "liveops/rules/ope_cplayer_prefs.h"
#include "liveops/rules/ope_reg.h"

namespace brisvane {
namespace {

using Prefs = OpeCPlayerPrefs;

constexpr const char* kStarsKey = "drift_bottle_stars";
constexpr const char* kEventStartKey = "bottle_event_start_time";
constexpr const char* kEventCountKey = "bottle_event_count";
constexpr const char* kLastMessageKey = "last_message_id";
constexpr const char* kUsedTextsKey = "drift_bottle_cache";

RunState<DriftBottleManager> instance;

std::string PickCountKey(int day) { return fmt::format("free_pick_{}", day); }
std::string PickMonthKey(int day) { return fmt::format("free_pick_month_{}", day); }
std::string ReadKey(const DriftBottleMessage& message) { return fmt::format("read_message_{}", message.id); }

// 202609 for September 2026.
int ThisMonth() {
  const DateTime now = SyncData::ServerTime();
  // Such numbers keep their order across a year's end: 202612 is less than 202701.
  return now.Year() * 100 + now.Month();
}

Json StoredHistory(const std::string& path) {
  std::string text;
  if (!FileUtil::LoadString(path, text)) {
    return Json::Parse(Content::TryText("Config/drift_bottle_message").value_or("")).value_or(Json())["list"];
  }
  // Text that does not parse becomes a null Json, so it fails the array test below like any other
  // damaged history.
  Json history = Json::Parse(text).value_or(Json());
  if (!history.IsArray()) {
    Log::Warning("The bottles' history is damaged");
    Files::SetAside(path);
  }
  return history;
}

}  // namespace

DriftBottleManager& DriftBottleManager::Instance() { return *instance; }

DriftBottleManager::DriftBottleManager() : stars(Prefs::GetInt(kStarsKey)) {}

void DriftBottleManager::SetEventDetail(ActivityRef detail) {
  if (eventDetail || !detail) return;
  eventDetail = std::move(detail);
  // The start time stands for the event. Meeting the same one after a restart leaves the count
  // alone, so that only a new event brings IsCanToChangWebImage closer to true.
  if (eventDetail->startTime == Prefs::GetInt(kEventStartKey)) return;
  Prefs::SetInt(kEventStartKey, eventDetail->startTime);
  Prefs::AddInt(kEventCountKey, 1);
}

bool DriftBottleManager::IsOnGoing() const {
  return OpeReg::isTestEvent || (eventDetail && eventDetail->IsOnGoing());
}

bool DriftBottleManager::IsCanToChangWebImage() const { return Prefs::GetInt(kEventCountKey) > 1; }

int DriftBottleManager::MaxCapacity() const {
  // A test event can run without a detail; a default ActivityDetail then supplies the target.
  return eventDetail ? eventDetail->TaskTarget() : ActivityDetail().TaskTarget();
}

float DriftBottleManager::ProgressOf(int starCount) const {
  // With a target of 20, 5 stars give 0.25 and 25 give 1. The comparison comes first to keep a
  // target of 0 out of the division for counts from 0 up.
  return starCount >= MaxCapacity() ? 1 : static_cast<float>(starCount) / static_cast<float>(MaxCapacity());
}

void DriftBottleManager::AddStars(int count) {
  if (!IsOnGoing()) return;
  // With 18 stars of 20, a count of 5 adds 2. The stars may exceed a target that is lower than the
  // last event's, and the 0 keeps the negative difference from taking them away.
  addStarsCount = IsFull() ? 0 : std::min(count, MaxCapacity() - stars);
  stars += addStarsCount;
  Save();
}

void DriftBottleManager::ConversionStars(int count) {
  // All or nothing: with too few stars none are taken, and the caller is not told.
  if (stars < count) return;
  stars -= count;
  Save();
}

void DriftBottleManager::ResetStars() {
  stars = 0;
  // Saved before the event goes out, so listeners find 0 in the prefs as well as in memory.
  Save();
  DriftBottleResetEvent.Emit();
}

void DriftBottleManager::Save() const {
  Prefs::SetInt(kStarsKey, stars);
  Prefs::Save();
}

int DriftBottleManager::Today() { return SyncData::ServerTime().Day(); }

int DriftBottleManager::GetFreePickOfDay(int day) {
  // Day numbers come round each month, so the stored month tells whether a count is old: one
  // stamped 202608 reads as 0 in 202609.
  return Prefs::GetInt(PickMonthKey(day), ThisMonth()) < ThisMonth() ? 0 : Prefs::GetInt(PickCountKey(day));
}

void DriftBottleManager::RecordFreePickChance(int day) {
  // The count must be read before the month is stamped. In the other order, 3 picks left from this
  // day of last month would pass as today's, and 4 would be stored.
  Prefs::SetInt(PickCountKey(day), GetFreePickOfDay(day) + 1);
  Prefs::SetInt(PickMonthKey(day), ThisMonth());
  Prefs::Save();
}

// Beside the data folder and not in it, where the players' files already lie.
std::string DriftBottleManager::HistoryPath() {
  return DataFolder::Path() + EngineUtil::Md5Sum("/historyBottleMessage");
}

const std::vector<DriftBottleMessage>& DriftBottleManager::HistoryMessages() {
  if (!historyMessages) {
    historyMessages.emplace();
    const Json stored = StoredHistory(HistoryPath());
    // An entry without "messageInfo" draws a shipped text while it is parsed, so loading the
    // history can add to the list of used texts.
    for (const Json& entry : stored.Items()) historyMessages->push_back(DriftBottleMessage::Parse(entry));
  }
  return *historyMessages;
}

bool DriftBottleManager::IsNewMessage(const DriftBottleMessage& message) {
  return std::ranges::count(HistoryMessages(), message.id, &DriftBottleMessage::id) == 0;
}

void DriftBottleManager::RecordNewMessage(const DriftBottleMessage& message) {
  SaveLastMessageId(message);
  Json history = Json::Array();
  // This call also loads the history if need be; without it the push_back below could dereference
  // an empty optional.
  for (const DriftBottleMessage& earlier : HistoryMessages()) history.Add(earlier.ConvertToJson());
  history.Add(message.ConvertToJson());
  historyMessages->push_back(message);
  FileUtil::SaveString(HistoryPath(), history.Dump());
}

int DriftBottleManager::LoadLastMessageId() { return Prefs::GetInt(kLastMessageKey, kNoMessageId); }

void DriftBottleManager::SaveLastMessageId(const DriftBottleMessage& message) {
  Prefs::SetInt(kLastMessageKey, message.id);
}

void DriftBottleManager::ReadMessage(const DriftBottleMessage& message) {
  Prefs::SetBool(ReadKey(message), true);
}

bool DriftBottleManager::IsReadMessage(const DriftBottleMessage& message) {
  return Prefs::GetBool(ReadKey(message));
}

std::string DriftBottleManager::GetDriftBottleContent(int& id) {
  const Json& texts = Content::CachedTree("Config/drift_bottle_context")["content"];
  const int textCount = static_cast<int>(texts.Size());
  // An absent or unreadable list counts as no text used.
  std::vector<int> used = Prefs::GetIntList(kUsedTextsKey).value_or(std::vector<int>());
  std::vector<int> unused;
  for (int index = 0; index < textCount; ++index) {
    if (std::ranges::count(used, index) == 0) unused.push_back(index);
  }
  Random& random = Random::Shared();
  // With four texts and 0 and 2 used, the draw is between 1 and 3. Once none is left, it is among
  // all the texts again.
  const int index =
      unused.empty() ? random.Range(0, textCount) : unused[random.Range(0, static_cast<int>(unused.size()))];
  used.push_back(index);
  Prefs::SetIntList(kUsedTextsKey, used);
  // The id follows from the index, so a text has the same id each time: index 0 gives 1, index 5
  // gives -4.
  id = 1 - index;
  return texts.At(index).AsString();
}

}  // namespace brisvane
