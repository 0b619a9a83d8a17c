#pragma once

#include <span>

#include "frame/prelude.h"

namespace brisvane {

// Paints a week of reward cards "Day1" to "DayN" under `strip`: the first `reached` are done, and the last
// day's amount stays a secret until it is reached. Returns false when the cards do not match the rewards.
bool ShowStreakCards(Node& strip, std::span<const int> rewards, int reached);

}  // namespace brisvane
