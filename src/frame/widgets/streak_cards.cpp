#include "frame/widgets/streak_cards.h"

namespace brisvane {
namespace {

constexpr const char* kReachedCard = "Art/ui/card_amber";
constexpr const char* kCard = "Art/ui/card";
constexpr const char* kSecretAmount = "???";

}  // namespace

bool ShowStreakCards(Node& strip, std::span<const int> rewards, int reached) {
  std::vector<Handle<Image>> cards;
  while (const Handle<Node> card = strip.TryFind(fmt::format("Day{}", cards.size() + 1)))
    cards.emplace_back(card->Get<Image>());
  if (cards.size() != rewards.size()) return false;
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
