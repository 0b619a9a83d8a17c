#pragma once

#include "frame/prelude.h"

namespace brisvane::CrossChallenge {

// The seven-day streak. Days are the local calendar days of server time.
struct CrossStreak {
  static constexpr int totalDays = 7;
  static constexpr std::array<int, totalDays> kRewards{60, 70, 80, 100, 140, 180, 300};

  static int DaysSinceClaim();
  // From 1: the day that a claim would count, or has counted today.
  static int Today();
  // Counts today, once. This is what closes the daily gate.
  static void RecordClaim();
  // Until the gate opens; 0 or less when it is open.
  static int SecondsToNextLevel();
};

}  // namespace brisvane::CrossChallenge
