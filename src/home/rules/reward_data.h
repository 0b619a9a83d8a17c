#pragma once

#include "engine/core/date_time.h"
#include "frame/prelude.h"

namespace brisvane {

// The daily challenge's streak. Its date also keeps the challenge closed until the next day.
struct RewardData {
  static constexpr int kStreakDays = 7;

  // Counts today, and returns the streak that this makes; 0 when today was counted before. The
  // caller saves the count together with the coins that it owes for it.
  int ReadData();
  void SaveData(DateTime date, int streak);

  DateTime lastlandingDate;
  int progress = 1;
};

}  // namespace brisvane
