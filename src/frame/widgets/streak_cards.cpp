/*
 * Counts the unbroken run of "DayN" nodes under a strip and paints each card from the rewards, but
 * only after the two counts agree, so a mismatch changes nothing.
 */
#include "frame/widgets/streak_cards.h"

namespace brisvane {
namespace {

constexpr const char* kReachedCard = "Art/ui/card_amber";
constexpr const char* kCard = "Art/ui/card";
constexpr const char* kSecretAmount = "???";

}  // namespace

int CountStreakCards(Node& strip) {
  int count = 0;
  while (strip.TryFind(fmt::format("Day{}", count + 1))) ++count;
  return count;
}

bool ShowStreakCards(Node& strip, std::span<const int> rewards, int reached) {
  if (CountStreakCards(strip) != std::ssize(rewards)) return false;
  std::vector<Handle<Image>> cards;
  for (size_t day = 1; day <= rewards.size(); ++day)
    cards.emplace_back(strip.Find<Image>(fmt::format("Day{}", day)));
  for (size_t i = 0; i < cards.size(); ++i) {
    const bool isReached = static_cast<int>(i) < reached;
    const bool isSecret = i + 1 == cards.size() && !isReached;
    cards[i]->SetPicture(isReached ? kReachedCard : kCard);
    cards[i]->Find("Done")->SetActive(isReached);
    cards[i]->Find<Text>("Amount")->SetText(isSecret ? kSecretAmount : std::to_string(rewards[i]));
  }
  return true;
}

}  // namespace brisvane
