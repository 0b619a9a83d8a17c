#pragma once

#include "frame/prelude.h"
#include "liveops/rules/activity_detail.h"
#include "liveops/rules/drift_bottle_message.h"

namespace brisvane {

// The drift-bottle event: the stars towards sending a bottle, the day's picks and the messages found.
class DriftBottleManager {
 public:
  static constexpr int freePickOfDay = 3;
  static constexpr int pickPrice = 50;
  static constexpr int kNoMessageId = -1;

  static DriftBottleManager& Instance();
  DriftBottleManager();

  // Only the first call of a run counts.
  void SetEventDetail(ActivityRef detail);
  const ActivityRef& EventDetail() const { return eventDetail; }
  bool IsOnGoing() const;
  // From the player's second event on, its screens show the activity's own picture.
  bool IsCanToChangWebImage() const;

  int Stars() const { return stars; }
  // What the last AddStars added.
  int AddStarsCount() const { return addStarsCount; }
  int MaxCapacity() const;
  bool IsFull() const { return stars >= MaxCapacity(); }
  // How full a bar is with so many stars; a target of 0 is always reached.
  float ProgressOf(int starCount) const;
  void AddStars(int count);
  void ConversionStars(int count);
  void ResetStars();
  void Save() const;
  Signal<> DriftBottleResetEvent;

  // Days are days of the server's month. A count from an earlier month reads as 0.
  static int Today();
  static int GetFreePickOfDay(int day);
  static void RecordFreePickChance(int day);
  static bool IsHasFreePickChance(int day) { return GetFreePickOfDay(day) < freePickOfDay; }
  static int GetFreePickOfDayResidue(int day) { return freePickOfDay - GetFreePickOfDay(day); }

  // Oldest first. A new player's history holds the shipped messages.
  const std::vector<DriftBottleMessage>& HistoryMessages();
  bool IsNewMessage(const DriftBottleMessage& message);
  void RecordNewMessage(const DriftBottleMessage& message);
  static std::string HistoryPath();
  static int LoadLastMessageId();
  static void SaveLastMessageId(const DriftBottleMessage& message);
  static void ReadMessage(const DriftBottleMessage& message);
  static bool IsReadMessage(const DriftBottleMessage& message);

  // A shipped text for a message made on the device, one not used before while there is any.
  std::string GetDriftBottleContent(int& id);

 private:
  ActivityRef eventDetail;
  int stars;
  int addStarsCount = 0;
  std::optional<std::vector<DriftBottleMessage>> historyMessages;
};

}  // namespace brisvane
