#pragma once

#include <span>

#include "frame/prelude.h"

namespace brisvane {

// How many cards "Day1", "Day2" ... follow each other under `strip`.
int CountStreakCards(Node& strip);

// Paints a week of reward cards "Day1" to "DayN" under `strip`: the first `reached` are done, and the last
// day's amount stays a secret until it is reached. Returns false when the cards do not match the rewards.
bool ShowStreakCards(Node& strip, std::span<const int> rewards, int reached);

}  // namespace brisvane
